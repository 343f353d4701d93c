// The pad, FWD and REV, the joystick reader and the direction rule.
#include <gtest/gtest.h>

#include "tests/screens/flight_fixture.h"

namespace {

using flight_test::FlightFixture;
using flight_test::kSecond;

// A stick position with the pad key expected under calibrated limits and with all four limits at
// zero.
struct DirectionCase {
    int32_t x, y;
    int16_t calibrated, uncalibrated;
};

// A direction needs one axis strictly beyond its limit while the other is not. Exactly on a limit
// counts as centred: (40001, 45251) is Right, (6199, 45252) is off on both axes and gives none.
// With zero limits any positive value is beyond the high one, so (0, 30000) reads Down.
const DirectionCase kDirections[] = {
    {5000, 30000, kPadLeft, kPadNone},   {45000, 10000, kPadNone, kPadNone},
    {45000, 30000, kPadRight, kPadNone}, {20000, 50000, kPadDown, kPadNone},
    {20000, 10000, kPadUp, kPadNone},    {20000, 30000, kPadNone, kPadNone},
    {0, 30000, kPadLeft, kPadDown},      {30000, 0, kPadUp, kPadRight},
    {0, 0, kPadNone, kPadNone},          {6200, 14250, kPadNone, kPadNone},
    {40001, 45251, kPadRight, kPadNone}, {6199, 45252, kPadNone, kPadNone},
};

TEST_F(FlightFixture, TheStickGivesItsDirectionUnderEitherSetOfLimits) {
    dockingForm& f = screen();
    for (const DirectionCase& c : kDirections) {
        JoyState s;
        s.XPos = c.x;
        s.YPos = c.y;
        // Set again for each case, because the second half of the loop zeroes them.
        f.JoystickLowX = 6200;
        f.JoystickHighX = 40000;
        f.JoystickLowY = 14250;
        f.JoystickHighY = 45251;
        EXPECT_EQ(f.joystickDirection(s), c.calibrated) << c.x << "," << c.y;
        f.JoystickLowX = f.JoystickHighX = f.JoystickLowY = f.JoystickHighY = 0;
        EXPECT_EQ(f.joystickDirection(s), c.uncalibrated) << c.x << "," << c.y << " without limits";
    }
}

TEST_F(FlightFixture, TheReaderUnpacksTheButtonsAndLeavesTheRecordWithoutAStick) {
    dockingForm& f = screen();
    JoyState s;
    s.XPos = 1234;
    // A non-zero result means no stick, and the earlier XPos survives; 0 means the record was
    // filled.
    EXPECT_NE(f.ReadJoystick(0, s), 0);
    EXPECT_EQ(s.XPos, 1234) << "nothing is read without a stick";

    // Bits 0 and 2 become Buttons[1] and Buttons[3]: the array counts from 1 and holds -1 for
    // pressed. 65535 has to arrive as a positive number.
    h.setJoystick(100, 65535, 0b0101);
    EXPECT_EQ(f.ReadJoystick(0, s), 0);
    EXPECT_EQ(s.XPos, 100);
    EXPECT_EQ(s.YPos, 65535);
    EXPECT_EQ(s.Buttons[1], -1);
    EXPECT_EQ(s.Buttons[2], 0);
    EXPECT_EQ(s.Buttons[3], -1);
    EXPECT_EQ(s.Buttons[4], 0);
}

// The last four fields are changes from the starting values, not end values.
struct ClickCase {
    int16_t phase;
    bool pad; // false: Command2
    int16_t index;
    const char* sound;
    int32_t pulses, dx, dy, rate;
};

// In phase 6 the up and down arrows and the thrust button have a sound of their own; sideways
// arrows and the other phases share rcstrst. Pad clicks count a pulse, thrust clicks do not.
const ClickCase kClicks[] = {
    {6, true, kPadUp, "d:\\sfx\\updwnrcs.wav", 1, 0, -1, 0},
    {6, true, kPadDown, "d:\\sfx\\updwnrcs.wav", 1, 0, 1, 0},
    {6, true, kPadRight, "d:\\sfx\\rcstrst.wav", 1, 1, 0, 0},
    {2, true, kPadUp, "d:\\sfx\\rcstrst.wav", 1, 0, -1, 0},
    {8, true, kPadLeft, "d:\\sfx\\rcstrst.wav", 1, -1, 0, 0},
    {6, false, 0, "d:\\sfx\\updwnrcs.wav", 0, 0, 0, -1},
    {2, false, 0, "d:\\sfx\\rcstrst.wav", 0, 0, 0, -1},
    {2, false, 1, "d:\\sfx\\rcstrst.wav", 0, 0, 0, 1},
};

TEST_F(FlightFixture, PadAndThrustClicksPulseAndSound) {
    MissionState& S = prog->S;
    dockingForm& f = screen();
    for (const ClickCase& c : kClicks) {
        S.MissionPhase = c.phase;
        // Non-zero starting values show that a click adds to the count and does not overwrite it.
        // The 5 in both velocities shows which ones were left alone.
        S.DriftX = 3;
        S.DriftY = 3;
        S.ClosingRate = 3;
        S.DockingRCSPulses = 10;
        // Cleared so that the sound found on channel 3 comes from this click.
        S.ChannelPlays[3] = {};
        f.ForwardVelocity = 5;
        f.LateralVelocity = 5;
        if (c.pad)
            f.auxjoy_Click(c.index);
        else
            f.Command2_Click(c.index);
        SCOPED_TRACE(std::to_string(c.phase) + (c.pad ? " pad " : " thrust ") +
                     std::to_string(c.index));
        EXPECT_EQ(lastPlay(3), c.sound);
        EXPECT_EQ(S.DockingRCSPulses, 10 + c.pulses);
        EXPECT_EQ(S.DriftX, 3 + c.dx);
        EXPECT_EQ(S.DriftY, 3 + c.dy);
        EXPECT_EQ(S.ClosingRate, 3 + c.rate);
        const bool lateral = c.pad && (c.index == kPadLeft || c.index == kPadRight);
        // Right from a drift of 3 gives 33 * 4 = 132. Up and down leave the lateral velocity at 5.
        EXPECT_EQ(f.LateralVelocity, lateral ? 33.0F * S.DriftX : 5.0F);
        // Thrust updates the forward velocity in phase 6 alone: a rate of 3 becomes 2 and gives
        // -66.
        const bool forward = !c.pad && c.phase == 6;
        EXPECT_EQ(f.ForwardVelocity, forward ? -33.0F * S.ClosingRate : 5.0F);
        if (c.pad) {
            // auxcon(0) is the picture on show, and the lit arrow for key k is kept in auxcon(k +
            // 1).
            EXPECT_EQ(f.auxcon(0).Picture(), f.auxcon(c.index + 1).Picture()) << "the arrow lights";
            for (int k = 0; k < 4; ++k) EXPECT_FALSE(f.auxjoy(k).Visible());
            // Brings the pad back, so that the next case's hidden buttons are its own doing.
            f.resetPad();
        }
    }
}

TEST_F(FlightFixture, JoyControlLightsAnArrowOrOnlyHidesThePad) {
    dockingForm& f = screen();
    openDocking(2);
    f.resetPad();
    // No direction picks auxcon(5), the picture after the four arrows, yet the click areas are
    // hidden as for a real one.
    f.JoyControl(kPadNone);
    EXPECT_EQ(f.auxcon(0).Picture(), f.auxcon(5).Picture());
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(f.auxjoy(k).Visible());
    f.JoyControl(kPadDown);
    EXPECT_EQ(f.auxcon(0).Picture(), f.auxcon(3).Picture());
}

TEST_F(FlightFixture, AStickHeldWithAButtonSteersTheApproachWithoutCountingPulses) {
    MissionState& S = prog->S;
    openDocking(2);
    h.runFor(kSecond / 10); // past the one-time start
    S.DriftX = 0;
    S.DriftY = 0;
    // Taken before the stick moves; unlike a pad click, steering by stick has to leave this count
    // as it was.
    const int32_t pulses = S.DockingRCSPulses;
    h.setJoystick(60000, 32768, 0b0001); // right with button 1
    screen().Timer1_Timer();
    EXPECT_EQ(S.DriftX, 1);
    EXPECT_EQ(lastPlay(3), "d:\\sfx\\rcstrst.wav");
    // Button 2 turns the vertical axis into thrust, so up lowers the closing rate by one.
    h.setJoystick(32768, 1000, 0b0010); // up with button 2: closer
    screen().Timer1_Timer();
    EXPECT_EQ(S.ClosingRate, -1);
    EXPECT_EQ(S.DockingRCSPulses, pulses);
}

} // namespace

// The docking approach: the range, the target's frame and drift, the contact test and what is
// handed back to the timeline.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/screens/flight_fixture.h"

namespace {

using flight_test::FlightFixture;
using flight_test::kSecond;

// Ticks the flight screen's Timer1 by hand and checks range, target frame, drift, contact and what
// reaches MissionState. start() opens a phase, 2 with the stage as target or 8 with the CSM, and
// skips the first-tick placement; contact() then arranges a single tick that ends at range 1. The
// close-in screens are stubs that end at once, so a hand-over is finished when the tick returns.
// Tests that loop over cases must raise UnloadAllowed, unload and lower it again before the next
// start(), since the screen refuses to unload otherwise.
struct Approach : FlightFixture {
    // The screen open in `phase` with the approach's one-time start behind it.
    void start(int16_t phase) {
        openDocking(phase);
        screen().Timer1.setEnabled(false); // the test ticks by hand
        // Without this the first tick would place the target itself and set a drift, overwriting
        // the position a test has chosen.
        screen().ApproachStarted = -1;
        // With no drift, the target is still where the test put it when the contact is judged.
        prog->S.DriftX = 0;
        prog->S.DriftY = 0;
        // Switched on so that a test can see it stopped during the close-in screen and running
        // again afterwards.
        prog->frmTime.masterTimer.setEnabled(true);
    }
    // A contact on the next tick: range 1 closing at `rate`, the target at (x, y).
    void contact(int16_t rate, int32_t x, int16_t y) {
        // The tick adds the rate before it tests the range: for a rate of -3 the range starts at 4
        // and 4 - 3 = 1.
        screen().DockingRange = static_cast<int16_t>(1 - rate);
        prog->S.ClosingRate = rate;
        screen().TargetSpriteX = x;
        screen().TargetSpriteY = y;
        screen().Timer1_Timer();
    }
};

// A band is ten wide and includes its upper end: 101 to 110 give frame 15, 111 to 120 give 16.
// Past 140 the frame stays at 18, the last one there is.
TEST_F(Approach, TheTargetFrameFollowsTheRangeBands) {
    start(2);
    const std::pair<int16_t, int16_t> bands[] = {{140, 18}, {141, 18}, {132, 18}, {131, 18},
                                                 {120, 16}, {111, 16}, {110, 15}, {101, 15},
                                                 {40, 8},   {32, 8},   {31, 8},   {100, 14}};
    for (auto [range, frame] : bands) {
        screen().DockingRange = range;
        // A rate of 0 keeps the range at the value under test through the tick.
        prog->S.ClosingRate = 0;
        screen().Timer1_Timer();
        EXPECT_EQ(screen().TargetFrame, frame) << range;
    }
}

// Opens the screen without start(), which would mark the approach as already begun. The range is
// still 120 after the tick, hence frame 16.
TEST_F(Approach, TheFirstTickOfTheRunPlacesTheTargetAndDrifts) {
    openDocking(2);
    screen().Timer1.setEnabled(false);
    screen().Timer1_Timer();
    EXPECT_EQ(screen().ApproachStarted, -1);
    EXPECT_EQ(prog->S.DriftX, 2);
    EXPECT_EQ(prog->S.DriftY, 1);
    EXPECT_EQ(screen().TargetSpriteX, 497) << "placed at 499, 50 and drifted once";
    EXPECT_EQ(screen().TargetSpriteY, 49);
    EXPECT_EQ(screen().TargetFrame, 16);
    EXPECT_EQ(screen().distance.Caption(), "120");
    EXPECT_EQ(prog->S.AmbienceLoop, 4);

    // A later approach of the run goes on from where the last one left the target.
    prog->S.UnloadAllowed = -1;
    // ApproachStarted belongs to the form object and survives the unload, so the next load does
    // not place the target again. The load clears the drift, which is why the target stays at 497.
    screen().unload();
    prog->S.UnloadAllowed = 0;
    openDocking(8);
    screen().Timer1.setEnabled(false);
    screen().Timer1_Timer();
    EXPECT_EQ(prog->S.DriftX, 0);
    EXPECT_EQ(screen().TargetSpriteX, 497);
}

// One way back from a close-in screen: the phase, whether the crew was lost there, and the mission
// clock expected afterwards.
struct HandBackCase {
    int16_t phase;
    bool lost;
    const char* screenName;
    int16_t clock;
};

const HandBackCase kHandBacks[] = {
    {2, false, "Dock2LM", 615},
    {2, true, "Dock2LM", 565},
    {8, false, "Dock2CSM", 2185},
    {8, true, "Dock2CSM", 2175},
};

// Runs both close-in screens, docked and lost. The clock starts at 500 each time, so the value
// found afterwards can only come from the hand-back.
TEST_F(Approach, AGoodContactHandsOverToTheCloseInScreenAndBack) {
    for (const HandBackCase& c : kHandBacks) {
        SCOPED_TRACE(c.screenName + std::string(c.lost ? " lost" : " docked"));
        MissionState& S = prog->S;
        // The stub sets this to -1 in the lost rounds, so it is cleared before each one.
        S.CrewLost = 0;
        S.MissionClock = 500;
        S.StageTick = 3;
        S.DockingPending = -1;
        start(c.phase);
        // Must agree with the fixture's closeInScreen hook, which gives the Dock2LM stub for
        // window 10 and the Dock2CSM stub otherwise.
        flight_test::StubCloseIn& closeIn = c.phase == 2 ? *dock2LM : *dock2CSM;
        closeIn.lose = c.lost;
        // The stubs live for the whole test, so their counts would add up over the rounds.
        closeIn.shows = 0;
        // Range 2 becomes 1, and 100, 0 lies inside the contact window of both phases, so the tick
        // goes straight to the close-in screen.
        contact(-1, 100, 0);
        EXPECT_EQ(closeIn.shows, 1);
        // The stub takes these readings in its load and they begin as true, so a screen that was
        // never shown cannot pass.
        EXPECT_FALSE(closeIn.masterTimerRanDuring);
        EXPECT_FALSE(closeIn.dockingTickRanDuring);
        EXPECT_FALSE(closeIn.flightScreenShownDuring);
        EXPECT_FALSE(closeIn.isLoaded());
        // Read in the stub's unload and 0 before that, so this shows both that it was unloaded and
        // that the flag was up at the time.
        EXPECT_EQ(closeIn.unloadAllowed, -1);
        EXPECT_EQ(S.MissionClock, c.clock);
        EXPECT_EQ(S.StageTick, 5);
        EXPECT_EQ(S.DockingScreenClosing, -1);
        EXPECT_EQ(S.DockingPending, 0);
        EXPECT_TRUE(prog->frmTime.masterTimer.Enabled());
        EXPECT_FALSE(screen().Visible());
        EXPECT_FALSE(screen().Timer1.Enabled());
        S.UnloadAllowed = -1;
        screen().unload();
        S.UnloadAllowed = 0;
    }
}

struct WindowCase {
    int16_t phase;
    int32_t x;
    int16_t y;
    bool inside;
};

// The limits belong to the window. Phase 2 accepts x from -35 to 235 and y from -160 to 90, phase
// 8 x from -84 to 183 and y from -226 to 49. Each limit is paired with the value one step outside
// it.
const WindowCase kWindows[] = {
    {2, 235, 0, true},  {2, 236, 0, false},  {2, -35, 0, true},    {2, -36, 0, false},
    {2, 100, 90, true}, {2, 100, 91, false}, {2, 100, -160, true}, {2, 100, -161, false},
    {8, 183, 0, true},  {8, 184, 0, false},  {8, -84, 0, true},    {8, -85, 0, false},
    {8, 0, 49, true},   {8, 0, 50, false},   {8, 0, -226, true},   {8, 0, -227, false},
};

TEST_F(Approach, TheContactWindowDecidesBetweenDockingAndAMiss) {
    MissionState& S = prog->S;
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(std::to_string(c.phase) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        // A docking in the round before moved the clock, and the miss is recognised by its staying
        // at 500.
        S.MissionClock = 500;
        start(c.phase);
        dock2LM->shows = dock2CSM->shows = 0;
        contact(-1, c.x, c.y);
        // Counts both stubs together, so a miss must show neither of them.
        EXPECT_EQ(dock2LM->shows + dock2CSM->shows, c.inside ? 1 : 0);
        if (!c.inside) {
            EXPECT_EQ(screen().distance.Caption(), "missed");
            EXPECT_EQ(S.MissionClock, 500);
            EXPECT_EQ(S.AmbienceLoop, 999);
        }
        S.UnloadAllowed = -1;
        screen().unload();
        S.UnloadAllowed = 0;
    }
}

// The position is inside the window, so the speed alone makes this a crash: -3 crashes where -2,
// in the next test, docks. The clock gets the 565 of a crew lost in the close-in screen, but that
// screen is never opened.
TEST_F(Approach, TooFastIntoTheStageIsACrash) {
    MissionState& S = prog->S;
    start(2);
    contact(-3, 100, 0);
    EXPECT_EQ(clipStarts("shot33.avi"), 1);
    EXPECT_EQ(screen().distance.Caption(), "crashed");
    EXPECT_FALSE(screen().Timer1.Enabled());
    EXPECT_EQ(S.ClosingRate, 0);
    EXPECT_EQ(S.CrewLost, -1);
    EXPECT_EQ(S.MissionClock, 565);
    EXPECT_EQ(dock2LM->shows, 0);
}

TEST_F(Approach, TwoARateThatIsGoodDocks) {
    start(2);
    contact(-2, 100, 0);
    EXPECT_EQ(dock2LM->shows, 1);
    EXPECT_EQ(prog->S.MissionClock, 615);
}

TEST_F(Approach, TooFastIntoTheCsmOrOpeningAfterAMissIsOnlyAMiss) {
    MissionState& S = prog->S;
    struct Case {
        int16_t phase, range, rate;
    };
    // 4 at -3 meets the CSM too fast; from -2 or -1 the rate turns round and the range opens
    // through contact.
    const Case cases[] = {{8, 4, -3}, {2, -2, -3}, {8, -2, -3}, {2, -1, -1}};
    // The last three cases turn round on the tick: -2 at -3 becomes -2 + 3 = 1, and -1 at -1
    // becomes 0. Both ranges count as contact.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + " from " + std::to_string(c.range) + " at " +
                     std::to_string(c.rate));
        S.MissionClock = 2100;
        S.CrewLost = 0;
        start(c.phase);
        // start() stopped the timer; it has to run beforehand if the check that it was left on is
        // to mean anything.
        screen().Timer1.setEnabled(true);
        dock2LM->shows = dock2CSM->shows = 0;
        screen().DockingRange = c.range;
        S.ClosingRate = c.rate;
        // 0, 0 is inside both contact windows, so the miss comes from the speed or the direction
        // and not from the position.
        screen().TargetSpriteX = 0;
        screen().TargetSpriteY = 0;
        screen().Timer1_Timer();
        // Makes sure the tick really ended within contact range before the result is judged.
        ASSERT_GE(screen().DockingRange, -1);
        ASSERT_LE(screen().DockingRange, 1);
        EXPECT_EQ(screen().distance.Caption(), "missed");
        EXPECT_EQ(S.MissionClock, 2100);
        EXPECT_EQ(dock2LM->shows + dock2CSM->shows, 0);
        EXPECT_TRUE(screen().Timer1.Enabled()) << "the approach goes on";
        EXPECT_EQ(S.CrewLost, 0);
        S.UnloadAllowed = -1;
        screen().unload();
        S.UnloadAllowed = 0;
    }
}

TEST_F(Approach, AMissBouncesTheRangeAndHidesTheTargetUntilItDriftsClear) {
    MissionState& S = prog->S;
    start(2);
    contact(-1, 400, 100); // outside the window: a miss at range 1
    EXPECT_EQ(screen().DockingRange, 1);
    EXPECT_EQ(screen().distance.Caption(), "missed");
    screen().Timer1_Timer(); // range 0: tested again at the same place
    EXPECT_EQ(screen().DockingRange, 0);
    EXPECT_EQ(screen().MissedPass, 0);
    // The rate of -1 becomes +1 and the range goes from 0 back to 1, which is tested once more and
    // missed; only now is the pass marked as missed.
    screen().Timer1_Timer(); // from 0 the rate turns round
    EXPECT_EQ(screen().MissedPass, 1);
    EXPECT_EQ(S.ClosingRate, 1);
    EXPECT_EQ(screen().DockingRange, 1);
    EXPECT_EQ(screen().distance.Caption(), "missed");

    // Hidden in the middle of the view; shown again once it is clear of it.
    S.ClosingRate = 0;
    // Range 60 at rate 0 keeps the following ticks away from contact, so the target's position
    // alone decides whether it is hidden.
    screen().DockingRange = 60;
    screen().TargetSpriteX = 100;
    screen().TargetSpriteY = 100;
    screen().Timer1_Timer();
    EXPECT_EQ(screen().MissedPass, 1);
    const plat::Surface& view = screen().picBackground.surface();
    auto targetPixels = [&] {
        int n = 0;
        // The test's target frames are squares of one flat colour, so counting that colour tells
        // whether the target was drawn.
        for (plat::Pixel p : view.pixels()) n += p == flight_test::kTargetColour;
        return n;
    };
    EXPECT_EQ(targetPixels(), 0);
    // Far enough to the side to end the hiding. The target then stays visible when it is moved
    // back to 0, although the same kind of place hid it before.
    screen().TargetSpriteX = 502;
    screen().Timer1_Timer();
    EXPECT_EQ(screen().MissedPass, 0);
    screen().TargetSpriteX = 0;
    screen().Timer1_Timer();
    EXPECT_GT(targetPixels(), 0);
}

// The range is still far from contact here; the pulse count alone sets the clock to 2185, the
// value of a docked phase 8, and no close-in screen is shown.
TEST_F(Approach, TooManyPadPulsesEndTheApproachAsDockedAndKeepTicking) {
    MissionState& S = prog->S;
    start(8);
    S.MissionClock = 2100;
    S.DockingRCSPulses = 150;
    screen().Timer1.setEnabled(true);
    screen().Timer1_Timer();
    EXPECT_EQ(S.MissionClock, 2185);
    EXPECT_FALSE(screen().Visible());
    EXPECT_TRUE(screen().Timer1.Enabled());
    EXPECT_EQ(dock2CSM->shows, 0);
    // Moved on by one to show that a further tick writes 2185 again.
    S.MissionClock = 2186;
    screen().Timer1_Timer();
    EXPECT_EQ(S.MissionClock, 2185) << "stored again until the timeline takes the screen away";
}

struct WrapCase {
    int32_t x;
    int16_t y;
    int32_t wantX;
    int16_t wantY;
};

// The limits themselves stay put and one step beyond them jumps: x 740 is kept and 741 goes to
// -60, y -60 is kept and -61 goes to 540. On the left -581 goes to 220, not to the opposite limit.
TEST_F(Approach, TheTargetWrapsRoundTheFieldAtFixedPlaces) {
    // With the test's 60-pixel frames and the 640-pixel cockpit picture.
    const WrapCase cases[] = {{-581, 0, 220, 0}, {-580, 0, -580, 0}, {741, 0, -60, 0},
                              {740, 0, 740, 0},  {0, -61, 0, 540},   {0, -60, 0, -60},
                              {0, 541, 0, -60},  {0, 540, 0, 540}};
    start(2);
    for (const WrapCase& c : cases) {
        // Away from contact and standing still, so a tick changes nothing but a position past a
        // limit.
        screen().DockingRange = 60;
        prog->S.ClosingRate = 0;
        screen().TargetSpriteX = c.x;
        screen().TargetSpriteY = c.y;
        screen().Timer1_Timer();
        EXPECT_EQ(screen().TargetSpriteX, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(screen().TargetSpriteY, c.wantY) << c.x << "," << c.y;
    }
}

TEST_F(Approach, TheViewShowsTargetStarsAndFrame) {
    start(2);
    screen().DockingRange = 60;
    screen().TargetSpriteX = 100;
    screen().TargetSpriteY = 50;
    screen().Timer1_Timer();
    const plat::Surface& view = screen().picBackground.surface();
    // The view is shifted by 80 pixels from the target's coordinates, and 30 more is half the
    // 60-pixel frame, so this reads the middle of the target at 210, 160.
    EXPECT_EQ(view.get(100 + 80 + 30, 50 + 80 + 30), flight_test::kTargetColour);
    int stars = 0;
    for (plat::Pixel p : view.pixels()) stars += p == flight_test::kStar;
    // The field holds 400 star positions, but the view shows a part of it and the target and the
    // cockpit cover more, so the bound is low.
    EXPECT_GT(stars, 50);
    // The cockpit frame covers the corner.
    EXPECT_EQ(view.get(2, 2), screen().picPitSprite.surface().get(2, 2));
    // Two black pixels would also be equal, so the corner must be shown to differ from black.
    EXPECT_NE(view.get(2, 2), 0xFF000000u);
}

TEST_F(Approach, AMissingFieldOrFrameDrawsWhatItCan) {
    // Removed before the screen loads, so the star field, the frames and the masks are all absent.
    std::filesystem::remove_all(driveD.path() / "docking");
    start(2);
    for (int k = 0; k < 40; ++k) screen().Timer1_Timer();
    // The load sets the rate to 0, so forty ticks must leave the range at its starting 120.
    EXPECT_EQ(screen().distance.Caption(), "120");
}

} // namespace

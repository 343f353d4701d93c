// The flight screen's load in each mode, its joystick limits, the three screen buttons and the
// keyboard that stands in for the pad.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/screens/flight_fixture.h"

namespace {

using flight_test::FlightFixture;
using flight_test::kSecond;

// Checks what the flight screen sets up for each way of opening it, and then how its buttons, keys
// and mouse areas change MissionState, which the test and the screen share. The mode is fixed
// during the load from StarSightingPending and MissionPhase, so a test must set these first. Some
// button tests call the click handler without opening the screen, as the handler then works on
// MissionState alone. Where a screen is opened repeatedly, UnloadAllowed has to be raised for the
// unload in between.
struct ModeCase {
    int16_t pending, phase;
    FlightMode mode;
    bool dockingTick, landingTick, finderTick;
    bool readouts, throttle, thrustDigits, landingTexts;
};

// A pending star sighting wins over the phase: the first two rows share phase 2 and differ in the
// mode. Phase 7 shows the readouts and the throttle, yet none of the three ticks runs.
const ModeCase kModes[] = {
    {-1, 2, FlightMode::StarFinder, false, false, true, false, false, false, false},
    {0, 2, FlightMode::Docking, true, false, false, true, false, false, false},
    {0, 8, FlightMode::Docking, true, false, false, true, false, false, false},
    {0, 6, FlightMode::Landing, false, true, false, true, true, true, true},
    {0, 7, FlightMode::None, false, false, false, true, true, true, false},
};

// FlightFixture already derives from a gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
struct ModeTest : FlightFixture, ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, TheLoadSetsTheModeUp) {
    const ModeCase& c = GetParam();
    MissionState& S = prog->S;
    S.StarSightingPending = c.pending;
    S.MissionPhase = c.phase;
    // Start values that no mode leaves behind where it is checked, so a 0 or -6 found later was
    // written by the load.
    S.DriftX = 7;
    S.DriftY = 7;
    S.ClosingRate = 7;
    dockingForm& f = screen();
    f.load();

    EXPECT_EQ(f.mode(), c.mode);
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.topmost());
    EXPECT_EQ(S.DockingScreenClosing, 0);
    EXPECT_EQ(f.Timer1.Enabled(), c.dockingTick);
    EXPECT_EQ(f.Timer2.Enabled(), c.landingTick);
    EXPECT_EQ(f.Timer3.Enabled(), c.finderTick);
    EXPECT_EQ(f.distance.Visible(), c.readouts);
    EXPECT_EQ(f.closerate.Visible(), c.readouts);
    EXPECT_EQ(f.VScroll1.Visible(), c.throttle);
    EXPECT_EQ(f.dockThrust(2).Visible(), c.thrustDigits);
    EXPECT_EQ(f.Text1.Visible(), c.landingTexts);
    EXPECT_FALSE(f.starlock.Visible());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(f.Image1(k).Visible());
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(f.Command2(k).Visible());
    EXPECT_TRUE(f.picBackground.Visible());

    // Both target sets are checked at one end each, the first picture and the last mask. Their
    // names differ in form: the stage's masks end in m, the CSM's do not.
    if (c.mode == FlightMode::Docking) {
        EXPECT_EQ(f.DockingRange, 120);
        EXPECT_EQ(S.DriftX, 0);
        EXPECT_EQ(S.DriftY, 0);
        EXPECT_EQ(S.ClosingRate, 0);
        const FramePaths& frames = c.phase == 2 ? f.S4BFramePaths : f.CSMFramePaths;
        const FramePaths& masks = c.phase == 2 ? f.S4BMaskPaths : f.CSMMaskPaths;
        EXPECT_EQ(frames[1],
                  c.phase == 2 ? "D:\\docking\\s4b\\s4b1.bmp" : "D:\\docking\\CSM\\csm1.bmp");
        EXPECT_EQ(masks[18], c.phase == 2 ? "D:\\docking\\mask\\s4b18m.bmp"
                                          : "D:\\docking\\cMask\\cMask18.bmp");
        // The field was loaded: its first star is there.
        EXPECT_EQ(f.picBGoriginal.surface().get(0, 0), flight_test::kStar);
    }
    if (c.mode == FlightMode::StarFinder) {
        EXPECT_EQ(S.StarFinderOpened, -1);
        EXPECT_EQ(S.DriftX, 0);
        EXPECT_EQ(S.DriftY, 0);
    }
    if (c.mode == FlightMode::Landing) {
        EXPECT_EQ(S.ClosingRate, -6);
        EXPECT_EQ(f.ForwardVelocity, 198.0F);
        EXPECT_EQ(f.ApproachAltitude, 1200);
        EXPECT_EQ(f.VScroll1.Value(), 50);
        EXPECT_EQ(S.ApproachFlown, -1);
        // The starting place on the grid is not one fixed value, so the range is checked: 100
        // possible values each, 50 to 149 and 225 to 324.
        EXPECT_GE(f.GridX, 50);
        EXPECT_LE(f.GridX, 149);
        EXPECT_GE(f.GridY, 225);
        EXPECT_LE(f.GridY, 324);
        // The throttle's 50 shown as two digits: index 1 holds the tens, a 5, and index 0 the
        // units, a 0.
        EXPECT_EQ(f.dockThrust(1).Picture(), prog->frmTime.imgdnum(5).Picture());
        EXPECT_EQ(f.dockThrust(0).Picture(), prog->frmTime.imgdnum(0).Picture());
    }
    if (c.mode == FlightMode::None) {
        // Nothing moves: a tick of the clock later the view is as it was.
        const std::vector<plat::Pixel> before = f.picBackground.surface().pixels();
        // The pixels were copied beforehand; a reference to the surface would compare the view
        // with itself.
        h.runFor(kSecond);
        EXPECT_EQ(f.picBackground.surface().pixels(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTest, ::testing::ValuesIn(kModes));

// Opens the finder 200 times, checking the ranges at each load and collecting the x starts.
TEST_F(FlightFixture, TheStarFinderStartsSomewhereNewWithinItsRanges) {
    MissionState& S = prog->S;
    std::set<int> starts;
    for (int k = 0; k < 200; ++k) {
        S.StarSightingPending = -1;
        screen().load();
        EXPECT_GE(S.StarFieldStartX, -500);
        EXPECT_LE(S.StarFieldStartX, -1);
        EXPECT_GE(S.StarFieldStartY, -400);
        EXPECT_LE(S.StarFieldStartY, -1);
        EXPECT_GE(screen().StarReadoutBias, 0);
        EXPECT_LE(screen().StarReadoutBias, 49);
        starts.insert(S.StarFieldStartX);
        S.UnloadAllowed = -1;
        screen().unload();
        S.UnloadAllowed = 0;
        h.runFor(kSecond / 10);
    }
    // A loose bound: 200 even draws from 500 values would give about 165 different ones, so more
    // than 50 rules out a start that repeats without failing by chance.
    EXPECT_GT(starts.size(), 50u) << "the start is drawn afresh at each load";
}

TEST_F(FlightFixture, TheCalibratedJoystickLimitsApplyOnlyWithTheirFlag) {
    MissionState& S = prog->S;
    EXPECT_EQ(S.JoystickThresholdsOn, 1) << "the calibrated limits are in force from the start";
    // The flag is read at the load, so it has to be changed before the screen is opened.
    S.JoystickThresholdsOn = 0;
    openDocking(2);
    EXPECT_EQ(screen().JoystickLowX, 0);
    EXPECT_EQ(screen().JoystickHighX, 0);
    EXPECT_EQ(screen().JoystickLowY, 0);
    EXPECT_EQ(screen().JoystickHighY, 0);

    S.UnloadAllowed = -1;
    screen().unload();
    S.JoystickThresholdsOn = 1;
    // The phase and view set by openDocking still hold, so a plain load opens the same docking
    // screen, this time with the flag on.
    screen().load();
    EXPECT_EQ(screen().JoystickLowX, 6200);
    EXPECT_EQ(screen().JoystickHighX, 40000);
    EXPECT_EQ(screen().JoystickLowY, 14250);
    EXPECT_EQ(screen().JoystickHighY, 45251);
}

// Leaving leads to console 1 from phase 2 and to console 2 from phases 7 and 8. While not docked,
// the click must leave all four fields at 0.
TEST_F(FlightFixture, PanelCsm2LeavesOnlyOnceDocked) {
    MissionState& S = prog->S;
    struct Case {
        int16_t phase, docked;
        int16_t requested, next;
    };
    const Case cases[] = {
        {2, 0, 0, 0}, {2, -1, -1, 1}, {8, -1, -1, 2}, {7, -1, -1, 2}, {8, 0, 0, 0}};
    for (const Case& c : cases) {
        // Cleared in each round, since a request left from the case before would look like one
        // made by this click.
        S.TransferRequested = 0;
        S.NextConsole = 0;
        S.CurrentConsole = 0;
        S.DockingScreenClosing = 0;
        S.MissionPhase = c.phase;
        S.CSMLMDocked = c.docked;
        screen().Image1_Click(0);
        EXPECT_EQ(S.TransferRequested, c.requested) << c.phase << " " << c.docked;
        EXPECT_EQ(S.NextConsole, c.next);
        EXPECT_EQ(S.DockingScreenClosing, c.requested);
        EXPECT_EQ(S.CurrentConsole, c.requested == -1 ? 3 : 0);
    }
}

TEST_F(FlightFixture, DockCountsAsDockedOnlyInTheDockingPhases) {
    MissionState& S = prog->S;
    for (int16_t phase : {0, 2, 6, 7, 8}) {
        S.CSMLMDocked = 0;
        S.MissionPhase = phase;
        screen().Image1_Click(1);
        EXPECT_EQ(S.CSMLMDocked, phase == 2 || phase == 8 ? -1 : 0) << phase;
    }
}

struct LockCase {
    int16_t x, y;
    bool locks;
};
// The sight accepts y from 456 to 486 in two places across: x from 500 to 533 and x from -295 to
// -267, limits included. The failing cases lie one step outside, such as 534 and -266.
const LockCase kLocks[] = {
    {533, 456, true},  {500, 486, true},  {-267, 470, true},  {-295, 456, true},  {534, 456, false},
    {533, 487, false}, {499, 470, false}, {-296, 470, false}, {-266, 470, false}, {516, 455, false},
};

struct LockTest : FlightFixture, ::testing::WithParamInterface<LockCase> {};

// The star's last position is written by hand and the button handler called directly, so no tick
// can move the star between the two.
TEST_P(LockTest, StarFinderLocksTheStarInTheSight) {
    const LockCase& c = GetParam();
    MissionState& S = prog->S;
    openStarFinder(80);
    screen().StarLastX = c.x;
    screen().StarLastY = c.y;
    screen().Image1_Click(2);
    EXPECT_EQ(S.StarLocked, 0) << "set only inside the click";
    // This is the lasting mark of a lock. The pending request is dropped with it, while a click
    // that finds no star leaves the request at -1 for another try.
    EXPECT_EQ(screen().StarLockDone, c.locks ? -1 : 0);
    EXPECT_EQ(S.StarSightingPending, c.locks ? 0 : -1);
    EXPECT_EQ(lastPlay(3), c.locks ? "d:\\sfx\\119sfx81.wav" : "");
    EXPECT_EQ(lastPlay(4), c.locks ? "d:\\warnings\\starlock.wav" : "");
}

INSTANTIATE_TEST_SUITE_P(Sight, LockTest, ::testing::ValuesIn(kLocks));

// The sound files are removed before the finder opens; the star at 516, 470 is well inside the
// sight, so the lock must go through in silence.
TEST_F(FlightFixture, AStarLockNeedsNoSoundToFinish) {
    std::filesystem::remove_all(driveD.path() / "sfx");
    std::filesystem::remove_all(driveD.path() / "warnings");
    openStarFinder(80);
    screen().StarLastX = 516;
    screen().StarLastY = 470;
    screen().Image1_Click(2);
    EXPECT_EQ(screen().StarLockDone, -1);
    EXPECT_EQ(prog->S.StarSightingPending, 0);
}

TEST_F(FlightFixture, StarFinderOutsideTheFinderLocksNothing) {
    MissionState& S = prog->S;
    // The last sighting left its lock position; a docking screen must not take it up.
    screen().StarLastX = 516;
    screen().StarLastY = 470;
    openDocking(2);
    // Set after the screen has opened, because a pending sighting at the load would have opened
    // the finder instead. The position would lock there, so only the mode can stop it here.
    S.StarSightingPending = -1;
    screen().Image1_Click(2);
    EXPECT_EQ(screen().StarLockDone, 0);
    EXPECT_EQ(S.StarSightingPending, -1);
    EXPECT_EQ(lastPlay(4), "");
}

TEST_F(FlightFixture, TheKeyboardWorksThePadAndTheButtons) {
    MissionState& S = prog->S;
    openDocking(2);
    h.runFor(kSecond / 5); // a tick shows the pad's click areas
    // Stopped once the pad is ready, so that no further tick can let the second press of the same
    // key through.
    screen().Timer1.setEnabled(false);
    // The ticks so far have started the approach and set a drift, so the presses are measured
    // against these values and not against 0.
    const int32_t pulses = S.DockingRCSPulses;
    const int32_t driftX = S.DriftX;
    h.key(39); // right
    EXPECT_EQ(S.DriftX, driftX + 1);
    h.key(39); // before the next tick the pad does not take another pulse
    EXPECT_EQ(S.DriftX, driftX + 1);
    EXPECT_EQ(S.DockingRCSPulses, pulses + 1);
    h.key('F');
    EXPECT_EQ(S.ClosingRate, -1);
    // F left the rate at -1 and two presses of R bring it to 1. Unlike the pad, these keys both
    // count without a tick between them.
    h.key('R');
    h.key('R');
    EXPECT_EQ(S.ClosingRate, 1);
    // D has to come before P: leaving for the panel is granted only once CSMLMDocked is -1.
    h.key('D');
    EXPECT_EQ(S.CSMLMDocked, -1);
    h.key('P');
    EXPECT_EQ(S.TransferRequested, -1);
}

TEST_F(FlightFixture, TheMouseWorksThePadAndTheButtons) {
    MissionState& S = prog->S;
    openDocking(2);
    h.runFor(kSecond / 5);
    screen().Timer1.setEnabled(false);
    const int32_t driftY = S.DriftY;
    // Upward is negative, so one click takes 1 from the drift. The return value shows that the
    // harness found the pad area and could click it.
    EXPECT_TRUE(h.click("docking", "auxjoy", kPadUp));
    EXPECT_EQ(S.DriftY, driftY - 1);
    // The same effect as the F key in the keyboard test: one step of closing, from 0 to -1.
    EXPECT_TRUE(h.click("docking", "Command2", 0));
    EXPECT_EQ(S.ClosingRate, -1);
    EXPECT_TRUE(h.click("docking", "Image1", 1));
    EXPECT_EQ(S.CSMLMDocked, -1);
}

// The refused unload still clears the request, so an attempt to close the screen from outside
// gives up the sighting although the finder stays open.
TEST_F(FlightFixture, AnOutsideUnloadIsRefusedAndDropsTheSighting) {
    MissionState& S = prog->S;
    openStarFinder(80);
    EXPECT_FALSE(screen().unload());
    EXPECT_EQ(S.StarSightingPending, 0);
    S.UnloadAllowed = -1;
    EXPECT_TRUE(screen().unload());
}

} // namespace

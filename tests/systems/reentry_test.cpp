// The re-entry flight model: the attitude table's changes, G as its caption, the deaths by G and
// heat, the warnings, the altitude schedule and read-outs, and the marker's track.
#include <gtest/gtest.h>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::Digits;
using systems_test::SystemsFixture;

// G has no variable of its own here: the model adds to the number in the Geez caption, so the
// caption needs a starting value before the first call. The corridor starts at -90, from which the
// expected values below are counted.
struct Reentry : SystemsFixture {
    void SetUp() override {
        S.RunState = 1;
        S.ConsoleView = 2;
        S.ReentryCorridor = -90;
        S.AssetDrive = "C:";
        csm.Geez.setCaption("0.0");
    }
    // The loop ends as soon as the run is over, so after a death fewer calls are made than were
    // asked for.
    void fly(int calls, int16_t attitude) {
        S.ReentryAttitude = attitude;
        for (int i = 0; i < calls && S.RunState == 1; ++i) sys.REENTRY();
    }
};

struct AttitudeRow {
    int16_t index;
    int16_t corridor;
    const char* g;
    int16_t temperature;
};

struct OneCall : Reentry, ::testing::WithParamInterface<AttitudeRow> {};

// The values are those after one call from corridor -90, G 0.0 and temperature 0. Row 0 thus
// changes them by -8, 0.1 and 10, and row 10 by +12, 0.6 and 70. Index 20 changes nothing.
TEST_P(OneCall, TheRowOfTheIndexChangesCorridorGAndTemperature) {
    const AttitudeRow& r = GetParam();
    fly(1, r.index);
    EXPECT_EQ(S.ReentryCorridor, r.corridor);
    EXPECT_EQ(csm.Geez.Caption(), r.g);
    EXPECT_EQ(S.ReentryTemperature, r.temperature);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OneCall,
    ::testing::Values(AttitudeRow{0, -98, "0.1", 10}, AttitudeRow{3, -92, "0.25", 25},
                      AttitudeRow{4, -90, "0.3", 30}, AttitudeRow{7, -84, "0.45", 45},
                      AttitudeRow{10, -78, "0.6", 70}, AttitudeRow{13, -84, "0.5", 45},
                      AttitudeRow{16, -90, "0.3", 30}, AttitudeRow{19, -96, "0.15", 15},
                      AttitudeRow{20, -90, "0.0", 0}));

// G rises by 0.1 a call to 5, and once above it steps back, hence 5, 5.1, 5. The temperature rises
// by 10 a call, so the hundredth call reaches 1000.
TEST_F(Reentry, AtAttitudeZeroGAndHeatSettleAboutTheirLimits) {
    fly(3, 0);
    EXPECT_EQ(csm.Geez.Caption(), "0.3");
    fly(47, 0);
    EXPECT_EQ(csm.Geez.Caption(), "5");
    fly(1, 0);
    EXPECT_EQ(csm.Geez.Caption(), "5.1");
    fly(1, 0);
    EXPECT_EQ(csm.Geez.Caption(), "5");
    fly(48, 0);
    EXPECT_EQ(S.ReentryTemperature, 1000);
    fly(1, 0);
    EXPECT_EQ(S.ReentryTemperature, 1010);
    EXPECT_TRUE(csm.reentlab.Visible());
    EXPECT_EQ(S.RunState, 1);
}

// Row 10 adds 0.6 a call: sixteen calls give 9.6, which is survived, and the seventeenth gives
// 10.2.
TEST_F(Reentry, TooSteepTheGLoadKillsTheCrew) {
    fly(16, 10);
    EXPECT_EQ(S.RunState, 1);
    fly(1, 10);
    EXPECT_EQ(csm.Geez.Caption(), "10.2");
    EXPECT_EQ(csm.reentval.Caption(), "You DIED");
    EXPECT_EQ(S.EndReason, 1);
    EXPECT_EQ(S.CrewLost, -1);
}

// Row 8 adds 60 degrees. Death comes at 2800 itself, but lamp and sound need more than that, as
// the 2820 of the next case shows.
TEST_F(Reentry, ExactlyTwentyEightHundredDiesWithoutTheOverheatLamp) {
    S.ReentryTemperature = 2740;
    fly(1, 8);
    EXPECT_EQ(S.ReentryTemperature, 2800);
    EXPECT_EQ(S.EndReason, 1);
    EXPECT_EQ(S.CSMPanel3Lights[11], 0);
    EXPECT_EQ(S.ChannelPlays[3].FileName, "");
}

TEST_F(Reentry, AboveItTheOverheatLampAndTheWarningCome) {
    S.ReentryTemperature = 2760;
    fly(1, 8);
    EXPECT_EQ(S.CSMPanel3Lights[11], 1);
    EXPECT_EQ(S.ChannelPlays[3].FileName, "c:\\sfx\\c&wtest.wav");
}

// Row 3 adds 0.25 a call. Rounding takes halves to the even number, so 0.5 gives 0 and the warning
// waits for 0.75. Clearing the lamp by hand then shows that later calls do not light it again.
TEST_F(Reentry, TheGWarningComesOnceWhenGFirstRoundsAboveZero) {
    fly(2, 3);
    EXPECT_EQ(S.CSMPanel2Lights[1], 0) << "0.5 rounds to 0";
    fly(1, 3);
    EXPECT_EQ(S.CSMPanel2Lights[1], 1);
    EXPECT_EQ(S.CSMPanel2Lights[7], 1);
    S.CSMPanel2Lights[1] = 0;
    fly(5, 3);
    EXPECT_EQ(S.CSMPanel2Lights[1], 0);
}

// The step is the scheduled value plus the corridor. Row 4 leaves the corridor at -90, then ten
// calls of row 10 add 120. G is then 1.5 + 6 = 7.5, low enough for the run to go on.
TEST_F(Reentry, TooShallowTheCorridorWarningStaysAndTheScheduleFollowsTheCorridor) {
    fly(5, 4);
    EXPECT_EQ(S.ReentryStep, -90 + 915);
    EXPECT_TRUE(csm.reentlab.Visible());
    fly(10, 10);
    EXPECT_EQ(S.ReentryCorridor, 30);
    EXPECT_EQ(S.ReentryStep, 30 + 1035);
    EXPECT_FALSE(csm.reentlab.Visible()) << "within the corridor";
    EXPECT_EQ(csm.reentval.Caption(), "30");
}

// The step set by hand appears in the result, so at this tick the corridor is added to the
// previous step and not to a scheduled value.
TEST_F(Reentry, FromTickEightyTheScheduleAsksForTheOldStep) {
    fly(79, 4);
    S.ReentryStep = 1349;
    fly(1, 4);
    EXPECT_EQ(S.ReentryStep, 1349 - 90);
}

TEST_F(Reentry, WithPanelThreeInFrontTheModelStandsStill) {
    S.ConsoleView = 3;
    fly(5, 0);
    EXPECT_EQ(S.ReentryCorridor, -90);
    S.ConsoleView = 1;
    fly(5, 4);
    EXPECT_EQ(S.ReentryStep, 825) << "ticks counted only on panels 1 and 2";
}

// Switch and unit both on show the read-outs, and both off hide them. With only one on, visibility
// is not touched, which is why the caption is hidden by hand before that call.
TEST_F(Reentry, TheReadOutsShowWithTheInertialUnitOnly) {
    S.CSMPanel2Switches.set(4, 6);
    S.IMUOn = 1;
    fly(1, 4);
    EXPECT_TRUE(csm.Geez.Visible());
    S.IMUOn = 0;
    csm.Geez.setVisible(false);
    fly(1, 4);
    EXPECT_FALSE(csm.Geez.Visible()) << "one of the two left as it was";
    csm.Geez.setVisible(true);
    S.CSMPanel2Switches.set(4, 0);
    fly(1, 4);
    EXPECT_FALSE(csm.Geez.Visible());
    EXPECT_FALSE(csm.csmtilt.Visible());
}

struct AltitudeCase {
    int16_t step;
    Digits digits; // places 0..5
};

struct ReentryAltitude : Reentry, ::testing::WithParamInterface<AltitudeCase> {};

// The cases fit 1,000,215 - 424 * step, with the units in place 0. Step 915 gives 612,255. Step
// 2359 would give -1 and is held at 0, and step 0 puts 10, the colon, in the top place.
TEST_P(ReentryAltitude, TheStepScalesDownFromTheTop) {
    S.ReentryStep = GetParam().step;
    fill(csm.imgCSM1alt, 6, 8);
    sys.reentAlt();
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReentryAltitude,
                         ::testing::Values(AltitudeCase{915, {5, 5, 2, 2, 1, 6}},
                                           AltitudeCase{2235, {5, 7, 5, 2, 5, 0}},
                                           AltitudeCase{2359, {0, 0, 0, 0, 0, 0}},
                                           AltitudeCase{0, {5, 1, 2, 0, 0, 10}},
                                           // a top digit of 14 leaves its place as it was
                                           AltitudeCase{-1000, {5, 1, 2, 4, 2, 8}}));

// The first call gives 24,800, and 123 more take off 24,600, which leaves exactly 200.
TEST_F(Reentry, TheVelocityFallsTwoHundredASecondAndStopsAtTwoHundred) {
    S.ConsoleView = 1;
    S.ReentryVelocity = 25000;
    S.VelocityDigits = {0, 0, 0, 5, 2, 0, 0};
    sys.reentvel();
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{0, 0, 8, 4, 2, 0}));
    for (int i = 0; i < 123; ++i) sys.reentvel();
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{0, 0, 2, 0, 0, 0}));
    sys.reentvel();
    EXPECT_EQ(S.ReentryVelocity, 200);
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{0, 0, 2, 0, 0, 0}));
}

// Offsets count from the display's corner, read before the first call. The track advances on view
// 2 as well, so returning to view 1 resumes it at the fifth call. The eightieth puts the marker
// back at the left edge and clears the flag.
TEST_F(Reentry, TheMarkerFollowsItsTrackEverySecondCallAndIsHiddenAtTheEighty) {
    S.ConsoleView = 1;
    S.ReentryDotOn = -1;
    const double left = csm.imgVelocityDisplay.Left(), top = csm.imgVelocityDisplay.Top();
    sys.ReEntryDot();
    sys.ReEntryDot();
    EXPECT_TRUE(csm.yellowDot.Visible());
    EXPECT_EQ(csm.yellowDot.Left(), left + 4 * 15);
    EXPECT_EQ(csm.yellowDot.Top(), top + 36 * 15);
    S.ConsoleView = 2;
    for (int i = 0; i < 2; ++i) sys.ReEntryDot();
    EXPECT_FALSE(csm.yellowDot.Visible()) << "moved but hidden on panel 2";
    EXPECT_EQ(csm.yellowDot.Left(), left + 6 * 15);
    S.ConsoleView = 1;
    for (int i = 4; i < 76; ++i) sys.ReEntryDot();
    EXPECT_EQ(csm.yellowDot.Left(), left + 146 * 15);
    EXPECT_EQ(csm.yellowDot.Top(), top + 134 * 15);
    for (int i = 0; i < 4; ++i) sys.ReEntryDot();
    EXPECT_FALSE(csm.yellowDot.Visible());
    EXPECT_EQ(csm.yellowDot.Left(), left);
    EXPECT_EQ(S.ReentryDotOn, 0);
}

TEST_F(Reentry, TheFailureDrawReseedsAndDrawsOnTheCSMOnly) {
    plat::Random& rnd = h.app().platform().random;
    for (int16_t view : {1, 3, 4, 7}) {
        S.ConsoleView = view;
        rnd.seed(0x123456);
        // This is a copy, taken after seeding, so it can be advanced without moving the generator
        // under test. Randomize and one Rnd must lead both to the same state, which holds only
        // while the clock gives both the same seconds.
        plat::Random expected = rnd;
        expected.Randomize(h.app().platform().clock.secondsSinceMidnight());
        expected.Rnd();
        sys.reentfail();
        EXPECT_EQ(rnd.state(), view <= 3 ? expected.state() : 0x123456u) << view;
        EXPECT_EQ(S.RunState, 1);
    }
}

} // namespace

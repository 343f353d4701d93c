// The digit read-outs: the mission clock, the altitude and velocity counts, and the fixed
// digits the CSM main breaker leaves.
#include <gtest/gtest.h>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::Digits;
using systems_test::SystemsFixture;

// The cases reach the read-out through the master timer instead of calling updateclock directly.
// Place 0 is the rightmost digit, and one tick takes one second off, so sixty ticks change only
// the minutes.
struct MissionClock : SystemsFixture, ::testing::WithParamInterface<int16_t> {
    void SetUp() override {
        S.RunState = 1;
        S.ConsoleView = GetParam();
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) prog.frmTime.masterTimer_Timer();
    }
};

TEST_P(MissionClock, TheFirstTickShowsFiveFiftyNineAndTheClockCountsOn) {
    tick();
    EXPECT_EQ(shown(csm.imgCSM1mc, 6), (Digits{9, 5, 5, 0, 0, 0})) << "00:05:59, seconds right";
    tick(60);
    EXPECT_EQ(shown(csm.imgCSM1mc, 6), (Digits{9, 5, 4, 0, 0, 0})) << "00:04:59";
}

INSTANTIATE_TEST_SUITE_P(OnEveryCSMPanel, MissionClock, ::testing::Values(1, 2, 3));

struct ClockPlaces : SystemsFixture {};

// Cell 0 holds 7, a digit found nowhere else, so a read-out taken one cell too low would show it
// in place 0.
TEST_F(ClockPlaces, PlaceKShowsCellKPlusOne) {
    S.ConsoleView = 1;
    S.ClockDigits = {7, 1, 2, 3, 4, 5, 6};
    sys.updateclock();
    EXPECT_EQ(shown(csm.imgCSM1mc, 6), (Digits{1, 2, 3, 4, 5, 6}));
}

// The fill with 8 makes an untouched place visible. Cells 1 and 3 hold 11 and -1, which have no
// picture, so places 0 and 2 keep their 8 while the places above are still drawn. The altitude
// read-out differs: it stops at such a digit.
TEST_F(ClockPlaces, ACellWithNoPictureLeavesItsPlaceAndTheOthersAreDrawn) {
    S.ConsoleView = 2;
    fill(csm.imgCSM1mc, 6, 8);
    S.ClockDigits = {0, 11, 1, -1, 3, 4, 5};
    sys.updateclock();
    EXPECT_EQ(shown(csm.imgCSM1mc, 6), (Digits{8, 1, 8, 3, 4, 5}));
}

struct ClockNotDrawn {
    int16_t view;
    int16_t displayOn;
};

struct ClockHidden : SystemsFixture, ::testing::WithParamInterface<ClockNotDrawn> {};

TEST_P(ClockHidden, TheCSMReadOutKeepsWhatItShows) {
    S.ConsoleView = GetParam().view;
    S.ClockDisplayOn = GetParam().displayOn;
    fill(csm.imgCSM1mc, 6, 8);
    S.ClockDigits = {0, 1, 2, 3, 4, 5, 6};
    sys.updateclock();
    EXPECT_EQ(shown(csm.imgCSM1mc, 6), (Digits{8, 8, 8, 8, 8, 8}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockHidden,
                         ::testing::Values(ClockNotDrawn{1, 0}, ClockNotDrawn{7, -1},
                                           ClockNotDrawn{5, -1}));

// Altitude cells map straight to places, with the units in cell 0 and no shift by one as on the
// clock. A read-out that was never drawn reports -1, which proves that the other craft's digits
// were left alone.
struct Altitude : SystemsFixture {
    void SetUp() override { S.AltitudeDigits = {1, 2, 3, 4, 5, 6, 0}; }
};

TEST_F(Altitude, DrawsOnTheCSMReadOutWithACSMPanelInFront) {
    S.ConsoleView = 3;
    sys.updateAlt();
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(shown(lm.imgLM1alt, 6), (Digits{-1, -1, -1, -1, -1, -1}));
}

TEST_F(Altitude, DrawsOnTheLMReadOutWithAnLMPanelInFront) {
    S.ConsoleView = 6;
    sys.updateAlt();
    EXPECT_EQ(shown(lm.imgLM1alt, 6), (Digits{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{-1, -1, -1, -1, -1, -1}));
}

// Drawing goes from place 0 upward, so the 11 at place 2 also keeps the 4, 5 and 6 above it from
// being drawn.
TEST_F(Altitude, ADigitWithNoPictureStopsTheDrawingAtItsPlace) {
    S.ConsoleView = 1;
    fill(csm.imgCSM1alt, 6, 8);
    S.AltitudeDigits = {1, 2, 11, 4, 5, 6, 0};
    sys.updateAlt();
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{1, 2, 8, 8, 8, 8}));
    S.AltitudeDigits = {1, 2, 3, 4, 5, 10, 0};
    sys.updateAlt();
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{1, 2, 3, 4, 5, 10})) << "10 is the colon";
}

struct LaunchAltitude : SystemsFixture {
    void SetUp() override {
        S.ConsoleView = 1;
        S.AltitudeCountOn = 1;
        S.AltitudeStep = 24;
    }
};

// A pass adds 1 to the units and 1 to the hundreds, so three passes read 303. A hundreds digit of
// 9 carries upward, here through the full places to the top.
TEST_F(LaunchAltitude, TheUnitsSpinAndTheHundredsCountOnePerPass) {
    for (int i = 0; i < 3; ++i) sys.altitude();
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{3, 0, 3, 0, 0, 0}));
    S.AltitudeDigits = {9, 8, 9, 9, 9, 9, 0};
    sys.altitude();
    EXPECT_EQ(S.AltitudeDigits, (std::array<int16_t, 7>{0, 0, 0, 0, 0, 0, 0}))
        << "999,989 wraps to 0: no carry out of the units, the top place wraps";
}

// The count moves before the caption is made, so 12,900 becomes 13,000 and reads 13 k. With the
// marker at 1000 the label stands 225 to its right; at 1401 it stands 975 to its left, and the
// padding changes ends.
TEST_F(LaunchAltitude, TheLabelSitsOnTheFarSideOfTheMarker) {
    S.AltitudeDigits = {0, 0, 9, 2, 1, 0, 0};
    csm.yellowDot.setLeft(1000);
    sys.altitude();
    EXPECT_EQ(csm.lblALT.Caption(), "__13 k");
    EXPECT_EQ(csm.lblALT.Left(), 1225);
    csm.yellowDot.setLeft(1401);
    S.AltitudeDigits = {0, 0, 0, 0, 0, 2, 0};
    sys.altitude();
    EXPECT_EQ(csm.lblALT.Caption(), "200k__");
    EXPECT_EQ(csm.lblALT.Left(), 426);
}

TEST_F(LaunchAltitude, StandsOnceStoppedAndOnTheFlightScreen) {
    S.AltitudeCountStopped = -1;
    sys.altitude();
    S.AltitudeCountStopped = 0;
    S.ConsoleView = 7;
    sys.altitude();
    EXPECT_EQ(S.AltitudeDigits[0], 0);
}

struct Velocity : SystemsFixture {
    void SetUp() override {
        S.ConsoleView = 1;
        S.VelocityCountOn = 1;
        S.VelocityStep = 1;
    }
};

// 9,998 becomes 10,009, as units and tens each gain 1 and the tens carry. Next the units wrap to 0
// while the tens gain their own 1, giving 10,010; a carry from the units would have made the tens
// 2.
TEST_F(Velocity, TheTensCarryThroughTheThousandsAndTheUnitsSpin) {
    S.VelocityDigits = {8, 9, 9, 9, 0, 0, 0};
    sys.velocity();
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{9, 0, 0, 0, 1, 0})) << "a carry into 10,000";
    sys.velocity();
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{0, 1, 0, 0, 1, 0})) << "no carry from the units";
}

// The end needs both a 4 in the thousands and a 2 above it. The lower places are not reset, so
// 23,995 passes to 24,006 and rests there.
TEST_F(Velocity, StopsAtTwentyFourThousand) {
    S.VelocityDigits = {5, 9, 9, 3, 2, 0, 0};
    sys.velocity();
    EXPECT_EQ(S.VelocityDigits, (std::array<int16_t, 7>{6, 0, 0, 4, 2, 0, 0}));
    sys.velocity();
    EXPECT_EQ(S.VelocityDigits, (std::array<int16_t, 7>{6, 0, 0, 4, 2, 0, 0}));
    S.VelocityDigits = {0, 0, 0, 4, 1, 0, 0};
    sys.velocity();
    EXPECT_EQ(S.VelocityDigits[0], 1) << "14,000 is not the end";
}

TEST_F(Velocity, CountsOnTheLMAndTheFlightScreenWithoutDrawing) {
    for (int16_t view : {4, 7}) {
        S.ConsoleView = view;
        sys.velocity();
    }
    EXPECT_EQ(S.VelocityDigits[0], 2);
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{-1, -1, -1, -1, -1, -1}));
    S.VelocityCountOn = 0;
    sys.velocity();
    EXPECT_EQ(S.VelocityDigits[0], 2);
}

struct LMAltitude : SystemsFixture {};

// The first call loads 90,000, so call n leaves 90,000 - 7 * (n - 1). Call 12858 gives 90,000 -
// 89,999 = 1, and the next, which would be -6, is held at 0.
TEST_F(LMAltitude, TheDescentShowsNinetyThousandThenSevenLessAndEndsAtZero) {
    S.ConsoleView = 4;
    sys.lmDown();
    EXPECT_EQ(shown(lm.imgLM1alt, 6), (Digits{0, 0, 0, 0, 9, 0}));
    sys.lmDown();
    EXPECT_EQ(shown(lm.imgLM1alt, 6), (Digits{3, 9, 9, 9, 8, 0}));
    for (int call = 3; call <= 12858; ++call) sys.lmDown();
    EXPECT_EQ(S.AltitudeDigits, (std::array<int16_t, 7>{1, 0, 0, 0, 0, 0, 0})) << "call 12858";
    sys.lmDown();
    EXPECT_EQ(S.AltitudeDigits, (std::array<int16_t, 7>{0, 0, 0, 0, 0, 0, 0}));
}

// On view 2 the call does not even load the starting 90,000. The call on view 7 loads it, so the
// one on view 5 gives 89,993.
TEST_F(LMAltitude, TheDescentStandsWithTheCSMInFrontAndCountsOnTheFlightScreen) {
    S.ConsoleView = 2;
    sys.lmDown();
    EXPECT_EQ(S.AltitudeDigits[4], 0);
    S.ConsoleView = 7;
    sys.lmDown();
    S.ConsoleView = 5;
    sys.lmDown();
    EXPECT_EQ(S.AltitudeDigits, (std::array<int16_t, 7>{3, 9, 9, 9, 8, 0, 0})) << "second value";
}

// The climb starts at 0 and adds 31 a call. There is no cell for millions, so the top one grows to
// 10 and, after another 3300 * 31 = 102,300, to 11. That has no picture, so the 10 drawn earlier
// stays.
TEST_F(LMAltitude, TheClimbCountsOnAnyViewAndItsTopPlaceOutgrowsTheDigits) {
    S.ConsoleView = 2;
    sys.lmUP();
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{0, 0, 0, 0, 0, 0}));
    sys.lmUP();
    EXPECT_EQ(S.AltitudeDigits[0], 1);
    EXPECT_EQ(S.AltitudeDigits[1], 3);
    fill(csm.imgCSM1alt, 6, 8);
    for (int call = 3; call <= 35000; ++call) sys.lmUP();
    EXPECT_EQ(S.AltitudeDigits[5], 10) << "1,084,938 shown with the colon on top";
    for (int call = 0; call < 3300; ++call) sys.lmUP();
    EXPECT_EQ(S.AltitudeDigits[5], 11);
    EXPECT_EQ(shown(csm.imgCSM1alt, 6).back(), 10) << "a top digit of 11 leaves its place";
}

struct VWarning : SystemsFixture {
    void SetUp() override { S.ConsoleView = 1; }
};

// VWarningCounts[1] is the whole count and VWarningCounts[0] the fine count below it. The 29th
// call rolls the fine count over and raises the whole count to 2. At clock 110 a call borrows
// instead: the whole count drops to 1 and the fine count becomes 28, shown as 9.
TEST_F(VWarning, RisesAboutEveryTwentyNineSecondsThenFallsFromClockOneTen) {
    S.MissionClock = 5;
    sys.UpdateVelocity();
    sys.UpdateVelocity();
    EXPECT_EQ(shown(csm.VWarning, 2), (Digits{1, 1})) << "fine count 2 shows 1";
    for (int i = 0; i < 27; ++i) sys.UpdateVelocity();
    EXPECT_EQ(shown(csm.VWarning, 2), (Digits{0, 2}));
    S.MissionClock = 110;
    sys.UpdateVelocity();
    EXPECT_EQ(S.VWarningCounts[1], 1);
    EXPECT_EQ(S.VWarningCounts[0], 28);
    EXPECT_EQ(shown(csm.VWarning, 2), (Digits{9, 1}));
}

// Falling from 0 borrows as well, leaving -1 and 28. A negative whole count blocks both places,
// not just its own.
TEST_F(VWarning, BelowZeroTheReadOutKeepsItsLastPicture) {
    S.MissionClock = 200;
    S.VWarningCounts = {0, 0, 0, 0};
    fill(csm.VWarning, 2, 8);
    sys.UpdateVelocity();
    EXPECT_EQ(S.VWarningCounts[1], -1);
    EXPECT_EQ(shown(csm.VWarning, 2), (Digits{8, 8}));
    S.ConsoleView = 7;
    sys.UpdateVelocity();
    EXPECT_EQ(S.VWarningCounts[0], 28) << "no count on the flight screen";
}

struct MainBreaker : SystemsFixture {};

// The 7s left in the top two velocity places show that only the lower four are written. The
// altitude pictures are set without touching AltitudeDigits, so a later updateAlt would draw the
// 5s again.
TEST_F(MainBreaker, LeavesFixedDigitsAndHidesSevenCentrePages) {
    S.ConsoleView = 3;
    fill(csm.imgCSM1vel, 6, 7);
    // The order matters: the check at the end expects the first seven to be hidden and the last
    // three to stay.
    plat::Control* pages[] = {
        &csm.inputcsm,     &csm.GNCS,       &csm.CSD,           &csm.ECSdisplay, &csm.RadarScrn,
        &csm.gimbalAngles, &csm.spsdisplay, &csm.ReentryScreen, &csm.Update,     &csm.radar};
    for (plat::Control* p : pages) p->setVisible(true);
    S.AltitudeDigits = {5, 5, 5, 5, 5, 5, 0};

    sys.UpdateMainBreak();

    EXPECT_EQ(shown(csm.imgCSM1pr, 4), (Digits{0, 5, 1, 0}));
    EXPECT_EQ(shown(csm.imgCSM1yr, 4), (Digits{2, 4, 7, 0}));
    EXPECT_EQ(shown(csm.imgCSM1rr, 4), (Digits{1, 6, 3, 9}));
    EXPECT_EQ(shown(csm.imgCSM1td, 4), (Digits{0, 1, 4, 5}));
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{0, 6, 3, 0, 0, 0}));
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{0, 0, 0, 0, 7, 7}));
    EXPECT_EQ(S.AltitudeDigits[0], 5) << "the digit cells are not the read-out";
    for (int p = 0; p < 10; ++p) EXPECT_EQ(pages[p]->Visible(), p >= 7) << p;
}

TEST_F(MainBreaker, DoesNothingWithTheLMInFront) {
    S.ConsoleView = 4;
    S.PrimeDialPosition = 3;
    csm.CSD.setVisible(true);
    sys.UpdateMainBreak();
    EXPECT_EQ(shown(csm.imgCSM1pr, 4), (Digits{-1, -1, -1, -1}));
    EXPECT_TRUE(csm.CSD.Visible());
    EXPECT_EQ(S.PrimeDialPosition, 3);
}

} // namespace

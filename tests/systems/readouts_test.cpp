// The digit read-outs: the mission clock, the altitude and velocity counts, and the fixed
// digits the CSM main breaker leaves.
#include <gtest/gtest.h>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::Digits;
using systems_test::SystemsFixture;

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

TEST_F(ClockPlaces, PlaceKShowsCellKPlusOne) {
    S.ConsoleView = 1;
    S.ClockDigits = {7, 1, 2, 3, 4, 5, 6};
    sys.updateclock();
    EXPECT_EQ(shown(csm.imgCSM1mc, 6), (Digits{1, 2, 3, 4, 5, 6}));
}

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

TEST_F(Altitude, TheLaunchCountRedrawsWhatItCounted) {
    S.ConsoleView = 1;
    S.AltitudeCountOn = 1;
    S.AltitudeStep = 24;
    S.AltitudeDigits = {0, 8, 9, 0, 0, 0, 0};
    sys.altitude();
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{4, 0, 0, 1, 0, 0})) << "980 + 24";
}

struct Velocity : SystemsFixture {
    void SetUp() override {
        S.ConsoleView = 1;
        S.VelocityCountOn = 1;
        S.VelocityStep = 1;
    }
};

TEST_F(Velocity, CountsWithCarriesAndDrawsEachStep) {
    S.VelocityDigits = {8, 9, 9, 0, 0, 0, 0};
    sys.velocity();
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{9, 9, 9, 0, 0, 0}));
    sys.velocity();
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{0, 0, 0, 1, 0, 0}));
}

TEST_F(Velocity, StandsAtItsEndValue) {
    S.VelocityDigits = {9, 9, 9, 3, 2, 0, 0};
    sys.velocity();
    EXPECT_EQ(S.VelocityDigits, (std::array<int16_t, 7>{0, 0, 0, 4, 2, 0, 0}));
    sys.velocity();
    sys.velocity();
    EXPECT_EQ(S.VelocityDigits, (std::array<int16_t, 7>{0, 0, 0, 4, 2, 0, 0}));
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{0, 0, 0, 4, 2, 0}));
}

TEST_F(Velocity, OnTheLMItCountsButDrawsNothingAndOnTheFlightScreenItStands) {
    S.ConsoleView = 4;
    sys.velocity();
    EXPECT_EQ(S.VelocityDigits[0], 1);
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{-1, -1, -1, -1, -1, -1}));
    S.ConsoleView = 7;
    sys.velocity();
    EXPECT_EQ(S.VelocityDigits[0], 1);
}

struct MainBreaker : SystemsFixture {};

TEST_F(MainBreaker, LeavesFixedDigitsAndHidesSevenCentrePages) {
    S.ConsoleView = 3;
    fill(csm.imgCSM1vel, 6, 7);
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

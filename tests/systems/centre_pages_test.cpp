// The live pages of the CSM panel-2 centre screen (SPS, ECS, computer status), the page refresh,
// and the dispatcher that fills only the page selected, with panel 2 in front.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "art/centre_pages.h"
#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

// All twelve panel-3 gauges start at 100, so the rows read normal and a test has to lower only the
// gauge it is about. Panel 2 is in front because the pages are filled only there.
struct CentrePages : SystemsFixture {
    void SetUp() override {
        S.ConsoleView = 2;
        for (int i = 0; i <= 11; ++i) csm.gCSM3(i).setValue(100);
    }
    // The page goes through the dispatcher instead of a direct call to its own routine, so each
    // test also checks that the page number leads to the right page.
    void showPage(int16_t page) {
        S.CSMDisplayPage = page;
        sys.UpdateDataRadar();
    }
    std::string sps(int i) { return csm.spsdata(i).Caption(); }
    std::string ecs(int i) { return csm.EcsData(i).Caption(); }
    std::string comp(int i) { return csm.CompData(i).Caption(); }
    bool red(const plat::Label& l) { return l.ForeColor() == art::kPageWarning; }
    bool green(const plat::Label& l) { return l.ForeColor() == art::kPageValue; }
};

// --- SPS --------------------------------------------------------------------------------------

struct TankCase {
    int percent;
    const char *upper, *middle, *lower;
};

struct SubTanks : CentrePages, ::testing::WithParamInterface<TankCase> {};

// The upper tank holds what lies above 66 per cent, the middle one the points from 34 to 66 and
// the lower one the first 33, each point counting 1.5. At 67 the upper reads 1 x 1.5 = 1.5; at 66
// it is empty and the middle reads 33 x 1.5 = 49.5. At 100 the upper has 34 points and would read
// 51, but the middle and lower show 50 when full.
TEST_P(SubTanks, ReadTheSPSPercentageInThirds) {
    const TankCase& c = GetParam();
    csm.gCSM1(3).setValue(c.percent);
    showPage(3);
    EXPECT_EQ(sps(18), c.upper);
    EXPECT_EQ(sps(19), c.middle);
    EXPECT_EQ(sps(20), c.lower);
}

INSTANTIATE_TEST_SUITE_P(
    Percentages, SubTanks,
    ::testing::Values(TankCase{100, "51", "50", "50"}, TankCase{67, "1.5", "50", "50"},
                      TankCase{66, "0", "49.5", "50"}, TankCase{34, "0", "1.5", "50"},
                      TankCase{33, "0", "0", "49.5"}, TankCase{20, "0", "0", "30"},
                      TankCase{0, "0", "0", "0"}));

// A gauge feeds several labels: gauge 8 goes to labels 0 and 3, gauge 7 to 6, 8 and 10, and gauge
// 6 to 12 and 15. The number is written without trailing zeros, so 87 gives "0.87" and 100 gives
// "1", not "1.00".
TEST_F(CentrePages, SPSQuantitiesAreThePanelThreeGaugesInHundredths) {
    csm.gCSM3(8).setValue(87); // oxidizer
    csm.gCSM3(7).setValue(5);  // hydrogen
    csm.gCSM3(6).setValue(100);
    showPage(3);
    for (int i : {0, 3}) EXPECT_EQ(sps(i), "0.87") << i;
    for (int i : {6, 8, 10}) EXPECT_EQ(sps(i), "0.05") << i;
    for (int i : {12, 15}) EXPECT_EQ(sps(i), "1") << i;
    for (int i : {1, 4, 13, 16}) EXPECT_EQ(sps(i), "NORM") << i;
    // The leading space is part of the caption.
    for (int i : {21, 22, 23}) EXPECT_EQ(sps(i), " +") << i;
}

TEST_F(CentrePages, SPSTemperaturesHoldAtThreeHundredInGreen) {
    showPage(3);
    // These seven labels show the temperatures in order. At the normal value the page must also
    // leave panel 3's lamp 11 and the master alarm alone, so merely looking at it does not ring.
    for (int i : {2, 5, 7, 9, 11, 14, 17}) {
        EXPECT_EQ(sps(i), "300") << i;
        EXPECT_TRUE(green(csm.spsdata(i))) << i;
    }
    EXPECT_EQ(S.CSMPanel3Lights[11], 0);
    EXPECT_EQ(S.MasterAlarmSounding, 0);
}

TEST_F(CentrePages, AnOverheatedSPSTemperatureWarnsInRed) {
    // The temperatures are counted from 1: number 1 belongs to label 2, and number 4 to label 9,
    // the fourth of the temperature labels.
    S.SPSTemperatures[4] = 450;
    showPage(3);
    EXPECT_EQ(sps(9), "450");
    EXPECT_TRUE(red(csm.spsdata(9)));
    EXPECT_TRUE(green(csm.spsdata(2))) << "temperature 1 itself is normal";
    // Filling the page has effects beyond its labels: it sets the panel-3 lamp and sounds the
    // master alarm in the same call.
    EXPECT_EQ(S.CSMPanel3Lights[11], 1);
    EXPECT_EQ(S.MasterAlarmSounding, -1);
    EXPECT_TRUE(csm.imgMAlarm.Visible());
}

// --- ECS --------------------------------------------------------------------------------------

TEST_F(CentrePages, ECSRowsAreGreenWithFullTanks) {
    showPage(5);
    const std::array<const char*, 18> normal = {
        "21PSI", "2PPM", "14PSI", "15PSI",  "NEG",   "NEG",   "27V",   "28V",   "26V",
        "99.1",  "98.0", "88.5",  "13.PSI", "13PSI", "18PSI", "25PSI", "23PSI", "27PSI"};
    // The captions are compared letter for letter, including the dot in "13.PSI", so even a tidier
    // spelling would fail here.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(ecs(i), normal[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(green(csm.EcsData(i))) << i;
    }
}

// One gauge is set to one value, and up to three labels are checked. labels and texts belong
// together by position, and the single warning flag holds for all labels of the case.
struct ECSCase {
    const char* what;
    int gauge, value;
    std::array<int, 3> labels;
    std::array<const char*, 3> texts;
    bool warning;
};

struct ECSRows : CentrePages, ::testing::WithParamInterface<ECSCase> {};

TEST_P(ECSRows, FollowTheirGauges) {
    const ECSCase& c = GetParam();
    csm.gCSM3(c.gauge).setValue(c.value);
    showPage(5);
    for (size_t k = 0; k < c.labels.size(); ++k) {
        // An unused place has label 0, which is a real label of the page, so the null text and not
        // the label number marks it as unused.
        if (c.texts[k] == nullptr) continue;
        EXPECT_EQ(ecs(c.labels[k]), c.texts[k]) << c.what << " label " << c.labels[k];
        EXPECT_EQ(red(csm.EcsData(c.labels[k])), c.warning) << c.what << " label " << c.labels[k];
    }
}

// The oxygen rows fail in two steps: at 10 labels 0, 2 and 3 already warn while the tank labels 12
// and 13 are still normal, and those warn at 0. At 16 the first group is normal again.
INSTANTIATE_TEST_SUITE_P(
    Gauges, ECSRows,
    ::testing::Values(
        ECSCase{"oxygen 10", 6, 10, {0, 2, 3}, {"02PSI", "07PSI", "03PSI"}, true},
        ECSCase{"oxygen 10, tanks", 6, 10, {12, 13, 0}, {"13.PSI", "13PSI", nullptr}, false},
        ECSCase{"oxygen 16", 6, 16, {0, 2, 3}, {"21PSI", "14PSI", "15PSI"}, false},
        ECSCase{"oxygen 0", 6, 0, {12, 13, 0}, {"01PSI", "02PSI", nullptr}, true},
        ECSCase{"hydrogen 0", 7, 0, {14, 17, 0}, {"03PSI", "04PSI", nullptr}, true},
        ECSCase{"oxidizer 0", 8, 0, {15, 16, 0}, {"03PSI", "01PSI", nullptr}, true},
        // Fuel cell 1 reads OFF only when empty; cells 2 and 3 already at 10.
        ECSCase{"fuel cell 1 at 5", 0, 5, {6, 0, 0}, {"27V", nullptr, nullptr}, false},
        ECSCase{"fuel cell 1 at 0", 0, 0, {6, 0, 0}, {"OFF", nullptr, nullptr}, true},
        ECSCase{"fuel cell 2 at 10", 1, 10, {7, 0, 0}, {"OFF", nullptr, nullptr}, true},
        ECSCase{"fuel cell 3 at 11", 2, 11, {8, 0, 0}, {"26V", nullptr, nullptr}, false}));

TEST_F(CentrePages, ECSWarningFlagsOverrideTheirRows) {
    S.ECSRow4Warning = -1; // any non-zero value
    S.ECSRow6Warning = 1;
    S.ECSRow7Warning = -1; // only 1 counts for these rows
    S.ECSRow9Warning = 1;
    S.ECSRow11Warning = 1;
    // An empty fuel cell 1 alone would make label 6 read OFF. The flag for that row comes first,
    // so it reads WARN.
    csm.gCSM3(0).setValue(0);
    showPage(5);
    EXPECT_EQ(ecs(4), "YES");
    EXPECT_EQ(ecs(5), "NEG");
    EXPECT_EQ(ecs(6), "WARN");
    // The flag for row 7 is -1, which is not 1, so the row keeps its normal text. Row 4 takes the
    // same -1 as a warning.
    EXPECT_EQ(ecs(7), "28V");
    EXPECT_EQ(ecs(9), "69.2");
    EXPECT_EQ(ecs(10), "98.0");
    EXPECT_EQ(ecs(11), "71.1");
    for (int i : {4, 6, 9, 11}) EXPECT_TRUE(red(csm.EcsData(i))) << i;
}

// --- Computer status --------------------------------------------------------------------------

struct ComputerStatus : CentrePages {
    // The "X" in all sixteen labels is a marker: it tells a label the page did not write from one
    // it emptied. The prime computer is on, since with both computers off the page is blanked.
    void SetUp() override {
        CentrePages::SetUp();
        for (int i = 0; i <= 15; ++i) csm.CompData(i).setCaption("X");
        S.PrimeComputerOn = 1;
    }
    // Both switches must be on before the stage row, labels 12 to 15, is written at all.
    void stageSwitches() {
        S.CSMPanel1Switches.set(9, 6);
        S.CSMPanel3Switches.set(1, 6);
    }
};

TEST_F(ComputerStatus, RowsShowTheSwitchesRadiosAndComputers) {
    S.CSMPanel2Switches.set(22, 6);
    S.CSMPanel2Switches.set(28, 0);
    S.CSMPanel2Switches.set(38, 6);
    // The first station equals the one required, and the second is 4 where 2 is required, so the
    // page has one match and one mismatch to show.
    S.PrimeStation = S.PrimeStationRequired = 3;
    S.SecondStation = 4;
    S.SecondStationRequired = 2;
    S.OmniBandOn = -1;
    S.BravoBandOn = -1;
    S.BackupComputerOn = 0;
    S.CSDRow11Off = -1;
    showPage(8);
    const std::array<const char*, 12> want = {
        "ON", "NO", "ON", "ON", "ON", "NO", "ON", "NO", "ENABLED", "DISABLE", "ENABLED", "DISABLE"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(comp(i), want[static_cast<size_t>(i)]) << i;
}

TEST_F(ComputerStatus, TheStageRowMovesToTheStageInUseAndClearsTheOnesBelow) {
    stageSwitches();
    // The later stage wins: place 4 is in use, so the READY in place 3 is set to 0. Showing the
    // page therefore changes the mission state and not only the labels.
    S.StageStates = {0, 0, 0, 1, 2}; // the SPS armed, the S-IVB still ready
    showPage(8);
    EXPECT_EQ(S.StageStates, (std::array<int16_t, 5>{0, 0, 0, 0, 2}));
    const std::array<const char*, 4> armed = {"ARMED", "ON", "ON", "NORM"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(comp(12 + k), armed[static_cast<size_t>(k)]);
        EXPECT_EQ(csm.CompData(12 + k).Top(), 2900);
        EXPECT_TRUE(csm.CompData(12 + k).Visible());
    }
}

// A stage state of 1 reads READY, 2 ARMED and 3 JETTED. The height of the row tells which stage it
// stands for: 2070, 2350, 2630 and 2900 for places 1 to 4.
struct StageCase {
    std::array<int16_t, 5> stages;
    double top;
    std::array<const char*, 4> captions;
};

struct StageRow : ComputerStatus, ::testing::WithParamInterface<StageCase> {};

TEST_P(StageRow, ShowsTheStateOfTheStageInUse) {
    const StageCase& c = GetParam();
    stageSwitches();
    S.StageStates = c.stages;
    showPage(8);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(comp(12 + k), c.captions[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(csm.CompData(12 + k).Top(), c.top) << k;
    }
}

// In the second case stage 1 is jetted and stage 2 is ready; the row stands at 2350 and speaks for
// stage 2, the later one.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageRow,
    ::testing::Values(StageCase{{0, 2, 0, 0, 0}, 2070, {"ARMED", "ON", "ON", "NORM"}},
                      StageCase{{0, 3, 1, 0, 0}, 2350, {"READY", "STBY", "STBY", "STBY"}},
                      StageCase{{0, 0, 0, 3, 0}, 2630, {"JETTED", "OFF", "OFF", "OFF"}}));

TEST_F(ComputerStatus, TheStageRowHidesWithoutAStageOrAKnownState) {
    stageSwitches();
    S.StageStates = {0, 0, 0, 0, 0};
    showPage(8);
    for (int k = 12; k <= 15; ++k) EXPECT_FALSE(csm.CompData(k).Visible()) << k;
    // State 5 has no caption, so the row is hidden just as it is when no stage is in use.
    S.StageStates = {0, 0, 5, 0, 0};
    showPage(8);
    for (int k = 12; k <= 15; ++k) EXPECT_FALSE(csm.CompData(k).Visible()) << k;
}

TEST_F(ComputerStatus, WithoutTheGuidanceSwitchesTheStageRowKeepsItsCaptions) {
    S.CSMPanel1Switches.set(9, 6); // panel-3 switch 1 stays off
    S.StageStates = {0, 0, 0, 0, 2};
    showPage(8);
    for (int k = 12; k <= 15; ++k) {
        EXPECT_EQ(comp(k), "X") << k;
        EXPECT_TRUE(csm.CompData(k).Visible()) << k;
        // Stage 4 would put the row at 2900. It stays at 2070 with its old captions, so the
        // switches are asked before anything in the row is moved or written.
        EXPECT_EQ(csm.CompData(k).Top(), 2070) << k;
    }
}

// The blanking covers the stage row too, although its switches are on and a stage is armed.
TEST_F(ComputerStatus, WithBothComputersOffThePageIsBlank) {
    stageSwitches();
    S.StageStates = {0, 0, 0, 0, 2};
    S.PrimeComputerOn = -1; // enabled reads 1; any other value is off
    S.BackupComputerOn = 0;
    showPage(8);
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(comp(i), "") << i;
}

TEST_F(ComputerStatus, ZeroCSDEmptiesTheLabelsOnlyWithTheCSMInFront) {
    S.ConsoleView = 5;
    sys.ZeroCSD();
    EXPECT_EQ(comp(0), "X");
    // Panel 1 is enough here: emptying the labels asks for the CSM in front, while filling them
    // asks for panel 2.
    S.ConsoleView = 1;
    sys.ZeroCSD();
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(comp(i), "") << i;
}

// --- The dispatcher and the refresh -----------------------------------------------------------

TEST_F(ComputerStatus, OnlyTheSelectedPageIsFilledAndOnlyFromPanelTwo) {
    // None of these page numbers may fill the three pages under test. The computer labels still
    // hold their "X", and the SPS and ECS labels are still empty.
    for (int16_t page : {1, 2, 4, 6, 7, 9, 10}) showPage(page);
    EXPECT_EQ(comp(8), "X");
    EXPECT_EQ(sps(0), "");
    EXPECT_EQ(ecs(0), "");
    // The three page numbers that do fill something are tried again from other panels, where the
    // dispatcher must leave the labels as they are.
    for (int16_t view : {1, 3, 4}) {
        S.ConsoleView = view;
        for (int16_t page : {3, 5, 8}) showPage(page);
    }
    EXPECT_EQ(comp(8), "X");
    EXPECT_EQ(sps(0), "");
    EXPECT_EQ(ecs(0), "");
}

struct CentreDisplay : SystemsFixture {
    // The pages are controls of different kinds, so they are handled through their common base. A
    // page left out of this list is not checked by either test.
    std::array<plat::Control*, 10> pages() {
        return {&csm.inputcsm,  &csm.GNCS,         &csm.CSD,        &csm.ECSdisplay,
                &csm.RadarScrn, &csm.gimbalAngles, &csm.spsdisplay, &csm.ReentryScreen,
                &csm.Update,    &csm.radar};
    }
    // All pages start visible, so one that the refresh misses shows up in the first test and one
    // that it wrongly hides in the second.
    void SetUp() override {
        for (plat::Control* p : pages()) p->setVisible(true);
    }
};

TEST_F(CentreDisplay, RefreshHidesEveryPageWithPanelTwoInFront) {
    S.ConsoleView = 2;
    sys.refreshDataRadar();
    for (plat::Control* p : pages()) EXPECT_FALSE(p->Visible()) << p->name();
}

TEST_F(CentreDisplay, RefreshLeavesThemFromAnotherPanel) {
    for (int16_t view : {1, 3, 4}) {
        S.ConsoleView = view;
        sys.refreshDataRadar();
    }
    for (plat::Control* p : pages()) EXPECT_TRUE(p->Visible()) << p->name();
}

} // namespace

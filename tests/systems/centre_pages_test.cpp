// The CSM panel-2 centre display and the attitude ball.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

struct ComputerStatus : SystemsFixture {
    void SetUp() override {
        for (int i = 0; i <= 15; ++i) csm.CompData(i).setCaption("X");
    }
    bool allEmpty() {
        for (int i = 0; i <= 15; ++i)
            if (!csm.CompData(i).Caption().empty()) return false;
        return true;
    }
    bool allUntouched() {
        for (int i = 0; i <= 15; ++i)
            if (csm.CompData(i).Caption() != "X") return false;
        return true;
    }
};

TEST_F(ComputerStatus, ZeroCSDEmptiesTheSixteenLabels) {
    S.ConsoleView = 1;
    sys.ZeroCSD();
    EXPECT_TRUE(allEmpty());
}

TEST_F(ComputerStatus, ZeroCSDLeavesThemWithTheLMInFront) {
    S.ConsoleView = 5;
    sys.ZeroCSD();
    EXPECT_TRUE(allUntouched());
}

struct StageCase {
    std::array<int16_t, 5> stages;
    int16_t prime, backup;
    const char* word;
};

struct StatusPage : ComputerStatus, ::testing::WithParamInterface<StageCase> {};

TEST_P(StatusPage, ShowsTheStateOfTheStageInUse) {
    const StageCase& c = GetParam();
    S.ConsoleView = 2;
    S.CSMDisplayPage = 8;
    S.StageStates = c.stages;
    S.PrimeComputerOn = c.prime;
    S.BackupComputerOn = c.backup;
    sys.UpdateDataRadar();
    EXPECT_EQ(csm.CompData(12).Caption(), c.word);
}

INSTANTIATE_TEST_SUITE_P(Stages, StatusPage,
                         ::testing::Values(StageCase{{0, 1, 0, 0, 0}, 1, 0, "READY"},
                                           StageCase{{0, 1, 2, 0, 0}, 0, 1, "ARMED"},
                                           StageCase{{0, 0, 0, 3, 0}, 1, 1, "JETTED"},
                                           StageCase{{0, 3, 3, 1, 2}, 1, 0, "ARMED"},
                                           StageCase{{0, 0, 0, 0, 0}, 1, 0, ""}));

TEST_F(ComputerStatus, WithBothComputersOffThePageIsEmpty) {
    S.ConsoleView = 1;
    S.CSMDisplayPage = 8;
    S.StageStates = {0, 2, 0, 0, 0};
    S.PrimeComputerOn = -1; // enabled reads 1; any other value is off
    S.BackupComputerOn = 0;
    sys.UpdateDataRadar();
    EXPECT_TRUE(allEmpty());
}

TEST_F(ComputerStatus, OtherPagesAndTheLMLeaveTheLabels) {
    S.PrimeComputerOn = 1;
    S.StageStates = {0, 2, 0, 0, 0};
    for (int16_t page : {1, 3, 5, 9}) {
        S.ConsoleView = 2;
        S.CSMDisplayPage = page;
        sys.UpdateDataRadar();
    }
    S.ConsoleView = 4;
    S.CSMDisplayPage = 8;
    sys.UpdateDataRadar();
    EXPECT_TRUE(allUntouched());
}

struct CentreDisplay : SystemsFixture {
    std::array<plat::Control*, 10> pages() {
        return {&csm.inputcsm,  &csm.GNCS,         &csm.CSD,        &csm.ECSdisplay,
                &csm.RadarScrn, &csm.gimbalAngles, &csm.spsdisplay, &csm.ReentryScreen,
                &csm.Update,    &csm.radar};
    }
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

TEST_F(SystemsFixture, TheAttitudeBallShowsEachFrameItStepsTo) {
    S.ConsoleView = 2;
    S.EightBallFrame = 10;
    plat::ControlArray<plat::Image>& frames = prog.frmTime.gimble;
    sys.update8();
    EXPECT_EQ(S.EightBallFrame, 11);
    EXPECT_EQ(csm.imgCSM1gimble.Picture(), frames(11).Picture());
    sys.update8();
    EXPECT_EQ(S.EightBallFrame, 0);
    EXPECT_EQ(csm.imgCSM1gimble.Picture(), frames(0).Picture());
    EXPECT_NE(frames(0).Picture(), frames(11).Picture());
}

} // namespace

// The LM console's view tick (radar strip, ascent slide, sway) and the reset of the panel-3
// screens.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/lm/lm_console_fixture.h"

namespace {

// Strip row r is painted with the colour of r, so the display's rows name the strip rows shown.
plat::Pixel rowColour(int r) {
    return 0xFF000000u | static_cast<plat::Pixel>(0x10 + r);
}

struct WindowViews : lm_test::LmConsole {
    void SetUp() override {
        LmConsole::SetUp();
        lm().load();
        // The tests tick by hand; the yields inside a tick would run the timer's own ticks.
        lm().timer1.setEnabled(false);
    }

    void giveStrip(int rows, int displayRows) {
        plat::Surface strip(8, rows, 0);
        for (int r = 0; r < rows; ++r)
            for (int x = 0; x < 8; ++x) strip.set(x, r, rowColour(r));
        lm().lunastrip.setPicture(std::make_shared<const plat::Surface>(std::move(strip)));
        lm().raddisplay.setHeight(displayRows * 15);
        lm().raddisplay.setBackColor(0xFF000000u);
    }

    // The strip row each display row shows (-1: none, still dark).
    std::vector<int> shown() {
        std::vector<int> rows;
        const plat::Surface& d = lm().raddisplay.surface();
        for (int y = 0; y < d.height(); ++y) {
            const plat::Pixel p = d.get(0, y);
            rows.push_back(p == 0xFF000000u ? -1 : static_cast<int>((p & 0xFF) - 0x10));
        }
        return rows;
    }
};

TEST_F(WindowViews, TheStripMovesDownTheDisplayARowATickAndWrapsWithoutASeam) {
    giveStrip(6, 4);
    const std::vector<std::vector<int>> ticks = {
        {0, 1, 2, 3}, {5, 0, 1, 2}, {4, 5, 0, 1}, {3, 4, 5, 0},
        {2, 3, 4, 5}, {1, 2, 3, 4}, {0, 1, 2, 3}, {0, 1, 2, 3}, // the wrap holds for a tick
    };
    for (size_t t = 0; t < ticks.size(); ++t) {
        lm().Timer1_Timer();
        EXPECT_EQ(shown(), ticks[t]) << "tick " << t + 1;
    }
}

TEST_F(WindowViews, AStripShorterThanTheDisplayLeavesTheRestDark) {
    giveStrip(2, 4);
    lm().Timer1_Timer(); // row 2: nothing of the strip's end, then its start
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, -1, -1}));
    lm().Timer1_Timer();
    EXPECT_EQ(shown(), (std::vector<int>{1, 0, 1, -1}));
}

TEST_F(WindowViews, WithoutAStripNothingIsCopiedAndTheTickGoesOn) {
    giveStrip(6, 4);
    lm().Timer1_Timer();
    lm().lunastrip.setPicture(nullptr);
    prog->S.MissionPhase = 7;
    prog->S.AscentWindowsMoving = -1;
    for (int t = 0; t < 5; ++t) lm().Timer1_Timer();
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3})) << "the last picture stays";
    EXPECT_EQ(lm().StripRow, 1);
    for (int t = 0; t < 3; ++t) lm().Timer1_Timer();
    EXPECT_EQ(lm().StripRow, 0) << "an empty strip has no rows to wrap to";
    EXPECT_EQ(lm().SlideTicks, 8) << "the slide still runs";
}

TEST_F(WindowViews, AfterLiftOffTheViewsSlideAwayOnceAndThenTheRadarMayShow) {
    MissionState& S = prog->S;
    S.MissionPhase = 7;
    S.AscentWindowsMoving = -1;
    lm().LeftWindow.setTop(-475);
    lm().RightWindow.setTop(-150);
    lm().LeftWindow.setVisible(true);
    lm().RightWindow.setVisible(true);
    for (int t = 0; t < 900; ++t) lm().Timer1_Timer();
    EXPECT_EQ(lm().LeftWindow.Top(), -475 + 3000);
    EXPECT_EQ(lm().RightWindow.Top(), -150 + 3000);
    EXPECT_TRUE(lm().LeftWindow.Visible());
    EXPECT_EQ(S.AscentWindowsMoving, -1);
    lm().Timer1_Timer();
    EXPECT_FALSE(lm().LeftWindow.Visible());
    EXPECT_FALSE(lm().RightWindow.Visible());
    EXPECT_EQ(S.AscentWindowsMoving, 0);
    EXPECT_EQ(S.LMRadarOn, -1);

    // The slide runs once a mission: started again, it ends at the next tick.
    S.AscentWindowsMoving = -1;
    S.LMRadarOn = 0;
    lm().RightWindow.setVisible(true);
    lm().Timer1_Timer();
    EXPECT_EQ(S.AscentWindowsMoving, 0);
    EXPECT_FALSE(lm().RightWindow.Visible());

    // With no slide the tick only scrolls the strip.
    lm().RightWindow.setVisible(true);
    const double top = lm().RightWindow.Top();
    lm().Timer1_Timer();
    EXPECT_TRUE(lm().RightWindow.Visible());
    EXPECT_EQ(lm().RightWindow.Top(), top);
}

TEST_F(WindowViews, BeforeTheDescentTheRightViewTremblesSidewaysAndDriftsBetweenItsBounds) {
    MissionState& S = prog->S;
    S.MissionPhase = 5;
    S.LMWindowDriftOn = -1;
    lm().RightWindow.Move(-315, 300);
    // No step is drawn before tick 102: the view stands still.
    for (int t = 0; t < 101; ++t) lm().Timer1_Timer();
    EXPECT_EQ(lm().RightWindow.Left(), -315);
    EXPECT_EQ(lm().RightWindow.Top(), 300);
    lm().Timer1_Timer();
    EXPECT_NE(lm().SwayStepX, 0.0f);
    double lastLeft = lm().RightWindow.Left();
    double lowest = 1e9, highest = -1e9;
    for (int t = 0; t < 3000; ++t) {
        lm().Timer1_Timer();
        const double left = lm().RightWindow.Left();
        EXPECT_EQ(std::abs(left - lastLeft), 1.0) << "tick " << t;
        EXPECT_GE(left, -317);
        EXPECT_LE(left, -313);
        lastLeft = left;
        lowest = std::min(lowest, lm().RightWindow.Top());
        highest = std::max(highest, lm().RightWindow.Top());
    }
    EXPECT_GE(lowest, 274);
    EXPECT_LE(highest, 501);
    EXPECT_LT(lowest, highest) << "the view drifts up and down";

    // The drift stops with its flag; after the landing the sway is over.
    S.LMWindowDriftOn = 0;
    const double top = lm().RightWindow.Top();
    lm().Timer1_Timer();
    EXPECT_EQ(lm().RightWindow.Top(), top);
}

TEST_F(WindowViews, TheScreenResetTurnsTheSelectorsOffButThePanelChangeAndHidesAllSix) {
    MissionState& S = prog->S;
    for (int i : {0, 2, 4, 6}) S.LMPanel3Switches.set(i, 6);
    S.LMSystemsDisplayOn = -1;
    lm().lmdata.setVisible(true);
    lm().inputLM.setVisible(true);
    lm().resetTrajectory();
    for (int i : {0, 2, 6}) {
        EXPECT_EQ(S.LMPanel3Switches.get(i), 0) << i;
        EXPECT_EQ(colourOf(lm().imgLM3bf(i)), csm_test::kOffColour) << i;
    }
    EXPECT_EQ(S.LMPanel3Switches.get(4), 6) << "switch 4 is a panel change";
    EXPECT_EQ(S.LMSystemsDisplayOn, 0);
    for (plat::PictureBox* screen : {&lm().CompStatus, &lm().inputLM, &lm().lmdata,
                                     &lm().gimbledisplay, &lm().CurveBox, &lm().LMUpdate})
        EXPECT_FALSE(screen->Visible()) << screen->name();
}

TEST_F(WindowViews, TheTickRunsOnTheConsoleTimerEvery55Ms) {
    giveStrip(6, 4);
    lm().timer1.setEnabled(true);
    const int16_t before = lm().StripRow;
    h.runFor(550'000);
    EXPECT_NE(lm().StripRow, before);
    EXPECT_TRUE(lm().timer1.Enabled());
}

} // namespace

// The LM trajectory plot on panel 3 as the crew sees it through the descent: the reference line
// and the two trajectories growing a segment a second, inside the plot box. With
// TAUREL_SCREENSHOT_DIR set, the panel is written there after 30 seconds and at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/graphics/draw.h"
#include "tests/lm/lm_console_fixture.h"

namespace {

struct PlotOnScreen : lm_test::LmConsole {
    void SetUp() override {
        LmConsole::SetUp();
        MissionState& S = prog->S;
        S.MissionPhase = 5;
        lm().load();
        lm().Picture1.setVisible(false);
        lm().picture2.setVisible(false);
        lm().Picture3.setVisible(true);
        lm().Show3(true);
        for (plat::PictureBox* screen :
             {&lm().LMUpdate, &lm().gimbledisplay, &lm().lmdata, &lm().CompStatus, &lm().inputLM})
            screen->setVisible(false);
        lm().CurveBox.setVisible(true);
        S.ConsoleView = 6;
        S.RunState = 1;
        prog->frmTime.TopperOn(4);
        S.LandingPending = -1;
        prog->systems.AscentCheck();
        S.PathPlotRunning = -1;
    }
    void seconds(int n) {
        for (int i = 0; i < n; ++i) prog->frmTime.masterTimer_Timer();
    }
    void screenshot(const std::string& name) {
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/" + name + ".png"));
        }
    }
    // Pixels of the plot on screen in the curve's colour.
    int onScreen(int qb) {
        const plat::Surface& shot = h.app().composite();
        const plat::Rect r = lm().CurveBox.desktopRectPx();
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += shot.get(x, y) == plat::qbColor(qb);
        return n;
    }
};

TEST_F(PlotOnScreen, TheCurvesGrowThroughTheDescentAndStop) {
    seconds(30);
    screenshot("lm-trajectory-plot-30s");
    const int reference30 = onScreen(3), flown30 = onScreen(2);
    EXPECT_GT(reference30, 0);
    EXPECT_GT(onScreen(6), 0);
    EXPECT_GT(flown30, 0);
    seconds(45);
    screenshot("lm-trajectory-plot-end");
    EXPECT_EQ(prog->S.PathPlotRunning, 0);
    EXPECT_GT(onScreen(3), reference30 * 2) << "the reference line runs across the plot";
    EXPECT_GT(onScreen(2), flown30);
}

} // namespace

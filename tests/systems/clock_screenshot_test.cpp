// The mission clock on the loaded CSM console, as the player sees it: each place of the read-out
// on screen carries the picture of its digit. With TAUREL_SCREENSHOT_DIR set, panel 1 is also
// written there as a PNG after the first tick and a minute later.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "tests/csm/console_fixture.h"

namespace {

struct ClockOnScreen : csm_test::ConsoleFixture {
    void SetUp() override {
        ConsoleFixture::SetUp();
        MissionState& S = prog->S;
        S.MissionPhase = 2;
        prog->frmLunar.load();
        prog->frmLunar.Picture1.setVisible(true);
        prog->frmLunar.Picture2.setVisible(false);
        prog->frmLunar.Picture3.setVisible(false);
        S.ConsoleView = 1;
        S.RunState = 1;
        prog->frmTime.TopperOn(3);
    }
    void tick(int n) {
        for (int i = 0; i < n; ++i) prog->frmTime.masterTimer_Timer();
    }
    void screenshot(const std::string& name) {
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/" + name + ".png"));
        }
    }
    // Whether place k of the clock, on screen, is the picture of `digit` pixel for pixel.
    bool placeShows(int k, int digit) {
        const plat::Surface& shot = h.app().composite();
        const plat::Rect at = prog->frmLunar.imgCSM1mc(k).desktopRectPx();
        const plat::Surface& want = *prog->frmTime.imgdnum(digit).Picture();
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                if (shot.get(at.x + x, at.y + y) != want.get(x, y)) return false;
        return true;
    }
};

TEST_F(ClockOnScreen, CountsDownOnPanelOne) {
    tick(1);
    screenshot("csm-panel-1-clock-000559");
    const std::array<int, 6> first{9, 5, 5, 0, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(placeShows(k, first[k])) << "place " << k;
    EXPECT_FALSE(placeShows(0, 0)) << "the digit pictures differ";

    tick(60);
    screenshot("csm-panel-1-clock-000459");
    const std::array<int, 6> minuteOn{9, 5, 4, 0, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(placeShows(k, minuteOn[k])) << "place " << k;
}

} // namespace

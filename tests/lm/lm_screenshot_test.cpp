// The LM console rendered headless, one panel at a time: the panel picture in front, the switch
// pictures where the layout puts them, every printed label left readable. With
// TAUREL_SCREENSHOT_DIR set, each panel is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "art/lm_labels.h"
#include "art/lm_layout.h"
#include "art/lm_panels.h"
#include "tests/lm/lm_console_fixture.h"
#include "tests/support/label_check.h"

namespace {

struct LmPanelView : lm_test::LmConsole {
    plat::PictureBox& panel(int p) {
        return p == 1 ? lm().Picture1 : p == 2 ? lm().picture2 : lm().Picture3;
    }

    // The console before the descent with panel `p` alone in front, lamps lit, composited.
    const plat::Surface& show(int p) {
        writeWindowViews();
        prog->S.MissionPhase = 5;
        prog->S.LMPanel1Lights[1] = prog->S.LMPanel2Lights[4] = 1;
        lm().load();
        for (int q = 1; q <= 3; ++q) panel(q).setVisible(q == p);
        lm().Show1(p == 1);
        lm().Show2(p == 2);
        lm().Show3(p == 3);
        lm().imgMAlarm.setVisible(true);
        lm().LeftWindow.setVisible(true);
        prog->frmTime.TopperOn(4);
        return h.app().composite();
    }
};

struct LmConsoleScreenshot : LmPanelView, ::testing::WithParamInterface<int> {};

TEST_P(LmConsoleScreenshot, ThePanelIsInFrontWithItsSwitchesAndLabels) {
    const int p = GetParam();
    const plat::Surface& shot = show(p);
    const plat::Surface picture = art::drawLmPanel(p);
    const plat::Rect at = panel(p).desktopRectPx();

    if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(h.screenshot(std::string(dir) + "/lm-panel-" + std::to_string(p) + ".png"));
    }

    EXPECT_GT(
        testing_support::expectLabelsShown(shot, picture, at, art::lmLabels(), art::lmLabelBox, p),
        5);

    const std::string bank = "imgLM" + std::to_string(p) + "bf";
    int switches = 0;
    for (const art::ControlPlace& place : art::lmLayout()) {
        if (place.name != bank) continue;
        const plat::Control* c = lm().findControl(bank, place.index);
        ASSERT_NE(c, nullptr);
        if (!c->Visible()) continue;
        const art::PixelRect r = art::toPixels(place);
        const plat::Pixel seen = shot.get(at.x + r.x + r.w / 2, at.y + r.y + r.h / 2);
        EXPECT_EQ(seen, csm_test::kOffColour) << bank << "(" << place.index << ")";
        ++switches;
    }
    EXPECT_GT(switches, 5);
}

INSTANTIATE_TEST_SUITE_P(Panels, LmConsoleScreenshot, ::testing::Values(1, 2, 3));

TEST_F(LmPanelView, ALitCautionLampShowsItsLegendAndAnUnlitOneItsSocket) {
    const plat::Surface& shot = show(2);
    const plat::Rect lit = lm().imgLM2w(4).desktopRectPx();
    const plat::Rect dark = lm().imgLM2w(5).desktopRectPx();
    EXPECT_EQ(shot.get(lit.x + 2, lit.y + 2), 0xFFFFB020u) << "lamp 4 lit in amber";
    EXPECT_NE(shot.get(dark.x + 2, dark.y + 2), 0xFFFFB020u) << "lamp 5 dark";
    int ink = 0;
    for (int y = 1; y < lit.h - 1; ++y)
        for (int x = 1; x < lit.w - 1; ++x) ink += shot.get(lit.x + x, lit.y + y) == 0xFF201000u;
    EXPECT_GT(ink, 3) << "the legend is printed on the lit lamp";
}

} // namespace

// The CSM console rendered headless, one panel at a time: the panel picture in front, the switch
// pictures where the layout puts them, and every printed label left readable. With
// TAUREL_SCREENSHOT_DIR set, each panel is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "art/csm_labels.h"
#include "art/csm_layout.h"
#include "art/csm_panels.h"
#include "tests/csm/console_fixture.h"
#include "tests/support/label_check.h"

namespace {

struct PanelView : csm_test::ConsoleFixture {
    plat::PictureBox& panel(int p) {
        frmLunarForm& f = prog->frmLunar;
        return p == 1 ? f.Picture1 : p == 2 ? f.Picture2 : f.Picture3;
    }

    // The console in flight with panel `p` alone in front, composited.
    const plat::Surface& show(int p) {
        prog->S.MissionPhase = 2;
        prog->frmLunar.load();
        for (int q = 1; q <= 3; ++q) panel(q).setVisible(q == p);
        prog->frmTime.TopperOn(3);
        return h.app().composite();
    }
};

struct ConsoleScreenshot : PanelView, ::testing::WithParamInterface<int> {};

TEST_P(ConsoleScreenshot, ThePanelIsInFrontWithItsSwitchesAndLabels) {
    const int p = GetParam();
    const plat::Surface& shot = show(p);
    const plat::Surface picture = art::drawCsmPanel(p);
    const plat::Rect at = panel(p).desktopRectPx();

    if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(h.screenshot(std::string(dir) + "/csm-panel-" + std::to_string(p) + ".png"));
    }

    // Every label printed on the panel is there and nothing covers it.
    EXPECT_GT(
        testing_support::expectLabelsShown(shot, picture, at, art::csmLabels(), art::labelBox, p),
        5);

    // Each switch of the panel that is shown sits where the layout puts it, with its picture.
    const std::string bank = "imgCSM" + std::to_string(p) + "bf";
    int switches = 0;
    for (const art::ControlPlace& place : art::csmLayout()) {
        if (place.name != bank) continue;
        const plat::Control* c = prog->frmLunar.findControl(bank, place.index);
        ASSERT_NE(c, nullptr);
        if (!c->Visible()) continue;
        const art::PixelRect r = art::toPixels(place);
        // The switches of the safety cover lie under it while it is closed.
        const art::PixelRect cover = art::toPixels(*art::findPlace("EmergencyCover"));
        if (p == 2 && r.inside(cover)) continue;
        const plat::Pixel seen = shot.get(at.x + r.x + r.w / 2, at.y + r.y + r.h / 2);
        EXPECT_TRUE(seen == csm_test::kOffColour || seen == csm_test::kOnColour)
            << bank << "(" << place.index << ")";
        ++switches;
    }
    EXPECT_GT(switches, 5);
}

INSTANTIATE_TEST_SUITE_P(Panels, ConsoleScreenshot, ::testing::Values(1, 2, 3));

TEST_F(PanelView, OnlyThePanelInFrontIsSeen) {
    const plat::Surface& shot = show(2);
    const plat::Rect at = panel(2).desktopRectPx();
    const plat::Surface two = art::drawCsmPanel(2);
    const plat::Surface three = art::drawCsmPanel(3);
    // A point on the panel face, clear of every control and label, where the two panels differ.
    int matchesTwo = 0, matchesThree = 0;
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7) {
            if (two.get(x, y) == three.get(x, y)) continue;
            const plat::Pixel seen = shot.get(at.x + x, at.y + y);
            matchesTwo += seen == two.get(x, y);
            matchesThree += seen == three.get(x, y);
        }
    EXPECT_GT(matchesTwo, 10 * (matchesThree + 1));
}

} // namespace

namespace {

TEST_F(PanelView, ALitLampShowsItsColourAndKeepsItsLegend) {
    const plat::Surface& dark = show(3);
    const plat::Rect lampAt = prog->frmLunar.imgCSM3w(5).desktopRectPx();
    const plat::Pixel before = dark.get(lampAt.x + 2, lampAt.y + 2);
    ASSERT_NE(prog->frmLunar.imgCSM3w(5).Picture(), nullptr);
    prog->frmLunar.imgCSM3w(5).setVisible(true);
    const plat::Surface& lit = h.app().composite();
    EXPECT_NE(lit.get(lampAt.x + 2, lampAt.y + 2), before);
    EXPECT_EQ(lit.get(lampAt.x + 2, lampAt.y + 2), 0xFFFFB020u);
    int ink = 0;
    for (int y = 1; y < lampAt.h - 1; ++y)
        for (int x = 1; x < lampAt.w - 1; ++x)
            ink += lit.get(lampAt.x + x, lampAt.y + y) == 0xFF201000u;
    EXPECT_GT(ink, 3) << "the legend is printed on the lit lamp";
}

} // namespace

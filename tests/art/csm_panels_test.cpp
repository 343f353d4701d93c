/*
 * Draws the panels and inspects the resulting pixels: their size, whether text shows up where the
 * label table puts it, and how dark the face and sockets are. Places come from the same layout and
 * label tables, so a drawing that strays from them fails here. The last test judges only whether
 * saving succeeds and leaves the look of the pictures to a person.
 */
#include "art/csm_panels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/csm_labels.h"
#include "platform/graphics/bmp.h"
#include "platform/graphics/text.h"

namespace {

// Adds the three colour bytes, giving 0 to 765, and ignores the top byte. Limits are written as 3
// * n, meaning an average of n for each colour.
int brightness(plat::Pixel p) {
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
}

// Light pixels in the box: label text is white on the dark face.
int lightPixels(const plat::Surface& s, const art::PixelRect& r) {
    int n = 0;
    // Points outside the surface are passed over, so a box that hangs over the edge counts only
    // its visible part.
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x)
            if (s.contains(x, y) && brightness(s.get(x, y)) > 3 * 180) ++n;
    return n;
}

} // namespace

TEST(CsmPanels, PanelsHaveThePictureBoxSizes) {
    const struct { int panel, w, h; } sizes[] = {{1, 640, 480}, {2, 640, 480}, {3, 642, 482}};
    for (const auto& c : sizes) {
        const plat::Surface s = art::drawCsmPanel(c.panel);
        EXPECT_EQ(s.width(), c.w) << c.panel;
        EXPECT_EQ(s.height(), c.h) << c.panel;
        // Twips of the panel boxes, 15 to a pixel.
        const art::ControlPlace* box = art::findPlace("Picture" + std::to_string(c.panel));
        ASSERT_NE(box, nullptr);
        // Ties the drawn size to the layout: 642 pixels must be 9630 twips, so changing one
        // without the other fails.
        EXPECT_EQ(box->width, c.w * 15);
        EXPECT_EQ(box->height, c.h * 15);
    }
    // Panel numbers outside 1 to 3 give an empty surface.
    EXPECT_TRUE(art::drawCsmPanel(0).empty());
    EXPECT_TRUE(art::drawCsmPanel(4).empty());
}

TEST(CsmPanels, EveryLabelIsPrintedInItsBox) {
    if (!plat::fontsAvailable()) GTEST_SKIP() << "no font to draw with";
    // Drawn once before the loop, as many labels share a panel. Panel 1 is at position 0, hence
    // the panel - 1 below.
    const plat::Surface panels[] = {art::drawCsmPanel(1), art::drawCsmPanel(2),
                                    art::drawCsmPanel(3)};
    for (const art::ControlLabel& l : art::csmLabels()) {
        const plat::Surface& s = panels[l.panel - 1];
        // Asking for more than ten light pixels keeps a few stray bright ones from passing as
        // text.
        EXPECT_GT(lightPixels(s, art::labelBox(l)), 10)
            << "no text beside " << l.control << "(" << l.index << ") \"" << l.text << "\"";
    }
}

TEST(CsmPanels, TheFaceIsDarkAndSwitchSocketsAreDarker) {
    const plat::Surface s = art::drawCsmPanel(2);
    // A spot of bare face at the edge, and the middle of a switch socket.
    const int bare = brightness(s.get(2, 240));
    EXPECT_LT(bare, 3 * 110);
    const art::ControlPlace* sw = art::findPlace("imgCSM2bf", 6);
    ASSERT_NE(sw, nullptr);
    const art::PixelRect r = art::toPixels(*sw);
    // Compared with the bare face rather than a fixed limit, so the whole panel may be recoloured
    // as long as sockets stay darker.
    EXPECT_LT(brightness(s.get(r.x + r.w / 2, r.y + r.h / 2)), bare);
}

TEST(CsmPanels, DrawingIsTheSameEveryTime) {
    // Compares whole pixel buffers from two separate drawings, so any variation between runs of
    // the drawing code, such as random texture, would fail.
    EXPECT_EQ(art::drawCsmPanel(3).pixels(), art::drawCsmPanel(3).pixels());
}

// With TAUREL_ART_OUT set, the panels and their layout views are written there to be looked at.
TEST(CsmPanels, WritesPicturesForLookingAt) {
    const char* out = std::getenv("TAUREL_ART_OUT");
    // An empty value counts as unset; otherwise the paths would begin at the root directory.
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "TAUREL_ART_OUT not set";
    for (int panel = 1; panel <= 3; ++panel) {
        const std::string base = std::string(out) + "/csm_panel" + std::to_string(panel);
        // A failed save fails the test, so a folder that cannot be written to does not go
        // unnoticed.
        EXPECT_TRUE(plat::savePngFile(art::drawCsmPanel(panel), base + ".png"));
        EXPECT_TRUE(plat::savePngFile(art::drawCsmPanelDebug(panel), base + "_layout.png"));
    }
}

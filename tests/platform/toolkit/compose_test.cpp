/*
 * Checks what ends up on the composited desktop, pixel by pixel, when forms, pictures, panels,
 * labels and gauges are drawn without a real screen. Most cases share one scene form, change a
 * control through its setters and then read the desktop, where a pixel's place is the sum of the
 * form's, the parent's and the control's offsets. The last part loads a bitmap through a mapped
 * drive letter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/graphics/bmp.h"
#include "platform/graphics/text.h"
#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

constexpr Pixel kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;
constexpr Pixel kBack = 0xFF101010u, kPanel = 0xFF202020u;

plat::Picture solid(int w, int h, Pixel p) {
    return std::make_shared<const Surface>(w, h, p);
}

class SceneForm : public Form {
public:
    explicit SceneForm(Application& app) : Form(app, "frmScene") {
        setScaleMode(kScalePixels);
        // The form's own place and size are in twips, 15 to the pixel, while its children use the
        // pixel scale set above. The form therefore covers 300 by 200 pixels from desktop point
        // (10, 20).
        Move(10 * 15, 20 * 15);
        setWidth(300 * 15);
        setHeight(200 * 15);
        setBackColor(kBack);
        // The 1 by 1 size is a placeholder: setting the picture grows the unstretched image to 32
        // by 32.
        Sprite.Move(5, 5, 1, 1);
        Sprite.setPicture(solid(32, 32, kRed));
        Panel.Move(100, 100, 50, 50);
        Panel.setScaleMode(kScalePixels);
        Panel.setBackColor(kPanel);
        Inner.Move(30, 30, 1, 1);
        Inner.setPicture(solid(40, 40, kGreen)); // reaches past the panel's edge
        Text.Move(200, 10, 90, 20);
        Text.setCaption("MMMM");
        Text.setBackStyle(kBackTransparent);
        Text.setForeColor(0xFFFFFFFFu);
        endDesign();
    }
    Image Sprite{*this, "Sprite"};
    // Members are built in declaration order, so Panel must stay above Inner, which takes it as
    // its parent.
    PictureBox Panel{*this, "Panel"};
    Image Inner{Panel, "Inner"};
    Label Text{*this, "Text"};
};

class ComposeTest : public ::testing::Test {
protected:
    ComposeTest() { form.Show(); }
    const Surface& desk() { return h.app().composite(); }
    // The harness must stay above the form: the form is built from its application and has to be
    // destroyed before it.
    Harness h;
    SceneForm form{h.app()};
};

TEST_F(ComposeTest, AnImageShowsItsPictureWhereItIsPlacedAtItsOwnSize) {
    EXPECT_EQ(form.Sprite.Width(), 32); // sized to the picture
    const Surface& d = desk();
    EXPECT_EQ(d.get(15, 25), kRed); // form (10,20) + image (5,5)
    // Offset 31 is the last column and row of the 32-pixel picture; offset 32 is already outside.
    EXPECT_EQ(d.get(15 + 31, 25 + 31), kRed);
    EXPECT_EQ(d.get(15 + 32, 25), kBack); // just right of it: the form
    EXPECT_EQ(d.get(5, 5), 0xFF000000u);  // outside every form: the bare desktop
}

TEST_F(ComposeTest, AChildOfAPictureBoxIsClippedToIt) {
    const Surface& d = desk();
    // Desktop position of the panel's corner: the form's (10, 20) plus the panel's (100, 100).
    const int px = 10 + 100, py = 20 + 100;
    EXPECT_EQ(d.get(px + 10, py + 10), kPanel);
    EXPECT_EQ(d.get(px + 30, py + 30), kGreen);
    // The green image spans 30 to 69 in panel coordinates, but the panel ends at 49, so this is
    // the last corner pixel that shows.
    EXPECT_EQ(d.get(px + 49, py + 49), kGreen);
    EXPECT_EQ(d.get(px + 50, py + 45), kBack); // the image goes on; the panel does not
    EXPECT_EQ(d.get(px + 45, py + 55), kBack);
}

TEST_F(ComposeTest, HiddenThingsAreNotDrawn) {
    form.Panel.setVisible(false);
    form.Sprite.setVisible(false);
    const Surface& d = desk();
    EXPECT_EQ(d.get(15, 25), kBack);
    // Desktop (140, 150) is where Inner's green corner was. Inner itself is still set visible;
    // hiding its parent is enough to remove it.
    EXPECT_EQ(d.get(10 + 130, 20 + 130), kBack);
    form.Hide();
    EXPECT_EQ(desk().get(15, 25), 0xFF000000u);
}

TEST_F(ComposeTest, ALabelsTextIsDrawnOverTheFormBehindIt) {
    if (!fontsAvailable()) GTEST_SKIP() << "no font on this machine";
    const Surface& d = desk();
    int lit = 0;
    // The label's box on the desktop: the form's (10, 20) plus the label's (200, 10), 90 wide and
    // 20 high, gives x 210 to 299 and y 30 to 49.
    for (int y = 30; y < 50; ++y)
        for (int x = 210; x < 300; ++x) lit += d.get(x, y) != kBack;
    // A loose lower bound, so the check does not depend on the exact glyph shapes of the font in
    // use.
    EXPECT_GT(lit, 20);
    for (int y = 30; y < 50; ++y)
        for (int x = 210; x < 300; ++x) {
            const Pixel p = d.get(x, y);
            if (p != kBack) {
                EXPECT_NE(p, 0u) << x << "," << y; // no holes to the desktop
            }
        }
}

TEST_F(ComposeTest, DrawingOnAPictureBoxPersistsAndClsResetsIt) {
    form.Panel.Line(0, 0, 49, 0, kBlue);
    // Panel point (10, 0) lies on the line just drawn and appears on the desktop at (120, 120).
    EXPECT_EQ(desk().get(10 + 100 + 10, 20 + 100), kBlue);
    EXPECT_EQ(form.Panel.Point(10, 0), kBlue);
    form.Panel.Cls();
    EXPECT_EQ(form.Panel.Point(10, 0), kPanel);
}

TEST_F(ComposeTest, AssigningAPictureResetsTheSurfaceAndAutoSizeFitsIt) {
    // This dot is drawn before the picture is set, so finding red at the same point afterwards
    // proves that the old drawing was dropped.
    form.Panel.PSet(1, 1, kBlue);
    form.Panel.setAutoSize(true);
    form.Panel.setPicture(solid(20, 10, kRed));
    EXPECT_EQ(form.Panel.Width(), 20);
    EXPECT_EQ(form.Panel.Height(), 10);
    EXPECT_EQ(form.Panel.Point(1, 1), kRed);
    EXPECT_EQ(form.Panel.surface().width(), 20);
}

TEST_F(ComposeTest, AStretchedImageFillsItsBox) {
    form.Sprite.setStretch(true);
    // With stretch on, the box given here holds and the 32 by 32 picture is scaled to 64 by 16, so
    // its last pixel is at desktop (78, 40).
    form.Sprite.Move(5, 5, 64, 16);
    const Surface& d = desk();
    EXPECT_EQ(d.get(15 + 63, 25 + 15), kRed);
    EXPECT_EQ(d.get(15 + 64, 25), kBack);
}

TEST(ComposeGauge, TheBarIsClampedAndDrawnToItsValue) {
    Harness h;
    Form f{h.app(), "f"};
    f.setScaleMode(kScalePixels);
    Gauge g{f, "g"};
    g.Move(0, 0, 100, 10);
    g.setForeColor(kBlue);
    g.setBackColor(kGreen);
    f.Show();
    g.setValue(150);
    EXPECT_EQ(g.Value(), 100);
    g.setValue(-4);
    EXPECT_EQ(g.Value(), 0);
    g.setValue(42.5); // half to even
    EXPECT_EQ(g.Value(), 42);
    const Surface& d = h.app().composite();
    // At value 42 of 100 on a 100-pixel bar, columns 0 to 41 are filled and column 42 is the first
    // in the back colour.
    EXPECT_EQ(d.get(41, 5), kBlue);
    EXPECT_EQ(d.get(42, 5), kGreen);
}

TEST(ComposeGauge, AFaceShowsOnlyWhereTheBarIsFilled) {
    Harness h;
    Form f{h.app(), "f"};
    f.setScaleMode(kScalePixels);
    Gauge g{f, "g"};
    g.Move(0, 0, 10, 100);
    g.setStyle(kGaugeVertical);
    g.setBackColor(kGreen);
    g.setPicture(std::make_shared<const Surface>(10, 100, kRed));
    f.Show();
    g.setValue(30);
    const Surface& d = h.app().composite();
    // A vertical bar fills from the bottom: 30 of 100 rows are rows 70 to 99, so row 69 still
    // shows the back colour.
    EXPECT_EQ(d.get(5, 69), kGreen);
    EXPECT_EQ(d.get(5, 70), kRed);
    EXPECT_EQ(d.get(5, 99), kRed);
}

TEST(LoadPicture, ResolvesThroughTheDriveMapAndCaches) {
    const auto dir = std::filesystem::temp_directory_path() / "tk-loadpicture";
    std::filesystem::create_directories(dir / "PANELS");
    // The names on disk are cased differently from both requests below, so the lookup has to
    // ignore case even on a file system that does not.
    ASSERT_TRUE(saveBmpFile(Surface(4, 3, kRed), (dir / "PANELS" / "On09.bmp").string()));
    Harness h;
    h.backend().drives().setDrive('D', dir.string());
    const plat::Picture a = h.app().loadPicture("d:\\panels\\ON09.BMP");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 4);
    // Compares pointers, not pixels: the second spelling must yield the very same cached picture.
    EXPECT_EQ(h.app().loadPicture("D:\\PANELS\\on09.bmp"), a);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace plat

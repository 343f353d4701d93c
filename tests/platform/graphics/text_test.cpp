/*
 * Checks text measuring and drawing by rendering into small surfaces and inspecting their pixels,
 * so no reference images are needed. Tests on the fixture need an installed font and are skipped
 * without one; the others run on every machine. The font folder comes from an environment variable
 * and the font state is cached across the process, so each change of the variable is followed by a
 * cache reset, and tests that set it unset it again before they end.
 */
#include "platform/graphics/text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx_test_util.h"

using namespace plat;
using namespace gfxtest;

namespace {

constexpr Pixel kBlack = 0xFF000000u;

// The variable is cleared before the reset so that the next lookup starts from the default folder,
// whatever an earlier test set. A skip in SetUp also keeps the test body from running.
class Text : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("TAUREL_FONT_DIR");
        resetTextCache();
        if (!fontsAvailable()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
};

} // namespace

// A point is 1/72 inch, so pixels are points * 96 / 72: 8.25 gives 11 and 13.5 gives 18. Results
// are held between 1 and 400, which covers zero, negative and huge sizes.
TEST(TextSizes, PointsMapToPixelsAt96Dpi) {
    EXPECT_EQ(fontPixelSize({8.25, false}), 11);
    EXPECT_EQ(fontPixelSize({13.5, false}), 18);
    EXPECT_EQ(fontPixelSize({9.75, true}), 13);
    EXPECT_EQ(fontPixelSize({12, false}), 16);
    EXPECT_EQ(fontPixelSize({24, false}), 32);
    EXPECT_EQ(fontPixelSize({1.125, false}), 2); // 1.5 px: half to even
    EXPECT_EQ(fontPixelSize({1.875, false}), 2); // 2.5 px: half to even
    EXPECT_EQ(fontPixelSize({0, false}), 1);
    EXPECT_EQ(fontPixelSize({-5, false}), 1);
    EXPECT_EQ(fontPixelSize({1e9, false}), 400);
}

TEST_F(Text, DrawsInsideTheMeasuredBoxOnly) {
    const FontSpec font{8.25, false};
    const std::string line = "Hello, Taurel 9 gjpq";
    const int w = textWidth(line, font), h = lineHeight(font);
    ASSERT_GT(w, 0);
    ASSERT_GE(h, 11);
    ASSERT_LE(h, 16);
    Surface s(200, 40, kBlack);
    const int x = 7, y = 9;
    const Pixel green = 0xFF00FF00u;
    drawText(s, x, y, line, font, green);
    int full = 0, touched = 0;
    for (int py = 0; py < s.height(); ++py)
        for (int px = 0; px < s.width(); ++px) {
            const Pixel p = s.get(px, py);
            if (p == kBlack) continue;
            ++touched;
            // The box is half open: column x + w and row y + h must already be untouched.
            ASSERT_TRUE(px >= x && px < x + w && py >= y && py < y + h) << px << "," << py;
            ASSERT_EQ(p & 0xFFFF00FFu, 0xFF000000u); // only green, blended over black
            if (p == green) ++full;
        }
    EXPECT_GT(touched, 40);
    EXPECT_GT(full, 20); // hinted stems are solid: crisp, not a grey smear
}

TEST_F(Text, WidthGrowsWithTheStringAndTheSize) {
    const FontSpec font;
    EXPECT_EQ(textWidth("", font), 0);
    EXPECT_LT(textWidth("A", font), textWidth("AB", font));
    EXPECT_LT(textWidth("AB", font), textWidth("ABC", font));
    EXPECT_LT(textWidth("iii", font), textWidth("WWW", font));
    EXPECT_LT(textWidth("Thrust", font), textWidth("Thrust", FontSpec{13.5, false}));
    EXPECT_LE(textWidth("Thrust", font), textWidth("Thrust", FontSpec{8.25, true}));
    EXPECT_LT(lineHeight(font), lineHeight(FontSpec{24, false}));
    EXPECT_EQ(textWidth("A\rB\n", font), textWidth("AB", font)); // control characters dropped
    // The literal is split because a hex escape takes in every hex digit that follows it, and the
    // "e" would be read as part of \x9F.
    EXPECT_GT(textWidth("Gr\xC3\xBC\xC3\x9F"
                        "e",
                        font),
              0); // UTF-8
}

TEST_F(Text, BlendsOverTheBackgroundAndClips) {
    const FontSpec font{12, true};
    Surface s(30, 12, 0xFF0000FFu);
    drawText(s, -5, -4, "WIDE LABEL", font, 0xFFFF0000u); // hangs over every edge
    bool red = false;
    // Neither red nor blue has any green, so a blend of the two must keep green at 0 and alpha at
    // 0xFF.
    for (Pixel p : s.pixels()) {
        EXPECT_EQ(p >> 24, 0xFFu);
        EXPECT_EQ(p & 0x0000FF00u, 0u);
        if (p == 0xFFFF0000u) red = true;
    }
    EXPECT_TRUE(red);
    Surface none(4, 4);
    drawText(none, 1000, 1000, "X", font, 0xFFFFFFFFu);
    drawText(none, -1000, -1000, "X", font, 0xFFFFFFFFu);
    // The extreme coordinates would overflow an int if glyph offsets were simply added to them.
    drawText(none, INT32_MIN, INT32_MAX, "X", font, 0xFFFFFFFFu);
    for (Pixel p : none.pixels()) EXPECT_EQ(p, kBlack);
    Surface empty;
    drawText(empty, 0, 0, "X", font, 0xFFFFFFFFu);
}

TEST_F(Text, SameStringTwiceDrawsTheSamePixels) {
    Surface a(100, 20), b(100, 20);
    drawText(a, 3, 2, "ALT 12345", FontSpec{}, 0xFFFFFF00u);
    drawText(b, 3, 2, "ALT 12345", FontSpec{}, 0xFFFFFF00u);
    EXPECT_EQ(a.pixels(), b.pixels());
}

// Uses no fixture, since it must run without fonts too. The checks are non-fatal, so the cleanup
// at the end is reached even when one fails.
TEST(TextNoFont, NothingDrawnAndWidthsZero) {
    TempDir dir("nofont");
    setenv("TAUREL_FONT_DIR", dir.path().c_str(), 1);
    resetTextCache();
    EXPECT_FALSE(fontsAvailable());
    EXPECT_EQ(textWidth("Hello", FontSpec{}), 0);
    EXPECT_EQ(lineHeight(FontSpec{}), 0);
    Surface s(50, 20);
    drawText(s, 0, 0, "Hello", FontSpec{}, 0xFFFFFFFFu);
    for (Pixel p : s.pixels()) EXPECT_EQ(p, kBlack);
    unsetenv("TAUREL_FONT_DIR");
    resetTextCache();
}

TEST(TextFontDir, EnvironmentNamesTheFolder) {
    const char* system = "/usr/share/fonts/truetype/dejavu";
    setenv("TAUREL_FONT_DIR", system, 1);
    resetTextCache();
    const bool found = fontsAvailable();
    unsetenv("TAUREL_FONT_DIR");
    resetTextCache();
    EXPECT_EQ(found, fontsAvailable());
}

/*
 * Checks the pictures that the program draws for itself: digits, attitude ball frames, gradients,
 * small capsules and lamps. Each test draws a whole store or lamp afresh, asserts the number of
 * cells before indexing them, and then measures pixels, so no stored reference images are needed.
 * Brightness and colour are judged through the red and green channels, and two pictures count as
 * alike only when size and every pixel agree. One further test lays the pictures out on sheets and
 * saves them, but only when an output directory is named in the environment.
 */
#include "art/picture_stores.h"

#include "art/csm_lamps.h"
#include "art/csm_layout.h"
#include "platform/graphics/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/graphics/blit.h"
#include "platform/graphics/bmp.h"

namespace {

// Green sits in bits 8 to 15 and red in bits 16 to 23, so 0xFF606060 gives 96 for both.
int green(plat::Pixel p) {
    return (p >> 8) & 0xFF;
}
int red(plat::Pixel p) {
    return (p >> 16) & 0xFF;
}

// A pixel counts as lit when its green is above 180, so a dim or dark pixel adds nothing to the
// count.
int litPixels(const plat::Surface& s) {
    int n = 0;
    for (plat::Pixel p : s.pixels())
        if (green(p) > 180) ++n;
    return n;
}

// The sizes are compared as well because the pixel list alone has no shape: a 13 by 22 and a 22 by
// 13 picture hold equally many pixels.
bool samePicture(const plat::Surface& a, const plat::Surface& b) {
    return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

// Lays pictures side by side on a grey sheet.
plat::Surface sheet(const std::vector<plat::Surface>& pictures, int gap) {
    // The width starts with one gap and adds a gap after each picture. Two digits 13 wide with a
    // gap of 4 give 4 + 17 + 17 = 38, and a height of 22 gives 30.
    int w = gap, h = 0;
    for (const auto& p : pictures) w += p.width() + gap, h = std::max(h, p.height());
    plat::Surface s(w, h + 2 * gap, 0xFF606060);
    int x = gap;
    for (const auto& p : pictures) {
        // All pictures share the same top edge, so shorter ones leave grey below them.
        plat::bitBlt(s, x, gap, p.width(), p.height(), p, 0, 0, plat::Rop::Copy);
        x += p.width() + gap;
    }
    return s;
}

} // namespace

TEST(DigitStore, ElevenCellsWithTheNarrowColonLast) {
    const auto store = art::drawDigitStore();
    ASSERT_EQ(store.size(), 11u);
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(store[d].width(), 13) << d;
        EXPECT_EQ(store[d].height(), 22) << d;
    }
    EXPECT_EQ(store[10].width(), 4);
    EXPECT_EQ(store[10].height(), 22);
    EXPECT_GT(litPixels(store[10]), 0);
}

TEST(DigitStore, EachDigitLightsItsSevenSegmentCount) {
    // Segments lit by 0..9 on a seven-segment figure; every segment lights the same area.
    const int segments[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    const auto store = art::drawDigitStore();
    // The digit 1 lights two segments, so half its lit pixels is the area of one. If that were 20
    // pixels, an 8 would need exactly 140. An odd count for the 1 would be rounded down here and
    // fail below at d = 1.
    const int perSegment = litPixels(store[1]) / 2;
    ASSERT_GT(perSegment, 0);
    for (int d = 0; d < 10; ++d) EXPECT_EQ(litPixels(store[d]), segments[d] * perSegment) << d;
}

TEST(DigitStore, NoTwoDigitsLookAlike) {
    // The colon takes part as cell 10; its width of 4 already sets it apart from the digits.
    const auto store = art::drawDigitStore();
    for (int a = 0; a < 11; ++a)
        for (int b = a + 1; b < 11; ++b)
            EXPECT_FALSE(samePicture(store[a], store[b])) << a << " and " << b;
}

TEST(GimbleFrames, TwelveRoundFramesThatTurn) {
    const auto frames = art::drawGimbleFrames();
    ASSERT_EQ(frames.size(), 12u);
    for (size_t f = 0; f < frames.size(); ++f) {
        EXPECT_EQ(frames[f].width(), 64);
        EXPECT_EQ(frames[f].height(), 64);
        // The mask drops the alpha byte, so the corner must be black whatever its opacity.
        EXPECT_EQ(frames[f].get(1, 1) & 0xFFFFFF, 0u) << "corner outside the ball " << f;
        // The remainder wraps the last frame round to the first, so the step from 11 to 0 must
        // also show a change.
        EXPECT_FALSE(samePicture(frames[f], frames[(f + 1) % 12])) << f;
    }
}

TEST(Gradients, NineDistinctFacesThatChangeFromFullToEmpty) {
    const auto faces = art::drawGradients();
    ASSERT_EQ(faces.size(), 9u);
    for (size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i].width(), 24);
        EXPECT_EQ(faces[i].height(), 72);
        // Compares two points of the middle column, one near the top and one near the bottom of
        // the 72 rows.
        EXPECT_NE(faces[i].get(12, 2), faces[i].get(12, 69)) << i;
        for (size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_FALSE(samePicture(faces[i], faces[j])) << i << "/" << j;
    }
}

TEST(CsmBaby, TenCapsulesPitchedAsTheAttitudeTableImplies) {
    const auto baby = art::drawCsmBaby();
    ASSERT_EQ(baby.size(), 10u);
    // Starts below zero so that the first pitch, 0, passes the strictly rising check.
    double last = -1;
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(baby[k].width(), 32);
        EXPECT_EQ(baby[k].height(), 32);
        const double pitch = art::capsulePitchDegrees(k);
        EXPECT_GT(pitch, last) << k;
        last = pitch;
        // The heat shield (the reddish-brown base) sits below the centre when upright, and turns
        // with the capsule.
        double sx = 0, sy = 0;
        int n = 0;
        // Averages the positions of the shield's pixels relative to the centre of the cell at
        // 16,16. The added 0.5 measures from the middle of each pixel, which keeps the average
        // free of a half-pixel shift.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const plat::Pixel p = baby[k].get(x, y);
                // Red must be above 100 and lead green by more than 30, which leaves out grey and
                // white parts however bright they are.
                if (red(p) > 100 && red(p) > green(p) + 30)
                    sx += x + 0.5 - 16, sy += y + 0.5 - 16, ++n;
            }
        ASSERT_GT(n, 0) << k;
        // y grows downwards, so a shield straight below the centre gives atan2(0, positive) = 0
        // degrees, and one straight to the left gives 90. The margin of 8 degrees allows for
        // measuring a slope on so few pixels.
        const double seen = std::atan2(-sx / n, sy / n) * 180.0 / 3.14159265358979;
        EXPECT_NEAR(seen, pitch, 8.0) << "cell " << k;
    }
    EXPECT_DOUBLE_EQ(art::capsulePitchDegrees(0), 0.0);
    EXPECT_NEAR(art::capsulePitchDegrees(4), 60.0, 1e-9); // offset 50 halves the circle's height
}

TEST(PictureStores, WritesSheetsForLookingAt) {
    const char* out = std::getenv("TAUREL_ART_OUT");
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "TAUREL_ART_OUT not set";
    const std::string dir(out);
    EXPECT_TRUE(plat::savePngFile(sheet(art::drawDigitStore(), 4), dir + "/imgdnum.png"));
    EXPECT_TRUE(plat::savePngFile(sheet(art::drawGimbleFrames(), 4), dir + "/gimble.png"));
    EXPECT_TRUE(plat::savePngFile(sheet(art::drawGradients(), 4), dir + "/gradients.png"));
    EXPECT_TRUE(plat::savePngFile(sheet(art::drawCsmBaby(), 4), dir + "/csmbaby.png"));
    // The lamps differ in size, and the sheet takes the height of the tallest.
    std::vector<plat::Surface> lamps;
    for (int i = 0; i < 20; ++i) lamps.push_back(art::drawCsmLamp("imgCSM2w", i));
    for (const char* c : {"imgMAlarm", "imgCSM3Aos", "imgEngine1", "imgEngineFail",
                          "imgStageIgnition", "yellowDot"})
        lamps.push_back(art::drawCsmLamp(c));
    lamps.push_back(art::drawCsmLamp("imgCSM3w", 11));
    EXPECT_TRUE(plat::savePngFile(sheet(lamps, 4), dir + "/lamps.png"));
}

TEST(CsmLamps, EachLampHasALitPictureOfItsControlsSize) {
    // A control without an index is entered as -1 to -1, so the inclusive loop below runs exactly
    // once and passes -1 on to both lookups.
    const struct {
        const char* control;
        int first, last;
    } lamps[] = {{"imgCSM2w", 0, 19},       {"imgCSM3w", 0, 11},          {"imgMAlarm", -1, -1},
                 {"imgCSM3Aos", -1, -1},    {"imgEngine1", -1, -1},       {"imgEngine5", -1, -1},
                 {"imgEngineFail", -1, -1}, {"imgStageIgnition", -1, -1}, {"yellowDot", -1, -1}};
    for (const auto& l : lamps) {
        for (int i = l.first; i <= l.last; ++i) {
            const plat::Surface s = art::drawCsmLamp(l.control, i);
            const art::ControlPlace* p = art::findPlace(l.control, i);
            ASSERT_NE(p, nullptr) << l.control << i;
            const art::PixelRect r = art::toPixels(*p);
            EXPECT_EQ(s.width(), r.w) << l.control << i;
            EXPECT_EQ(s.height(), r.h) << l.control << i;
            // Lit: mostly bright inside the rim (the legend is dark on the glow).
            int bright = 0;
            // The loops start at 1 and stop one short, leaving out the outermost ring of pixels,
            // which is the rim.
            for (int y = 1; y < s.height() - 1; ++y)
                for (int x = 1; x < s.width() - 1; ++x)
                    bright += red(s.get(x, y)) + green(s.get(x, y)) > 200;
            // Multiplying by 3 asks for more than a third of the inner area without dividing. A
            // lamp of 20 by 12 has 18 * 10 = 180 inner pixels, so at least 61 must be bright.
            EXPECT_GT(3 * bright, (s.width() - 2) * (s.height() - 2)) << l.control << i;
        }
    }
    EXPECT_TRUE(art::drawCsmLamp("imgCSM2bf", 3).empty()) << "a switch is not a lamp";
    EXPECT_TRUE(art::drawCsmLamp("imgCSM2w", 20).empty()) << "panel 2 has lamps 0..19";
}

TEST(CsmLamps, CautionLampsAreToldApartByTheirLegends) {
    if (!plat::fontsAvailable()) GTEST_SKIP() << "no font to draw with";
    // Compares each pair once; with pictures of equal size, only a difference in the drawing can
    // tell them apart.
    for (int a = 0; a < 20; ++a)
        for (int b = a + 1; b < 20; ++b)
            EXPECT_FALSE(
                samePicture(art::drawCsmLamp("imgCSM2w", a), art::drawCsmLamp("imgCSM2w", b)))
                << a << "/" << b;
}

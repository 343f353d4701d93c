/*
 * Draws shapes on small surfaces and checks exactly which pixels changed. Most tests collect the
 * pixels that differ from the background into a set, then compare it with a listed set, a
 * geometric rule or a count. Others draw the same shape twice, shifted, transposed, with swapped
 * corners or in the background colour, and require the two results to agree. The shared rules are
 * that lines leave out their end pixel, coordinates round half to even, and drawing outside the
 * surface is clipped.
 */
#include "platform/graphics/draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "gfx_test_util.h"

using namespace plat;
using namespace gfxtest;

namespace {

constexpr Pixel kBlack = 0xFF000000u, kRed = 0xFFFF0000u, kWhite = 0xFFFFFFFFu;

// Collects the positions whose pixel differs from background. A pixel painted in the background
// colour does not show up, which is how the erase checks get an empty set.
std::set<std::pair<int, int>> drawn(const Surface& s, Pixel background = kBlack) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.get(x, y) != background) out.insert({x, y});
    return out;
}

} // namespace

TEST(QbColor, StandardTable) {
    // These values are laid out as 0xBBGGRR, the reverse of Pixel, so entry 1, 0x800000, is blue
    // and becomes 0xFF000080.
    const int32_t vb[16] = {0x0,      0x800000, 0x8000, 0x808000, 0x80, 0x800080, 0x8080, 0xC0C0C0,
                            0x808080, 0xFF0000, 0xFF00, 0xFFFF00, 0xFF, 0xFF00FF, 0xFFFF, 0xFFFFFF};
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(qbColor(n), fromVbColor(vb[n])) << n;
        EXPECT_EQ(toVbColor(qbColor(n)), vb[n]) << n;
    }
    EXPECT_EQ(qbColor(1), 0xFF000080u);  // blue
    EXPECT_EQ(qbColor(2), 0xFF008000u);  // green (0, 128, 0)
    EXPECT_EQ(qbColor(12), 0xFFFF0000u); // light red (255, 0, 0)
    EXPECT_EQ(qbColor(14), 0xFFFFFF00u); // light yellow (255, 255, 0)
    EXPECT_EQ(qbColor(6), 0xFF808000u);  // (128, 128, 0)
    EXPECT_EQ(qbColor(3), 0xFF008080u);  // (0, 128, 128)
    // Numbers outside 0..15 give black rather than reading beyond the table.
    for (int n : {-1, 16, 1000, std::numeric_limits<int>::min()})
        EXPECT_EQ(qbColor(n), kBlack) << n;
}

TEST(Line, EndPixelIsNotDrawn) {
    Surface s(10, 10);
    drawLine(s, 1, 2, 6, 2, kRed);
    std::set<std::pair<int, int>> want;
    for (int x = 1; x <= 5; ++x) want.insert({x, 2});
    EXPECT_EQ(drawn(s), want);

    Surface v(10, 10);
    drawLine(v, 3, 8, 3, 4, kRed); // upward: 8, 7, 6, 5
    want.clear();
    for (int y = 5; y <= 8; ++y) want.insert({3, y});
    EXPECT_EQ(drawn(v), want);

    Surface d(10, 10);
    drawLine(d, 0, 0, 4, 4, kRed);
    want = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(drawn(d), want);

    Surface p(10, 10);
    drawLine(p, 4, 4, 4, 4, kRed); // both ends on one pixel: nothing (LineTo)
    EXPECT_TRUE(drawn(p).empty());
}

TEST(Line, EndsAreRoundedHalfToEven) {
    Surface s(10, 3);
    // 2.5 rounds to 2 and 6.5 to 6. Rounding halves up would start at 3 and end at 7, drawing 3..6
    // instead.
    drawLine(s, 2.5, 1, 6.5, 1, kRed); // 2 .. 6, end excluded
    std::set<std::pair<int, int>> want = {{2, 1}, {3, 1}, {4, 1}, {5, 1}};
    EXPECT_EQ(drawn(s), want);
    Surface t(10, 3);
    // 3.5 and 5.5 round up to 4 and 6, 0.5 down to 0 and 1.5 up to 2, which makes an exact
    // diagonal of two pixels.
    drawLine(t, 3.5, 0.5, 5.5, 1.5, kRed); // (4, 0) .. (6, 2)
    want = {{4, 0}, {5, 1}};
    EXPECT_EQ(drawn(t), want);
}

TEST(Line, IsAConnectedBresenhamLine) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(0, 40);
    for (int n = 0; n < 500; ++n) {
        const int x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
        // Coordinates run from 0 to 40, so a 41 x 41 surface clips nothing and the pixel count can
        // be exact.
        Surface s(41, 41);
        drawLine(s, x0, y0, x1, y1, kRed);
        const int dx = x1 - x0, dy = y1 - y0;
        // One pixel per step along the longer axis, with the end left out, makes the count equal
        // to the larger of the two distances. For (0, 0) to (4, 2) that is 4.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const auto got = drawn(s);
        ASSERT_EQ(got.size(), static_cast<size_t>(steps))
            << x0 << "," << y0 << " " << x1 << "," << y1;
        if (steps == 0) continue;
        EXPECT_TRUE(got.count({x0, y0}));
        EXPECT_FALSE(got.count({x1, y1}));
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        for (auto [px, py] : got) {
            // One pixel per major step, the minor coordinate within half a pixel of the line.
            const int k = xMajor ? std::abs(px - x0) : std::abs(py - y0);
            ASSERT_LT(k, steps);
            const double t = static_cast<double>(k) / steps;
            const double ideal = xMajor ? y0 + t * dy : x0 + t * dx;
            // From (0, 0) to (4, 2) the ideal y at x 1 is 0.5, so both 0 and 1 are accepted. The
            // small addition absorbs rounding in the division.
            ASSERT_LE(std::fabs((xMajor ? py : px) - ideal), 0.5 + 1e-9);
        }
    }
}

TEST(Line, ClippedLineIsTheVisiblePartOfTheWholeLine) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> coord(-30, 60);
    for (int n = 0; n < 400; ++n) {
        const int x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
        for (int width : {1, 2, 4}) {
            Surface small(31, 23), big(200, 200);
            drawLine(small, x0, y0, x1, y1, kRed, width);
            // Shifting by 80 puts ends from -30..60 at 50..140, well inside 200 x 200, so big
            // holds the unclipped line. Computing a new slope from clipped ends would shift pixels
            // in small and fail here.
            drawLine(big, x0 + 80, y0 + 80, x1 + 80, y1 + 80, kRed, width);
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 31; ++x)
                    ASSERT_EQ(small.get(x, y), big.get(x + 80, y + 80))
                        << x0 << "," << y0 << " " << x1 << "," << y1 << " w" << width;
        }
    }
}

TEST(Line, DrawThenEraseRestoresTheSurface) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> coord(-20, 80);
    for (int width : {1, 2, 3, 5}) {
        Surface s(60, 50, kBlack);
        const Surface before = s;
        struct L {
            double a, b, c, d;
        };
        std::vector<L> lines;
        for (int n = 0; n < 40; ++n)
            lines.push_back({coord(rng), coord(rng), coord(rng), coord(rng)});
        // l must be a reference: the colour comes from its position in the vector, found by
        // subtracting pointers. The result is 1..15, so black, colour 0, is never used and each
        // line can show.
        for (const L& l : lines)
            drawLine(s, l.a, l.b, l.c, l.d, qbColor(1 + (&l - lines.data()) % 15), width);
        EXPECT_NE(s.pixels(), before.pixels());
        // Erasing repeats the same ends and width in black. It clears the surface only if both
        // passes touch the same pixels, clipped parts included.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            drawLine(s, it->a, it->b, it->c, it->d, kBlack, width);
        EXPECT_EQ(s.pixels(), before.pixels()) << width;

        // One line over a picture: draw and erase (draw in black) hit the same pixel set.
        Surface p1 = pattern(60, 50), p2 = pattern(60, 50);
        drawLine(p1, 3.5, 47.2, 55.5, 2.5, kWhite, width);
        drawLine(p2, 3.5, 47.2, 55.5, 2.5, kBlack, width);
        const Surface base = pattern(60, 50);
        for (size_t i = 0; i < base.pixels().size(); ++i)
            ASSERT_EQ(p1.pixels()[i] != base.pixels()[i], p2.pixels()[i] != base.pixels()[i]);
    }
}

TEST(Line, ClipsAndSurvivesHugeOrBadCoordinates) {
    Surface s(20, 10);
    // The line is 2e9 pixels long, yet the 20 visible ones must come out complete.
    drawLine(s, -1e9, 5, 1e9, 5, kRed);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(s.get(x, 5), kRed);
    EXPECT_EQ(drawn(s).size(), 20u);
    Surface t(20, 10);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    drawLine(t, nan, 0, 5, 5, kRed);
    drawLine(t, 0, 0, inf, 5, kRed);
    drawLine(t, 0, 0, 5, 5, kRed, 0); // width 0 is width 1
    // All 5 pixels come from the width 0 line, (0, 0) to (4, 4); the calls with NaN or infinity
    // must add none.
    EXPECT_EQ(drawn(t).size(), 5u);
    // The calls from here on have no check on their result: they only have to return.
    drawLine(t, -1e300, -1e300, 1e300, 1e300, kRed, 7);
    setPixel(t, nan, 3, kRed, 3);
    drawCircle(t, 5, 5, inf, kRed);
    drawBox(t, nan, 0, 3, 3, kRed, true);
}

TEST(Line, WidePenCoversItsWidth) {
    Surface s(30, 20);
    drawLine(s, 5, 10, 25, 10, kRed, 3);
    // Columns 6..24 keep clear of the ends, where the round caps do not have the full width.
    for (int x = 6; x <= 24; ++x)
        for (int y = 0; y < 20; ++y)
            EXPECT_EQ(s.get(x, y) == kRed, y >= 9 && y <= 11) << x << "," << y;
    Surface t(30, 20);
    // An even width has no middle row. The extra one falls below the line, so width 2 covers y 10
    // and 11.
    drawLine(t, 5, 10, 25, 10, kRed, 2);
    for (int x = 6; x <= 24; ++x)
        for (int y = 0; y < 20; ++y)
            EXPECT_EQ(t.get(x, y) == kRed, y == 10 || y == 11) << x << "," << y;
    // Round caps reach past both ends by the pen's radius.
    EXPECT_EQ(s.get(4, 10), kRed);
    EXPECT_EQ(s.get(26, 10), kRed);
    EXPECT_EQ(s.get(27, 10), kBlack);
    // A vertical wide line is the transpose of a horizontal one.
    Surface h(40, 40), v(40, 40);
    drawLine(h, 4, 17, 33, 17, kRed, 5);
    drawLine(v, 17, 4, 17, 33, kRed, 5);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(h.get(x, y), v.get(y, x));
}

TEST(PSet, DotsOfTheGivenDiameter) {
    // Up to 3 the dot is a full square. From 4 on the four corners are missing: 16 - 4 = 12 and 25
    // - 4 = 21.
    for (auto [width, count] : {std::pair{1, 1u}, {2, 4u}, {3, 9u}, {4, 12u}, {5, 21u}}) {
        Surface s(20, 20);
        setPixel(s, 10, 10, kRed, width);
        const auto got = drawn(s);
        EXPECT_EQ(got.size(), count) << width;
        EXPECT_TRUE(got.count({10, 10}));
    }
    Surface s(5, 5);
    setPixel(s, 2.5, 3.5, kRed); // (2, 4)
    EXPECT_EQ(s.get(2, 4), kRed);
    // x -1 and x 5 are the first columns outside on either side, so the count below must stay at
    // 1.
    setPixel(s, -1, 2, kRed);
    setPixel(s, 5, 2, kRed);
    EXPECT_EQ(drawn(s).size(), 1u);
}

TEST(GetPixel, InsideAndOutside) {
    Surface s = pattern(3, 3);
    EXPECT_EQ(getPixel(s, 1, 2), s.get(1, 2));
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {INT32_MIN, INT32_MAX}})
        EXPECT_EQ(getPixel(s, x, y), kInvalidPixel);
    // The value is the same as opaque white, so a caller cannot tell a white pixel from a position
    // outside by the result alone.
    EXPECT_EQ(kInvalidPixel, 0xFFFFFFFFu);
}

TEST(Box, OutlineAndFillIncludeBothCorners) {
    Surface s(10, 10);
    drawBox(s, 6, 7, 2, 3, kRed, false); // corners in any order
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Both corners belong to the box, so 2..6 by 3..7 is 5 x 5: 25 pixels when filled and
            // 16 for the outline.
            const bool inBox = x >= 2 && x <= 6 && y >= 3 && y <= 7;
            const bool edge = inBox && (x == 2 || x == 6 || y == 3 || y == 7);
            EXPECT_EQ(s.get(x, y) == kRed, edge) << x << "," << y;
        }
    Surface f(10, 10);
    drawBox(f, 2, 3, 6, 7, kRed, true);
    EXPECT_EQ(drawn(f).size(), 25u);
    Surface g(10, 10);
    drawBox(g, -5, -5, 50, 50, kRed, true);
    EXPECT_EQ(drawn(g).size(), 100u);
    Surface w(20, 20);
    drawBox(w, 5, 5, 14, 14, kRed, false, 3); // centred pen: 4..15 outside, 7..12 hole
    EXPECT_EQ(w.get(4, 10), kRed);
    EXPECT_EQ(w.get(6, 10), kRed);
    EXPECT_EQ(w.get(7, 10), kBlack);
    EXPECT_EQ(w.get(3, 10), kBlack);
}

TEST(Ellipse, StaysInsideItsBoxAndTouchesEverySide) {
    // Heights go 1 to 6 and then 11, 16 and 21. With 24 widths and 4 pens that is 864 ellipses,
    // including pens thicker than the box, which still must not leave it.
    for (int w = 1; w <= 24; ++w)
        for (int h = 1; h <= 24; h += (h < 6 ? 1 : 5))
            for (int pen : {1, 2, 3, 5}) {
                Surface s(40, 40);
                const int l = 7, t = 9;
                drawEllipse(s, l, t, l + w, t + h, kRed, pen);
                // These starting values lie outside the 40 x 40 surface, so an ellipse that drew
                // nothing fails the four checks below.
                int minX = 99, maxX = -1, minY = 99, maxY = -1;
                for (auto [x, y] : drawn(s)) {
                    ASSERT_TRUE(x >= l && x < l + w && y >= t && y < t + h)
                        << w << "x" << h << " pen " << pen << " at " << x << "," << y;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
                EXPECT_EQ(minX, l);
                // The right and bottom sides of the rectangle are exclusive, so the last column is
                // l + w - 1.
                EXPECT_EQ(maxX, l + w - 1);
                EXPECT_EQ(minY, t);
                EXPECT_EQ(maxY, t + h - 1);
                // Symmetric about both axes of the box.
                for (auto [x, y] : drawn(s)) {
                    // Mirroring swaps the first and last columns: with l 7 and w 4, x 7 maps to 14
                    // + 4 - 1 - 7 = 10.
                    ASSERT_EQ(s.get(2 * l + w - 1 - x, y), kRed);
                    ASSERT_EQ(s.get(x, 2 * t + h - 1 - y), kRed);
                }
            }
}

TEST(Ellipse, OutlineOnlyConnectedAndNormalised) {
    Surface a(250, 220), b(250, 220);
    drawEllipse(a, 35, 5, 235, 205, kRed, 1);
    drawEllipse(b, 235, 205, 35, 5, kRed, 1);
    EXPECT_EQ(a.pixels(), b.pixels());
    // (135, 105) is the middle of the box, halfway between 35 and 235 and between 5 and 205.
    EXPECT_EQ(a.get(135, 105), kBlack); // no fill
    const auto px = drawn(a);
    for (auto [x, y] : px) {
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && px.count({x + dx, y + dy})) ++neighbours;
        ASSERT_GE(neighbours, 2) << x << "," << y; // a closed curve: no ends, no gaps
    }
    // Width 5: the ring is 5 pixels thick at the top and at the left.
    Surface c(250, 220);
    drawEllipse(c, 35, 5, 235, 205, kWhite, 5);
    // The pen grows inward from the box: rows 5..9 are painted and row 10 is already clear.
    for (int y = 5; y < 10; ++y) EXPECT_EQ(c.get(135, y), kWhite) << y;
    EXPECT_EQ(c.get(135, 10), kBlack);
    for (int x = 35; x < 40; ++x) EXPECT_EQ(c.get(x, 105), kWhite) << x;
    EXPECT_EQ(c.get(40, 105), kBlack);
    // Empty rectangles draw nothing.
    Surface e(10, 10);
    // Zero width here and zero height in the next call; a thick pen must not make an empty
    // rectangle visible.
    drawEllipse(e, 3, 3, 3, 8, kRed, 1);
    drawEllipse(e, 3, 3, 8, 3, kRed, 4);
    EXPECT_TRUE(drawn(e).empty());
    // Draw then erase.
    drawEllipse(c, 35, 5, 235, 205, kBlack, 5);
    EXPECT_TRUE(drawn(c).empty());
}

TEST(Circle, CentredOnTheRoundedCentre) {
    Surface s(50, 50);
    // 21.5 rounds to 22. Radius 10 reaches 10 pixels to each side of the centre pixel, so the
    // circle is 21 across, 10..30 by 12..32.
    drawCircle(s, 20, 21.5, 10, kRed); // centre (20, 22)
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (auto [x, y] : drawn(s)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    EXPECT_EQ(minX, 10);
    EXPECT_EQ(maxX, 30);
    EXPECT_EQ(minY, 12);
    EXPECT_EQ(maxY, 32);
    EXPECT_EQ(s.get(20, 22), kBlack);
    Surface dot(5, 5);
    // Radius 0 still marks the centre pixel, while a negative radius draws nothing.
    drawCircle(dot, 2, 2, 0, kRed);
    EXPECT_EQ(drawn(dot).size(), 1u);
    Surface none(5, 5);
    drawCircle(none, 2, 2, -3, kRed);
    EXPECT_TRUE(drawn(none).empty());
    Surface wide(50, 50);
    // Unlike the ellipse's, this pen is centred on the curve. To the left of the centre, radius 11
    // is x 14 and radius 9 is x 16, so 13 and 17 stay clear.
    drawCircle(wide, 25, 25, 10, kRed, 3); // radius 9..11
    EXPECT_EQ(wide.get(14, 25), kRed);
    EXPECT_EQ(wide.get(16, 25), kRed);
    EXPECT_EQ(wide.get(13, 25), kBlack);
    EXPECT_EQ(wide.get(17, 25), kBlack);
}

TEST(FillRect, ClipsAndIgnoresEmptySizes) {
    Surface s(6, 6);
    // The rectangle covers x -2..1 and y 4..13, of which a 2 x 2 corner is visible.
    fillRect(s, -2, 4, 4, 10, kRed);
    EXPECT_EQ(drawn(s).size(), 4u); // x 0..1, y 4..5
    fillRect(s, 1, 1, 0, 3, kRed);
    fillRect(s, 1, 1, 3, -1, kRed);
    // x + w does not fit an int here. In the next call the rectangle ends at -1, just short of the
    // surface.
    fillRect(s, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, kRed);
    fillRect(s, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, kRed);
    EXPECT_EQ(drawn(s).size(), 4u);
    fillRect(s, 0, 0, 1, 1, 0x00123456u);
    EXPECT_EQ(s.get(0, 0), 0xFF123456u); // opaque
}

TEST(Frame3d, FillsOnlyTransparentFace) {
    // The inside is filled with grey only where its alpha is 0. The opaque text box below keeps
    // its white and its own mark at (4, 4).
    Surface fresh(10, 8, 0x00000000u); // a control's fresh look
    drawFrame3d(fresh, 0, 0, 10, 8, false);
    EXPECT_EQ(fresh.get(4, 4), 0xFFC0C0C0u);
    Surface field(10, 8, 0xFFFFFFFFu); // a text box's white background
    field.set(4, 4, 0xFF123456u);
    drawFrame3d(field, 0, 0, 10, 8, true);
    EXPECT_EQ(field.get(4, 4), 0xFF123456u);
    EXPECT_EQ(field.get(5, 4), kWhite);
    EXPECT_EQ(field.get(0, 0), 0xFF808080u);
}

TEST(Frame3d, RaisedAndSunkenBevels) {
    Surface s(10, 8, 0);
    drawFrame3d(s, 0, 0, 10, 8, false);
    // Raised means light at the top left and dark at the bottom right. The corners (9, 0) and (0,
    // 7), where the two meet, belong to the dark sides.
    EXPECT_EQ(s.get(0, 0), kWhite);
    EXPECT_EQ(s.get(9, 7), kBlack);
    EXPECT_EQ(s.get(9, 0), kBlack);
    EXPECT_EQ(s.get(0, 7), kBlack);
    EXPECT_EQ(s.get(8, 6), 0xFF808080u);
    EXPECT_EQ(s.get(1, 1), 0xFFDFDFDFu);
    EXPECT_EQ(s.get(4, 4), 0xFFC0C0C0u);
    // Drawn over the raised frame without clearing: both rings of the bevel are replaced, and the
    // face, opaque by now, stays grey.
    drawFrame3d(s, 0, 0, 10, 8, true);
    EXPECT_EQ(s.get(0, 0), 0xFF808080u);
    EXPECT_EQ(s.get(1, 1), kBlack);
    EXPECT_EQ(s.get(9, 7), kWhite);
    EXPECT_EQ(s.get(8, 6), 0xFFDFDFDFu);
    EXPECT_EQ(s.get(4, 4), 0xFFC0C0C0u);
    Surface tiny(3, 3, 0);
    // Frames partly outside the surface, and then one of zero width, have no check on their
    // pixels; the calls only have to return.
    drawFrame3d(tiny, -1, -1, 2, 2, false);
    drawFrame3d(tiny, 2, 2, 100, 100, true);
    drawFrame3d(tiny, 0, 0, 0, 5, true);
}

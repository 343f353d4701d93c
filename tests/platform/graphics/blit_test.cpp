/*
 * Compares bitBlt and stretchBlt with a slow pixel-by-pixel model and with results worked out by
 * hand. The model returns a new surface and leaves its inputs alone, so a sweep runs the real call
 * on a copy, the model on the untouched start, and compares whole pixel arrays. That also catches
 * writes outside the target rectangle. Other tests cover masks, copies within one surface, extreme
 * coordinates and the alpha of combined pixels.
 */
#include "platform/graphics/blit.h"

#include <gtest/gtest.h>

#include "gfx_test_util.h"

using namespace plat;
using namespace gfxtest;

namespace {

// And and Paint combine the colour bits and force alpha to 0xFF, while Copy passes the source
// through with its own alpha. Any other value leaves the destination as it was.
Pixel apply(Pixel d, Pixel s, Rop rop) {
    switch (rop) {
    case Rop::Copy:
        return s;
    case Rop::And:
        return (d & s) | 0xFF000000u;
    case Rop::Paint:
        return d | s | 0xFF000000u;
    }
    return d;
}

// The reference: pixel by pixel, with the division written out.
Surface referenceStretch(const Surface& dstIn, int x, int y, int w, int h, const Surface& src,
                         int sx, int sy, int sw, int sh, Rop rop) {
    // Each destination pixel is visited once, so out still holds the starting value when And or
    // Paint reads it.
    Surface out = dstIn;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return out;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int px = x + i, py = y + j;
            // The sample is taken at the centre of the destination pixel, (i + 0.5) * sw / w
            // rounded down, with both sides doubled to stay in integers. For sw 5 and w 3 the
            // columns read are 5/6 = 0, 15/6 = 2 and 25/6 = 4. 2LL makes the product 64-bit before
            // it can overflow.
            const int qx = sx + static_cast<int>((2LL * i + 1) * sw / (2LL * w));
            const int qy = sy + static_cast<int>((2LL * j + 1) * sh / (2LL * h));
            if (!out.contains(px, py) || !src.contains(qx, qy)) continue;
            out.set(px, py, apply(out.get(px, py), src.get(qx, qy), rop));
        }
    return out;
}

Surface referenceBlt(const Surface& dstIn, int x, int y, int w, int h, const Surface& src, int sx,
                     int sy, Rop rop) {
    // With equal sizes the mapping is i plus a half, rounded down, which is i: an unscaled copy.
    return referenceStretch(dstIn, x, y, w, h, src, sx, sy, w, h, rop);
}

} // namespace

TEST(Blit, MaskedSpriteOverBackground) {
    // Background 4 x 4; a 2 x 2 sprite whose mask is black on the left column (the sprite) and
    // white on the right (transparent); the sprite is black where the mask is white.
    Surface bg = pattern(4, 4);
    const Surface original = bg;
    Surface mask(2, 2, 0xFFFFFFFFu), sprite(2, 2, 0xFF000000u);
    for (int y = 0; y < 2; ++y) {
        mask.set(0, y, 0xFF000000u);
        sprite.set(0, y, 0xFF12AB34u);
    }
    // And must come first: it blackens the sprite's pixels and keeps the rest, and Paint then ORs
    // the colour into black. In the other order the black mask would wipe out the sprite just
    // painted.
    bitBlt(bg, 1, 1, 2, 2, mask, 0, 0, Rop::And);
    bitBlt(bg, 1, 1, 2, 2, sprite, 0, 0, Rop::Paint);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool spritePixel = x == 1 && (y == 1 || y == 2);
            EXPECT_EQ(bg.get(x, y), spritePixel ? 0xFF12AB34u : original.get(x, y))
                << x << "," << y;
        }
}

TEST(Blit, ClipsAtEveryEdgeLikeTheReference) {
    const Surface src = pattern(4, 3, 0x33);
    const Surface dst0 = pattern(5, 4, 0x77);
    // These ranges give 216,000 combinations, from rectangles wholly outside to ones covering the
    // destination, with source origins beyond each edge of src too.
    for (Rop rop : {Rop::Copy, Rop::And, Rop::Paint})
        for (int x = -5; x <= 6; ++x)
            for (int y = -4; y <= 5; ++y)
                for (int sx = -5; sx <= 5; sx += 2)
                    for (int sy = -4; sy <= 4; sy += 2)
                        for (int w : {-1, 0, 1, 3, 6})
                            for (int h : {-2, 0, 2, 5}) {
                                Surface dst = dst0;
                                bitBlt(dst, x, y, w, h, src, sx, sy, rop);
                                const Surface want =
                                    referenceBlt(dst0, x, y, w, h, src, sx, sy, rop);
                                ASSERT_EQ(dst.pixels(), want.pixels())
                                    << "x " << x << " y " << y << " sx " << sx << " sy " << sy
                                    << " w " << w << " h " << h;
                            }
}

TEST(Blit, SourcePartlyOutsideLeavesThoseDestinationPixels) {
    Surface dst(6, 6, 0xFF0000FFu);
    const Surface src(3, 3, 0xFFFF0000u);
    bitBlt(dst, 0, 0, 6, 6, src, -1, -2, Rop::Copy); // src covers dst (1..3, 2..4)
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool copied = x >= 1 && x <= 3 && y >= 2 && y <= 4;
            EXPECT_EQ(dst.get(x, y), copied ? 0xFFFF0000u : 0xFF0000FFu) << x << "," << y;
        }
}

TEST(Blit, ZeroOrNegativeSizesDrawNothing) {
    Surface dst = pattern(4, 4);
    const Surface before = dst;
    const Surface src(4, 4, 0xFFFFFFFFu);
    for (auto [w, h] : {std::pair{0, 2}, {2, 0}, {-2, 2}, {2, -2}, {-1, -1}}) {
        // The same size is tried as copy size, stretch target and stretch source. A negative size
        // does not mirror the picture; it draws nothing.
        bitBlt(dst, 0, 0, w, h, src, 0, 0, Rop::Copy);
        stretchBlt(dst, 0, 0, w, h, src, 0, 0, 2, 2, Rop::Copy);
        stretchBlt(dst, 0, 0, 2, 2, src, 0, 0, w, h, Rop::Copy);
    }
    EXPECT_EQ(dst.pixels(), before.pixels());
}

TEST(Blit, HugeCoordinatesDoNotOverflow) {
    Surface dst = pattern(4, 4);
    const Surface before = dst;
    const Surface src(4, 4, 0xFFFFFFFFu);
    // Here x + w is 4294967294, beyond a 32-bit int. In the next call INT32_MIN + INT32_MAX is -1,
    // so that rectangle ends before the surface begins.
    bitBlt(dst, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, src, 0, 0, Rop::Copy);
    bitBlt(dst, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, src, INT32_MIN, 0, Rop::Copy);
    stretchBlt(dst, INT32_MIN, 0, INT32_MAX, INT32_MAX, src, 0, 0, INT32_MAX, 7, Rop::Copy);
    stretchBlt(dst, INT32_MAX, 0, INT32_MAX, 5, src, 0, 0, 3, 7, Rop::Copy);
    EXPECT_EQ(dst.pixels(), before.pixels());
    stretchBlt(dst, -2, -2, INT32_MAX, INT32_MAX, src, 0, 0, INT32_MAX, INT32_MAX, Rop::Copy);
    EXPECT_EQ(dst.get(0, 0), 0xFFFFFFFFu);
}

TEST(Blit, OverlappingSelfBlitIsAsIfTheSourceWereCopiedFirst) {
    const Surface start = pattern(7, 6, 0x11);
    for (Rop rop : {Rop::Copy, Rop::And, Rop::Paint})
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                for (int sx : {0, 1, 2}) {
                    Surface s = start;
                    // Source and target share s, and dx and dy take both signs, so no single
                    // copying order would do: with dx 1 and dy 0, going left to right would reread
                    // pixels just written.
                    bitBlt(s, sx + dx, 1 + dy, 4, 4, s, sx, 1, rop);
                    const Surface want =
                        referenceBlt(start, sx + dx, 1 + dy, 4, 4, start, sx, 1, rop);
                    ASSERT_EQ(s.pixels(), want.pixels()) << "dx " << dx << " dy " << dy;
                }
}

TEST(Blit, ScrollingAWholeSurface) {
    // The scroll pattern: move everything one row up and two columns left, in place.
    Surface s = pattern(16, 8);
    const Surface start = s;
    // Reading from (2, 1) runs off the right and bottom edges, so only x 0..13 and y 0..6 have a
    // source; the last two columns and the last row keep what they held.
    bitBlt(s, 0, 0, 16, 8, s, 2, 1, Rop::Copy);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 14; ++x) ASSERT_EQ(s.get(x, y), start.get(x + 2, y + 1));
    for (int x = 0; x < 16; ++x) EXPECT_EQ(s.get(x, 7), start.get(x, 7)); // no source: unchanged
    bitBlt(s, 2, 1, 16, 8, s, 0, 0, Rop::Copy);                           // and back down
    for (int y = 1; y < 8; ++y)
        for (int x = 2; x < 16; ++x) ASSERT_EQ(s.get(x, y), start.get(x, y));
}

TEST(Blit, StretchMatchesTheReference) {
    const Surface src = pattern(5, 4, 0x21);
    const Surface dst0 = pattern(8, 7, 0x42);
    // The 77,760 combinations enlarge, shrink and mix the two, such as 11 columns from 1 or 1
    // column from 8, and some source rectangles reach outside src.
    for (Rop rop : {Rop::Copy, Rop::And, Rop::Paint})
        for (int x : {-3, 0, 2, 6})
            for (int y : {-2, 0, 3})
                for (int w : {1, 2, 3, 7, 11})
                    for (int h : {1, 4, 9})
                        for (int sx : {-2, 0, 1, 3})
                            for (int sy : {-1, 0, 2})
                                for (int sw : {1, 2, 5, 8})
                                    for (int sh : {1, 3, 6}) {
                                        Surface dst = dst0;
                                        stretchBlt(dst, x, y, w, h, src, sx, sy, sw, sh, rop);
                                        const Surface want = referenceStretch(dst0, x, y, w, h, src,
                                                                              sx, sy, sw, sh, rop);
                                        ASSERT_EQ(dst.pixels(), want.pixels())
                                            << x << " " << y << " " << w << " " << h << " " << sx
                                            << " " << sy << " " << sw << " " << sh;
                                    }
}

TEST(Blit, StretchedMaskAndPictureHitTheSamePixels) {
    // An irregular sprite: mask black where the sprite is, white elsewhere.
    Surface mask(9, 7, 0xFFFFFFFFu), picture(9, 7, 0xFF000000u);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            if ((x * x + 2 * y * y) % 5 < 2) {
                mask.set(x, y, 0xFF000000u);
                picture.set(x, y, 0xFF00FF00u);
            }
    for (auto [w, h] : {std::pair{11, 9}, {7, 5}, {20, 13}, {5, 17}, {111, 145}}) {
        // White is neutral for And and black for Paint, so each surface ends up holding the plain
        // stretched mask or picture, and the two can be compared.
        Surface a(130, 160, 0xFFFFFFFFu), b(130, 160, 0xFF000000u);
        stretchBlt(a, 3, 2, w, h, mask, 0, 0, 9, 7, Rop::And);      // black where the sprite lands
        stretchBlt(b, 3, 2, w, h, picture, 0, 0, 9, 7, Rop::Paint); // green where it lands
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 130; ++x)
                ASSERT_EQ(a.get(x, y) == 0xFF000000u, b.get(x, y) == 0xFF00FF00u) << x << "," << y;
        // Composed over a background the sprite has no fringe.
        Surface bg(130, 160, 0xFF334455u);
        stretchBlt(bg, 3, 2, w, h, mask, 0, 0, 9, 7, Rop::And);
        stretchBlt(bg, 3, 2, w, h, picture, 0, 0, 9, 7, Rop::Paint);
        // If the two calls sampled different source pixels, a black mask with a black picture
        // pixel would leave black, and a white mask with green would give 0xFF33FF55. Neither is
        // accepted here.
        for (Pixel p : bg.pixels()) ASSERT_TRUE(p == 0xFF334455u || p == 0xFF00FF00u);
    }
}

TEST(Blit, StretchOntoItselfReadsTheOriginal) {
    const Surface start = pattern(8, 8);
    Surface s = start;
    // Column 6 reads column 5, while column 5 takes column 4, so a left-to-right pass in place
    // would carry column 4 into column 6.
    stretchBlt(s, 0, 0, 8, 8, s, 2, 2, 4, 4, Rop::Copy); // zoom the middle
    const Surface want = referenceStretch(start, 0, 0, 8, 8, start, 2, 2, 4, 4, Rop::Copy);
    EXPECT_EQ(s.pixels(), want.pixels());
}

TEST(Blit, StretchWithEqualSizesIsBitBlt) {
    const Surface src = pattern(6, 6, 3);
    Surface a = pattern(6, 6, 9), b = a;
    stretchBlt(a, 1, -1, 4, 5, src, -1, 2, 4, 5, Rop::Paint);
    bitBlt(b, 1, -1, 4, 5, src, -1, 2, Rop::Paint);
    EXPECT_EQ(a.pixels(), b.pixels());
}

TEST(Blit, RasterOpsGiveOpaqueResults) {
    Surface dst(2, 1, 0x00000000u);
    Surface src(2, 1, 0x00123456u);
    // Both surfaces start with zero alpha, so the 0xFF in the results can come only from the
    // operation.
    bitBlt(dst, 0, 0, 1, 1, src, 0, 0, Rop::And);
    bitBlt(dst, 1, 0, 1, 1, src, 0, 0, Rop::Paint);
    EXPECT_EQ(dst.get(0, 0), 0xFF000000u);
    EXPECT_EQ(dst.get(1, 0), 0xFF123456u);
}

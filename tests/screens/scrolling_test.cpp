// The background scroller and the sprite kit.
#include <gtest/gtest.h>

#include "platform/graphics/blit.h"
#include "screens/sprite_tools.h"

namespace {

// A source whose every pixel names its own place.
plat::Surface coordinates(int w, int h) {
    plat::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set(x, y, 0xFF000000u | static_cast<uint32_t>(y << 12 | x));
    return s;
}

struct ScrollCase {
    int16_t ox, oy;
    int32_t dx, dy;
    int16_t wantX, wantY;
};

const ScrollCase kScrolls[] = {
    {0, 0, -1, 0, 799, 0},      {795, 0, 5, 0, 800, 0},        {800, 0, 1, 0, 1, 0},
    {0, 0, 0, 0, 0, 0},         {400, 300, 0, 0, 400, 300},    {799, 599, -1, -1, 798, 598},
    {0, 0, 0, -1, 0, 599},      {10, 590, 0, 20, 10, 10},      {700, 500, -500, -400, 200, 100},
    {163, 276, 0, 0, 163, 276}, {0, 0, 1700, -1300, 100, 500}, {0, 0, 40000, 0, 0, 0},
};

TEST(ScrollBackground, TheViewIsTheFieldFromTheOffsetRoundItsEdges) {
    const plat::Surface source = coordinates(800, 600);
    for (const ScrollCase& c : kScrolls) {
        MissionState S;
        S.ScrollOffsetX = c.ox;
        S.ScrollOffsetY = c.oy;
        plat::Surface work(637, 324, 0xFF123456u);
        ScrollBackground(S, work, source, c.dx, c.dy);
        SCOPED_TRACE(std::to_string(c.ox) + "," + std::to_string(c.oy) + " by " +
                     std::to_string(c.dx) + "," + std::to_string(c.dy));
        ASSERT_EQ(S.ScrollOffsetX, c.wantX);
        ASSERT_EQ(S.ScrollOffsetY, c.wantY);
        int wrong = 0;
        for (int y = 0; y < 324; ++y)
            for (int x = 0; x < 637; ++x)
                if (work.get(x, y) != source.get((c.wantX + x) % 800, (c.wantY + y) % 600)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ScrollBackground, AFieldOfAnySizeIsReadOnlyInsideAndDrawsWhatItCan) {
    const int sizes[][2] = {{100, 50}, {1, 1}, {637, 324}, {2000, 30}, {0, 0}};
    for (const auto& size : sizes) {
        const plat::Surface source = coordinates(size[0], size[1]);
        MissionState S;
        S.ScrollOffsetX = 30000;
        S.ScrollOffsetY = -30000;
        plat::Surface work(637, 324, 0xFF123456u);
        for (int k = 0; k < 5; ++k) ScrollBackground(S, work, source, 977 * k - 1500, -311 * k);
        if (source.empty()) {
            EXPECT_EQ(work.get(0, 0), 0xFF123456u) << "nothing to show";
            continue;
        }
        EXPECT_GE(S.ScrollOffsetX, 0);
        EXPECT_LE(S.ScrollOffsetX, size[0]);
        EXPECT_GE(S.ScrollOffsetY, 0);
        EXPECT_LE(S.ScrollOffsetY, size[1]);
        // The view's corner comes from the field at the offset.
        EXPECT_EQ(work.get(0, 0), source.get(S.ScrollOffsetX % size[0], S.ScrollOffsetY % size[1]));
    }
}

TEST(SpriteKit, ASpriteIsMaskedInAndPaintedOver) {
    MissionState S;
    SpriteHost host;
    host.BackgroundWidth = 800;
    host.BackgroundHeight = 600;
    SpriteKit kit;
    plat::Surface dest(50, 50, 0xFF0000FFu);
    SpriteInfo never;
    DrawSprite(S, host, never, 5, 5);
    EXPECT_EQ(dest.get(5, 5), 0xFF0000FFu) << "a sprite never made draws nothing";

    // A 4 x 4 sprite in magenta key with a red centre.
    plat::Surface image(4, 4, 0xFFFF00FFu);
    image.set(1, 1, 0xFFFF0000u);
    image.set(2, 2, 0xFFFF0000u);
    SpriteInfo sprite;
    kit.CreateSprite(sprite, host, image, plat::Surface(4, 4), dest, 2);
    EXPECT_EQ(kit.SpriteCount, 1);
    EXPECT_EQ(sprite.Active, -1);
    MakeSpriteMask(host, sprite.SpriteNumber, 0xFFFF00FFu);
    DrawSprite(S, host, sprite, 10, 10);
    EXPECT_EQ(dest.get(11, 11), 0xFFFF0000u) << "the sprite shows";
    EXPECT_EQ(dest.get(10, 10), 0xFF0000FFu) << "around it the background stays";
    MoveSpriteBy(S, host, sprite, 5, 0);
    EXPECT_EQ(dest.get(16, 11), 0xFFFF0000u);
    EXPECT_EQ(sprite.PosX, 15);

    // Scrolled far right, the sprite comes round from the left one background further on.
    S.ScrollOffsetX = 790;
    DrawSprite(S, host, sprite, 0, 20);
    EXPECT_EQ(dest.get(11, 21), 0xFFFF0000u);
}

} // namespace

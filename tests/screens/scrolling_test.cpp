// The background scroller, the sprite kit and the flight screen's second sprite routine.
#include <gtest/gtest.h>

#include "frame/program.h"
#include "platform/graphics/blit.h"
#include "platform/headless/harness.h"
#include "screens/sprite_tools.h"

namespace {

// A source whose every pixel names its own place.
plat::Surface coordinates(int w, int h) {
    plat::Surface s(w, h);
    // Row and column share one pixel value, the row from bit 12 up and the column below it, so (3,
    // 2) becomes 0xFF002003. No two places get the same value while both sizes stay under 4096,
    // and a size of 0 leaves the surface untouched.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set(x, y, 0xFF000000u | static_cast<uint32_t>(y << 12 | x));
    return s;
}

// The offset before the call, the step in pixels, and the offset expected afterwards.
struct ScrollCase {
    int16_t ox, oy;
    int32_t dx, dy;
    int16_t wantX, wantY;
};

// Offsets wrap at both edges of an 800 x 600 field, but landing exactly on the width is kept: 795
// + 5 gives 800, and only the next step of 1 gives 1. Steps may span several fields (1700 leaves
// 100 after two widths, -1300 leaves 500 after three heights) or exceed 16 bits, as 40000 does.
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
        // The fill doubles as a detector of undrawn pixels: read as a place it would be column
        // 1110, which the source does not have, so a pixel the scroller skips is counted as wrong.
        plat::Surface work(637, 324, 0xFF123456u);
        ScrollBackground(S, work, source, c.dx, c.dy);
        SCOPED_TRACE(std::to_string(c.ox) + "," + std::to_string(c.oy) + " by " +
                     std::to_string(c.dx) + "," + std::to_string(c.dy));
        ASSERT_EQ(S.ScrollOffsetX, c.wantX);
        ASSERT_EQ(S.ScrollOffsetY, c.wantY);
        // Mismatches are counted over the whole view, so a bad scroll gives one failure and not
        // one for each of the 206,388 pixels.
        int wrong = 0;
        for (int y = 0; y < 324; ++y)
            for (int x = 0; x < 637; ++x)
                if (work.get(x, y) != source.get((c.wantX + x) % 800, (c.wantY + y) % 600)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ScrollBackground, AFieldOfAnySizeIsReadOnlyInsideAndDrawsWhatItCan) {
    // Fields smaller than the view in one or both directions must be repeated to fill it; the last
    // one is empty.
    const int sizes[][2] = {{100, 50}, {1, 1}, {637, 324}, {2000, 30}, {0, 0}};
    for (const auto& size : sizes) {
        const plat::Surface source = coordinates(size[0], size[1]);
        MissionState S;
        // Both offsets start far outside every field here, so the first call has to bring them
        // into range before it reads a pixel.
        S.ScrollOffsetX = 30000;
        S.ScrollOffsetY = -30000;
        plat::Surface work(637, 324, 0xFF123456u);
        for (int k = 0; k < 5; ++k) ScrollBackground(S, work, source, 977 * k - 1500, -311 * k);
        // An empty field leaves the view as it was. Leaving the loop body here also keeps the
        // modulo below from dividing by zero.
        if (source.empty()) {
            EXPECT_EQ(work.get(0, 0), 0xFF123456u) << "nothing to show";
            continue;
        }
        EXPECT_GE(S.ScrollOffsetX, 0);
        // The upper bound is inclusive because an offset equal to the full width is a legal
        // resting value; the pixel check therefore takes it modulo the size.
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
    // The key colour decides which pixels let the background through, so the mask has to exist
    // before the first draw.
    MakeSpriteMask(host, sprite.SpriteNumber, 0xFFFF00FFu);
    DrawSprite(S, host, sprite, 10, 10);
    EXPECT_EQ(dest.get(11, 11), 0xFFFF0000u) << "the sprite shows";
    EXPECT_EQ(dest.get(10, 10), 0xFF0000FFu) << "around it the background stays";
    // The move is relative: 10 + 5 puts the sprite at 15, and its red pixel at (1, 1) lands on
    // (16, 11).
    MoveSpriteBy(S, host, sprite, 5, 0);
    EXPECT_EQ(dest.get(16, 11), 0xFFFF0000u);
    EXPECT_EQ(sprite.PosX, 15);

    // Scrolled far right, the sprite comes round from the left one background further on.
    S.ScrollOffsetX = 790;
    // Column 0 less the offset 790 is -790, and one background width of 800 brings it to 10. The
    // red pixel is one further in, at 11.
    DrawSprite(S, host, sprite, 0, 20);
    EXPECT_EQ(dest.get(11, 21), 0xFFFF0000u);
}

// Member order matters: the program is built on the harness's app, and the reference is bound to a
// form inside the program.
struct SecondSpriteRoutine : ::testing::Test {
    plat::Harness h;
    Program prog{h.app(), "C:"};
    dockingForm& f = prog.docking;
};

TEST_F(SecondSpriteRoutine, StepsTheWindowsOwnOffsetsByTheDriftAndLeavesTheScrollerAlone) {
    prog.S.DriftX = 3;
    prog.S.DriftY = -2;
    // Each call adds the drift once to the window's own offsets, so two calls give 6 and -4, while
    // SpriteStepX and SpriteStepY hold just the latest drift.
    f.GetNextPos(0, 0);
    f.GetNextPos(0, 0);
    EXPECT_EQ(prog.S.SpriteStepX, 3);
    EXPECT_EQ(prog.S.SpriteStepY, -2);
    EXPECT_EQ(f.SpriteBackgroundX, 6);
    EXPECT_EQ(f.SpriteBackgroundY, -4);
    EXPECT_EQ(prog.S.ScrollOffsetX, 0);
}

TEST_F(SecondSpriteRoutine, ComposesTheTargetOverTheFieldInTheViewsCorner) {
    f.picBGoriginal.surface() = coordinates(800, 600);
    // Image and mask are complements: the mask is white and the image black where the field shows
    // through, and the mask is black where the target's own colour goes.
    plat::Surface image(4, 4, 0xFF000000u), mask(4, 4, 0xFFFFFFFFu);
    image.set(1, 1, 0xFFFF0000u);
    mask.set(1, 1, 0xFF000000u);
    f.PicImage.surface() = image;
    f.PicMask.surface() = mask;
    f.picBackground.surface().resize(640, 346, 0xFF0000FFu);
    // The drift is added before drawing, so the view's corner shows the field at (110, 55), not at
    // (100, 50).
    f.SpriteBackgroundX = 100;
    f.SpriteBackgroundY = 50;
    prog.S.DriftX = 10;
    prog.S.DriftY = 5;
    const int64_t before = h.app().now();

    f.FlickerlessSpriteMove();

    const plat::Surface& view = f.picBackground.surface();
    EXPECT_EQ(view.get(0, 0), coordinates(800, 600).get(110, 55)) << "the field at the offsets";
    EXPECT_EQ(view.get(2, 2), 0xFFFF0000u) << "the target at (1, 1), masked in";
    EXPECT_EQ(view.get(3, 3), coordinates(800, 600).get(113, 58)) << "around it the field shows";
    // This is the last pixel inside the composed area, 110 + 138 and 55 + 133. The two checks
    // after it take the first column and the first row outside, which keep the blue fill.
    EXPECT_EQ(view.get(138, 133), coordinates(800, 600).get(248, 188)) << "139 x 134 pixels";
    EXPECT_EQ(view.get(139, 0), 0xFF0000FFu);
    EXPECT_EQ(view.get(0, 134), 0xFF0000FFu);
    EXPECT_GT(h.app().now(), before) << "it yields once";
}

TEST_F(SecondSpriteRoutine, PauseWaitsItsSecondsWhileTheProgramRuns) {
    const int64_t start = h.app().now();
    bool ranDuring = false;
    // The event is due halfway through the wait, so it fires only if Pause lets the program handle
    // events. Times are in microseconds.
    h.at(start + 250'000, [&] { ranDuring = true; });
    f.Pause(0.5F);
    const int64_t waited = h.app().now() - start;
    EXPECT_GE(waited, 500'000);
    EXPECT_LT(waited, 520'000);
    EXPECT_TRUE(ranDuring) << "events run during the wait";
}

} // namespace

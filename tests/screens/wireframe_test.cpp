// The landing view: zoom by altitude, the terrain resampling, the clipping and the wireframe.
#include <gtest/gtest.h>

#include "platform/graphics/draw.h"
#include "screens/wireframe.h"

namespace {

TEST(LandingZoom, AltitudeBandsAsATable) {
    struct Case {
        int altitude, step, offset;
        float factor;
        bool handover;
    };
    for (const Case& c : {Case{1200, 1, 0, 1, false},
                          {1000, 1, 0, 1, false},
                          {999, 2, 8, 2, false},
                          {750, 2, 8, 2, false},
                          {749, 4, 12, 4, false},
                          {500, 4, 12, 4, false},
                          {499, 4, 12, 4, true},
                          {-300, 4, 12, 4, true}}) {
        const ZoomRow& z = zoomFor(c.altitude);
        EXPECT_EQ(z.step, c.step) << c.altitude;
        EXPECT_EQ(z.offset, c.offset) << c.altitude;
        EXPECT_EQ(z.factor, c.factor) << c.altitude;
        EXPECT_EQ(z.handover, c.handover) << c.altitude;
    }
}

TEST(LandingResample, ASampledHeightIsStepTimesHeightPlusStepPlusOne) {
    TerrainGrid terrain;
    terrain.setHeight(kSiteRow, kSiteColumn, 7);
    terrain.setMark(kSiteRow, kSiteColumn, -1);
    ViewGrid heights{}, marks{};
    for (int step : {1, 2, 4}) {
        const ZoomRow& z = zoomFor(step == 1 ? 1200 : step == 2 ? 800 : 600);
        // Place the window so that the LM's view point lies over the site.
        const int gridY = kSiteRow - z.offset - kLanderViewRow / step;
        const int gridX = kSiteColumn - z.offset - kLanderViewColumn / step;
        resampleView(terrain, gridX, gridY, z, heights, marks);
        EXPECT_EQ(heights[kLanderViewRow][kLanderViewColumn], step * (7 + step + 1)) << step;
        EXPECT_EQ(heights[0][0], step * (step + 1)) << step; // flat ground around it
        EXPECT_NE(marks[kLanderViewRow][kLanderViewColumn], 0) << step;
        // The mark spreads over the interpolated points next to its sample.
        int marked = 0;
        for (int i = 0; i < kViewPoints; ++i)
            for (int j = 0; j < kViewPoints; ++j) marked += marks[i][j] != 0;
        const int side = 2 * step - 1;
        EXPECT_EQ(marked, side * side) << step;
    }
}

TEST(LandingResample, InterpolatedPointsRoundHalfToEven) {
    TerrainGrid terrain;
    terrain.setHeight(100, 100, 1); // next row 0: between them 4 + 0.5 * 1, times 2
    ViewGrid heights{}, marks{};
    const ZoomRow& z = zoomFor(800); // step 2, offset 8, factor 2
    resampleView(terrain, 100 - 8, 100 - 8, z, heights, marks);
    EXPECT_EQ(heights[0][0], 2 + (1 + 2) * 2);
    // Row pass: (2 + 0.5) * 2 = 5, column pass 2 + 5 = 7.
    EXPECT_EQ(heights[1][0], 7);
    // Column pass between 6 (at column 0) and 4: 2 + 3 + 2 = 7; between 5 and 4 (row 1):
    // 2 + 2.5 + 2 = 6.5, to the even 6.
    EXPECT_EQ(heights[0][1], 7);
    EXPECT_EQ(heights[1][1], 6);
}

TEST(LandingResample, CellsOutsideTheGridLeaveTheirPointsZero) {
    TerrainGrid terrain;
    for (int r = 0; r <= 400; ++r)
        for (int c = 0; c <= 300; ++c) terrain.setHeight(r, c, 1);
    ViewGrid heights{}, marks{};
    const ZoomRow& z = zoomFor(1200);
    // Columns 290..321: the last ten lie past column 300.
    resampleView(terrain, 290, 100, z, heights, marks);
    EXPECT_EQ(heights[0][10], 1 + (1 + 1)); // column 300, the grid's last
    EXPECT_EQ(heights[0][11], 1);           // column 301: only the bias of the column pass
    // The window far outside, negative included, reads nothing and does not fail.
    resampleView(terrain, -5000, 30000, zoomFor(600), heights, marks);
    EXPECT_EQ(heights[24][16], 4);
}

TEST(ClipLine, CasesAsATable) {
    struct Case {
        double x1, y1, x2, y2;
        bool visible;
        double ex1, ey1, ex2, ey2;
    };
    const Case cases[] = {
        {100, 100, 200, 200, true, 100, 100, 200, 200},  // inside
        {50, 80, 575, 320, true, 50, 80, 575, 320},      // on the edges
        {47, 100, 64, 102, true, 50, 100, 64, 102},      // crosses the left edge
        {100, 70, 200, 79, false, 100, 70, 200, 79},     // both above the top
        {600, 100, 700, 300, false, 600, 100, 700, 300}, // both right
        {560, 100, 600, 40, false, 560, 100, 600, 40},   // beyond the top-right corner
        {100, 100, 100, 400, true, 100, 100, 100, 320},  // straight down through the bottom
        {40, 300, 100, 340, true, 50, 307, 70, 320},     // both outside, both moved
        // Both outside: point 2 beyond the corner stays, point 1 moves onto the left edge.
        {40, 200, 600, 10, true, 50, 197, 600, 10},
    };
    for (const Case& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        EXPECT_EQ(clipLine(x1, y1, x2, y2), c.visible) << c.x1 << "," << c.y1;
        EXPECT_DOUBLE_EQ(x1, c.ex1) << c.x1 << "," << c.y1;
        EXPECT_DOUBLE_EQ(y1, c.ey1) << c.x1 << "," << c.y1;
        EXPECT_DOUBLE_EQ(x2, c.ex2) << c.x1 << "," << c.y1;
        EXPECT_DOUBLE_EQ(y2, c.ey2) << c.x1 << "," << c.y1;
    }
}

TEST(Wireframe, RowColoursAndShiftByZoom) {
    const auto z0 = rowColours(0), z1 = rowColours(1), z3 = rowColours(3);
    EXPECT_EQ(z0[0], 2);
    EXPECT_EQ(z0[1], 2);
    EXPECT_EQ(z0[24], 10);
    EXPECT_EQ(z1[1], 8);
    EXPECT_EQ(z1[2], 2);
    for (int row = 0; row < kViewPoints; ++row)
        EXPECT_EQ(z3[row], row == 24 ? 10 : row % 4 == 0 ? 2 : 8) << row;
    EXPECT_EQ(meshShift(1, 1, 0), 8);
    EXPECT_EQ(meshShift(2, 2, 0), 45);
    EXPECT_EQ(meshShift(4, 4, 0), 152);
    EXPECT_EQ(meshShift(0, 1, 77), 77);
}

struct DrawCounts {
    int polls = 0, yields = 0, clips = 0;
    int stopAfterPolls = -1;
    Wireframe::Hooks hooks() {
        return {[this] { ++polls; }, [this] { ++yields; },
                [this] { return stopAfterPolls >= 0 && polls >= stopAfterPolls; }};
    }
};

TEST(Wireframe, AFlatZoomFourViewShowsRowsDownToTheBottomEdgeAndTheLMBelowIt) {
    plat::Surface s(640, 346, plat::qbColor(0));
    ViewGrid heights{}, marks{};
    for (auto& row : heights) row.fill(20);
    Wireframe w;
    w.setRowColours(3);
    DrawCounts counts;
    ASSERT_TRUE(w.draw(s, heights, marks, 4, 4, counts.hooks()));
    EXPECT_EQ(counts.polls, 41);
    EXPECT_EQ(counts.yields, 31);
    EXPECT_EQ(w.drawnShift(), 152);
    // y = 60 + 152 + 8 i - 60: row 20 at 312 (green), row 21 on the bottom edge (grey).
    EXPECT_EQ(s.get(100, 312), plat::qbColor(2));
    EXPECT_EQ(s.get(100, 320), plat::qbColor(8));
    // Row 22 lies below the rectangle and is not drawn; the LM's segment is, at 344.
    EXPECT_EQ(s.get(100, 328), plat::qbColor(0));
    EXPECT_EQ(s.get(325, 344), plat::qbColor(14));
    EXPECT_EQ(s.get(300, 344), plat::qbColor(0));
    // Columns: the first segment starts at the left edge of the rectangle, not at 47.
    EXPECT_EQ(s.get(48, 312), plat::qbColor(0));
    EXPECT_EQ(s.get(50, 312), plat::qbColor(2));
}

TEST(Wireframe, TheNextDrawingErasesTheOldRowsAndMarksShowInRed) {
    plat::Surface s(640, 346, plat::qbColor(0));
    ViewGrid flat{}, marks{};
    for (auto& row : flat) row.fill(20);
    Wireframe w;
    w.setRowColours(3);
    DrawCounts counts;
    ASSERT_TRUE(w.draw(s, flat, marks, 4, 4, counts.hooks()));
    ASSERT_EQ(s.get(100, 312), plat::qbColor(2));
    // Ten units higher: every row 30 pixels up; the old rows are gone.
    ViewGrid higher = flat;
    for (auto& row : higher) row.fill(30);
    marks[4][2] = -1;
    ASSERT_TRUE(w.draw(s, higher, marks, 4, 4, counts.hooks()));
    EXPECT_EQ(s.get(100, 312), plat::qbColor(0));
    EXPECT_EQ(s.get(100, 282), plat::qbColor(2));
    // Row 4, segment 2 (x 81..98) at y = 152 + 32 - 30.
    EXPECT_EQ(s.get(90, 154), plat::qbColor(12));
    EXPECT_EQ(w.drawnHeights()[10][31], 30);
}

TEST(Wireframe, ADrawingStopsAsSoonAsTheScreenIsBeingLeft) {
    plat::Surface s(640, 346, plat::qbColor(0));
    ViewGrid heights{}, marks{};
    for (auto& row : heights) row.fill(20);
    Wireframe w;
    w.setRowColours(3);
    DrawCounts counts;
    counts.stopAfterPolls = 12; // nine erased rows, then three drawn
    EXPECT_FALSE(w.draw(s, heights, marks, 4, 4, counts.hooks()));
    EXPECT_EQ(counts.polls, 12);
    EXPECT_EQ(s.get(100, 152 + 8 * 2), plat::qbColor(8)); // row 2 drawn (grey)
    EXPECT_EQ(s.get(100, 152 + 8 * 4), plat::qbColor(0)); // row 4 not
    EXPECT_EQ(w.drawnShift(), 0); // the shift on the screen is still the old one
}

} // namespace

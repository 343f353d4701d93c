/*
 * Turns the terrain around the LM into a 32 x 32 grid of view points, in finer detail the lower it
 * flies. The altitude picks a zoom row, whose step decides how many cells are sampled and how many
 * points are interpolated between them. The first pass fills a scratch grid along the rows'
 * direction; the second reads it to fill in the columns, so it needs the first complete.
 */
#include "screens/landing_view.h"

#include "platform/legacy/numeric.h"

namespace {

// Searched from the top, so the rows must stay in falling altitude order: 750 gets step 2, 749
// step 4.
constexpr std::array<ZoomRow, 4> kZoomRows{{
    {1000, 0, 1, 0, 1.0f, false},
    {750, 1, 2, 8, 2.0f, false},
    {500, 3, 4, 12, 4.0f, false},
    {INT16_MIN, 3, 4, 12, 4.0f, true},
}};

// The intermediate grid of the first pass: view rows by sampled columns.
struct RowPass {
    std::array<std::array<float, kViewPoints + 1>, kViewPoints> heights{};
    std::array<std::array<int32_t, kViewPoints + 1>, kViewPoints> marks{};
};

} // namespace

const ZoomRow& zoomFor(int altitude) {
    for (const ZoomRow& z : kZoomRows)
        if (altitude >= z.minAltitude) return z;
    return kZoomRows.back();
}

void resampleView(const TerrainGrid& terrain, int gridX, int gridY, const ZoomRow& zoom,
                  ViewGrid& heights, ViewGrid& marks) {
    const int s = zoom.step;
    const int o = zoom.offset;
    const double z = zoom.factor;
    const int samples = kViewPoints / s;
    // The column pass reads the sampled columns 0..samples (0..31 without interpolation).
    const int sampledColumns = s == 1 ? kViewPoints : samples + 1;
    RowPass pass;
    for (int q = 0; q < samples; ++q) {
        const int r = gridY + o + q;
        for (int j = 0; j < sampledColumns; ++j) {
            const int c = gridX + o + j;
            // Outside the grid the scratch height stays 0 without a mark, and a sampled point
            // there comes out as s.
            if (!TerrainGrid::inside(r, c)) continue;
            const double t1 = terrain.height(r, c);
            pass.heights[q * s][j] = static_cast<float>((t1 + s) * z);
            pass.marks[q * s][j] = terrain.mark(r, c);
            if (!TerrainGrid::inside(r + 1, c)) continue;
            const double t2 = terrain.height(r + 1, c);
            for (int k = 1; k < s; ++k) {
                const double w = static_cast<double>(k) / s;
                // With terrain 10 and 20 at step 2, the sample is 24 and the point halfway to the
                // next row 34; the second pass adds another 2.
                pass.heights[q * s + k][j] = static_cast<float>((s + (1 - w) * t1 + w * t2) * z);
                pass.marks[q * s + k][j] = terrain.mark(r, c) | terrain.mark(r + 1, c);
            }
        }
    }
    for (auto& row : heights) row.fill(0);
    for (auto& row : marks) row.fill(0);
    for (int p = 0; p < samples; ++p) {
        for (int i = 0; i < kViewPoints; ++i) {
            const double h1 = pass.heights[i][p];
            heights[i][p * s] = static_cast<int32_t>(plat::roundHalfEven(s + h1));
            marks[i][p * s] = pass.marks[i][p];
            for (int k = 1; k < s; ++k) {
                const double w = static_cast<double>(k) / s;
                // On the last round p + 1 equals samples, hence the extra sampled column.
                const double h2 = pass.heights[i][p + 1];
                heights[i][p * s + k] =
                    static_cast<int32_t>(plat::roundHalfEven(s + (1 - w) * h1 + w * h2));
                marks[i][p * s + k] = pass.marks[i][p] | pass.marks[i][p + 1];
            }
        }
    }
}

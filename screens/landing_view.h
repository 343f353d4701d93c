#pragma once
// What the landing approach shows of the terrain: the zoom chosen by altitude and the 32 x 32
// view points resampled from the grid around the LM. Heights are kept wide here: a sampled
// height is s x (T + s + 1), beyond 16 bits for the largest terrain values.
#include <array>
#include <cstdint>

#include "screens/terrain_file.h"

inline constexpr int kViewPoints = 32;
// The LM sits over this view point at every zoom.
inline constexpr int kLanderViewRow = 24, kLanderViewColumn = 16;
// Altitude units: a terrain cell's side, and one height step of the file.
inline constexpr double kCellUnits = 33.0, kHeightStepUnits = 15.6;

// ViewHeights and ViewMarks (0 To 32, 0 To 32); rows and columns 0..31 are used.
using ViewGrid = std::array<std::array<int32_t, kViewPoints + 1>, kViewPoints + 1>;

struct ZoomRow {
    int16_t minAltitude; // this row holds from here up to the row above
    int16_t level;       // ZoomLevel: 0, 1 or 3
    int16_t step;        // ZoomStep: view points per terrain sample
    int16_t offset;      // ZoomOffset: cells from the window corner to the first sample
    float factor;        // ZoomFactor: height scale
    bool handover;       // below 500 the touchdown screen takes over
};

// The zoom for an approach altitude.
const ZoomRow& zoomFor(int altitude);

// The two interpolation passes over the terrain: rows from the grid, then columns. A sample or
// interpolation whose terrain cell lies outside the grid leaves its point 0.
void resampleView(const TerrainGrid& terrain, int gridX, int gridY, const ZoomRow& zoom,
                  ViewGrid& heights, ViewGrid& marks);

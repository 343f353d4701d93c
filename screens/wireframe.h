#pragma once
// The landing view's wireframe: 32 rows of 31 segments drawn with one-pixel lines straight onto
// the flight screen's picture, clipped to the view rectangle, erased in place by drawing the old
// rows again in black nine rows ahead of the new ones.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/graphics/surface.h"
#include "screens/landing_view.h"

// The view rectangle, edges included.
inline constexpr int kClipLeft = 50, kClipTop = 80, kClipRight = 575, kClipBottom = 320;
inline constexpr int kMeshLeft = 47, kMeshTop = 60;
inline constexpr int kMeshColumnPx = 17, kMeshRowPx = 8, kMeshHeightPx = 3;

// ClipLine: moves the end points that lie outside onto the rectangle's edges, point 2 first.
// True when the segment is to be drawn (see the rule at the definition).
bool clipLine(double& x1, double& y1, double& x2, double& y2);

// blueLine: the palette colour of each row for a zoom level.
std::array<int16_t, kViewPoints + 1> rowColours(int zoomLevel);

// The downward shift of the wireframe for a zoom step (0: unset, the shift is kept).
int meshShift(int zoomStep, float zoomFactor, int current);

class Wireframe {
public:
    // What the drawing calls back: the joystick poll, the one yield of each leading line, and
    // whether the screen is being left (the drawing then stops where it is).
    struct Hooks {
        std::function<void()> poll;
        std::function<void()> yield;
        std::function<bool()> closing;
    };

    // disScreen over `surface`: true when the whole wireframe was drawn, false when it stopped
    // because the screen is being left.
    bool draw(plat::Surface& surface, const ViewGrid& heights, const ViewGrid& marks, int zoomStep,
              float zoomFactor, const Hooks& hooks);

    // The row colours blueLine sets for the next drawing.
    void setRowColours(int zoomLevel) { rowColours_ = rowColours(zoomLevel); }

    int shift() const { return meshShift_; }
    int drawnShift() const { return drawnShift_; }
    const ViewGrid& drawnHeights() const { return drawnHeights_; }

private:
    void eraseSegment(plat::Surface& surface, int row, int segment, const ViewGrid& heights);
    bool leadLine(plat::Surface& surface, int row, const ViewGrid& heights, const Hooks& hooks);

    ViewGrid drawnHeights_{};
    std::array<int16_t, kViewPoints + 1> rowColours_{};
    int meshShift_ = 0;
    int drawnShift_ = 0;
};

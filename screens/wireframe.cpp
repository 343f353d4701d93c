/*
 * Draws a grid of heights as one broken line per row, and removes the previous picture by drawing
 * its lines again in black. For that the Wireframe remembers the heights and the shift it last
 * drew with. In draw, erasing runs nine rows ahead of drawing, and each row after the first
 * appears in light green before it gets its own colour. Every segment goes through clipLine first.
 * The hooks are called between rows, and draw gives up with false once closing() is true.
 */
#include "screens/wireframe.h"

#include <cmath>

#include "platform/graphics/draw.h"
#include "platform/legacy/numeric.h"

namespace {

constexpr int kBlack = 0, kGreen = 2, kGrey = 8, kLightGreen = 10, kLightRed = 12, kYellow = 14;

// The edges count as inside, so an end that moveOntoEdge has placed on one passes this test.
bool insideView(double x, double y) {
    return x >= kClipLeft && x <= kClipRight && y >= kClipTop && y <= kClipBottom;
}

// Moves (x, y) toward (x0, y0) onto the one edge it lies beyond, x edges first; true when the
// crossing lies on the rectangle.
bool moveOntoEdge(double& x, double& y, double x0, double y0) {
    // (x0, y0) is the segment's other end. x and y change only when the move succeeds.
    const double dx = x - x0, dy = y - y0;
    if (x > kClipRight || x < kClipLeft) {
        if (dx == 0) return false;
        const double edge = x > kClipRight ? kClipRight : kClipLeft;
        // The crossing is rounded to a whole coordinate: from (0, 10) toward (10, 13), an edge at
        // 5 gives 11.5, which becomes 12.
        const double yc = plat::Int(y0 + (edge - x0) * dy / dx + 0.5);
        // Beyond a side edge, a crossing above or below the view ends the attempt; the top and
        // bottom edges are not tried.
        if (yc < kClipTop || yc > kClipBottom) return false;
        x = edge;
        y = yc;
        return true;
    }
    if (y > kClipBottom || y < kClipTop) {
        if (dy == 0) return false;
        const double edge = y > kClipBottom ? kClipBottom : kClipTop;
        const double xc = plat::Int(x0 + (edge - y0) * dx / dy + 0.5);
        if (xc < kClipLeft || xc > kClipRight) return false;
        x = xc;
        y = edge;
        return true;
    }
    return false;
}

double columnX(int column) {
    return kMeshLeft + kMeshColumnPx * column;
}

// The height is subtracted because y grows downward on the surface.
double pointY(int row, int shift, int32_t height) {
    return kMeshTop + static_cast<double>(shift) + kMeshRowPx * row -
           kMeshHeightPx * static_cast<double>(height);
}

void line(plat::Surface& s, double x1, double y1, double x2, double y2, int colour) {
    plat::drawLine(s, x1, y1, x2, y2, plat::qbColor(colour));
}

} // namespace

// Both ends inside: drawn as they are. Both beyond the same edge: not drawn. Otherwise each end
// outside is moved onto its edge, and the segment is drawn when at least one move succeeded; so
// a segment whose one outside end lies beyond a corner is not drawn at all.
bool clipLine(double& x1, double& y1, double& x2, double& y2) {
    // The ends are changed in place, so callers pass copies they can spare and draw with what
    // comes back.
    const bool in1 = insideView(x1, y1), in2 = insideView(x2, y2);
    if (in1 && in2) return true;
    if ((x1 < kClipLeft && x2 < kClipLeft) || (x1 > kClipRight && x2 > kClipRight) ||
        (y1 < kClipTop && y2 < kClipTop) || (y1 > kClipBottom && y2 > kClipBottom))
        return false;
    bool visible = false;
    // The second end moves first, and the first end is then moved toward its new place. With one
    // move failed and the other made, the result is true though an end still lies outside.
    if (!in2 && moveOntoEdge(x2, y2, x1, y1)) visible = true;
    if (!in1 && moveOntoEdge(x1, y1, x2, y2)) visible = true;
    return visible;
}

// Level 1 leaves every second row green; level 3 leaves rows 0, 4, 8 and so on, with the others
// grey. The lander's row is set last so that it stays light green at any level.
std::array<int16_t, kViewPoints + 1> rowColours(int zoomLevel) {
    std::array<int16_t, kViewPoints + 1> colours{};
    for (int row = 0; row < kViewPoints; ++row) {
        colours[row] = kGreen;
        if (zoomLevel == 1 && row % 2 == 1) colours[row] = kGrey;
        if (zoomLevel == 3 && row % 4 != 0) colours[row] = kGrey;
    }
    colours[kLanderViewRow] = kLightGreen;
    return colours;
}

// With a zoom factor of 1, steps 1, 2 and 4 give 8, 23 (from 22.63) and 38 (from 38.05). Any other
// step keeps the current shift. Halves go to the even number, so 2.5 gives 2.
int meshShift(int zoomStep, float zoomFactor, int current) {
    double shift = 0;
    switch (zoomStep) {
    case 1:
        shift = zoomFactor * 8.0;
        break;
    case 2:
        shift = zoomFactor * std::pow(8.0, 1.5);
        break;
    case 4:
        shift = zoomFactor * std::pow(8.0, 1.75);
        break;
    default:
        return current;
    }
    return static_cast<int>(plat::roundHalfEven(shift));
}

// Must run along a row from left to right: only the left point takes its new height, because the
// next segment still needs the old height of the right one to cover its line exactly.
void Wireframe::eraseSegment(plat::Surface& surface, int row, int segment,
                             const ViewGrid& heights) {
    double x1 = columnX(segment), y1 = pointY(row, drawnShift_, drawnHeights_[row][segment]);
    double x2 = columnX(segment + 1),
           y2 = pointY(row, drawnShift_, drawnHeights_[row][segment + 1]);
    if (clipLine(x1, y1, x2, y2)) line(surface, x1, y1, x2, y2, kBlack);
    drawnHeights_[row][segment] = heights[row][segment];
}

// Draws a whole row in light green ahead of its turn; draw then goes over the same segments in the
// row's own colours.
bool Wireframe::leadLine(plat::Surface& surface, int row, const ViewGrid& heights,
                         const Hooks& hooks) {
    for (int i = 0; i < kViewPoints - 1; ++i) {
        double x1 = columnX(i), y1 = pointY(row, meshShift_, heights[row][i]);
        double x2 = columnX(i + 1), y2 = pointY(row, meshShift_, heights[row][i + 1]);
        const bool visible = clipLine(x1, y1, x2, y2);
        if (hooks.closing()) return false;
        if (visible) line(surface, x1, y1, x2, y2, kLightGreen);
    }
    hooks.yield();
    return true;
}

bool Wireframe::draw(plat::Surface& surface, const ViewGrid& heights, const ViewGrid& marks,
                     int zoomStep, float zoomFactor, const Hooks& hooks) {
    constexpr int kLast = kViewPoints - 1;
    constexpr int kAhead = 9;
    meshShift_ = meshShift(zoomStep, zoomFactor, meshShift_);
    // The main loop starts erasing at row 9, so the rows before it are cleared here.
    for (int row = 0; row < kAhead; ++row) {
        for (int l = 0; l < kLast; ++l) eraseSegment(surface, row, l, heights);
        // eraseSegment stores left points only, so the last column is stored separately.
        drawnHeights_[row][kLast] = heights[row][kLast];
        hooks.poll();
        if (hooks.closing()) return false;
    }
    for (int k = 0; k < kViewPoints; ++k) {
        for (int l = 0; l < kLast; ++l) {
            // Old lines are placed by drawnShift_ and new ones by meshShift_. A row is erased nine
            // turns before its own, since erasing it afterwards could black out its new line. The
            // last nine turns have nothing left to erase.
            if (k + kAhead < kViewPoints) {
                const int old = k + kAhead;
                double x1 = columnX(l), y1 = pointY(old, drawnShift_, drawnHeights_[old][l]);
                double x2 = columnX(l + 1),
                       y2 = pointY(old, drawnShift_, drawnHeights_[old][l + 1]);
                const bool visible = clipLine(x1, y1, x2, y2);
                if (hooks.closing()) return false;
                if (visible) line(surface, x1, y1, x2, y2, kBlack);
                drawnHeights_[old][l] = heights[old][l];
            }
            double x1 = columnX(l), y1 = pointY(k, meshShift_, heights[k][l]);
            double x2 = columnX(l + 1), y2 = pointY(k, meshShift_, heights[k][l + 1]);
            const bool visible = clipLine(x1, y1, x2, y2);
            if (hooks.closing()) return false;
            if (visible) {
                line(surface, x1, y1, x2, y2, rowColours_[k]);
                // A mark colours the segment to the right of its point, over the row's colour.
                if (marks[k][l] != 0) line(surface, x1, y1, x2, y2, kLightRed);
            }
            // The LM's own segment shows wherever the clipping left its ends.
            if (k == kLanderViewRow && l == kLanderViewColumn)
                line(surface, x1, y1, x2, y2, kYellow);
        }
        drawnHeights_[k][kLast] = heights[k][kLast];
        if (k < kLast) {
            if (!leadLine(surface, k + 1, heights, hooks)) return false;
            // Asked again because leadLine calls yield() after its own last check.
            if (hooks.closing()) return false;
        }
        hooks.poll();
        if (hooks.closing()) return false;
    }
    // Changed only after the last row: until then the rows not yet erased need the old shift to be
    // found.
    drawnShift_ = meshShift_;
    return true;
}

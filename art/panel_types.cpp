/*
 * Does the whole-number geometry and lookups behind the panel pictures. Runs are expanded into
 * control places in twips, toPixels turns a place into a pixel rectangle, and placeLabel sets a
 * label's box against that rectangle. The find functions scan in order and return a pointer to the
 * first match inside the caller's table, so it is good only while that table stays in place.
 */
#include "art/panel_types.h"

namespace art {

namespace {

// Plain division rounds towards zero, which is wrong for negative places: floorDiv(-1, 15) is -1,
// not 0. The divisor must be positive.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int ceilDiv(int a, int b) {
    return -floorDiv(-a, b);
}

} // namespace

PixelRect toPixels(const ControlPlace& p) {
    // The edges are rounded, not the size, so a place can gain a pixel: left 14 and width 15 give
    // pixels 0 to 2, a width of 2.
    const int l = floorDiv(p.left, kTwipsPerPixel), t = floorDiv(p.top, kTwipsPerPixel);
    const int r = ceilDiv(p.left + p.width, kTwipsPerPixel);
    const int b = ceilDiv(p.top + p.height, kTwipsPerPixel);
    return {l, t, r - l, b - t};
}

std::vector<ControlPlace> expandRuns(std::span<const PlaceRun> runs) {
    std::vector<ControlPlace> out;
    for (const PlaceRun& r : runs) {
        for (int k = 0; k < r.count; ++k) {
            const int col = k % r.perRow, row = k / r.perRow;
            // A negative first marks a control outside any array, and every item then gets index
            // -1. With first 4, step 2 and perRow 3, item 4 gets index 12 at column 1, row 1.
            out.push_back({r.panel, r.container, r.name, r.first < 0 ? -1 : r.first + k * r.step,
                           r.left + col * r.dx, r.top + row * r.dy, r.width, r.height});
        }
    }
    return out;
}

PixelRect placeLabel(const ControlLabel& label, const PixelRect& c, const PanelGroup& group) {
    const int w = label.w > 0 ? label.w : group.labelW;
    const int h = label.h > 0 ? label.h : group.labelH;
    const int cx = c.x + c.w / 2, cy = c.y + c.h / 2;
    switch (label.side) {
    case LabelSide::Above:
        // Leaves a 2-pixel gap: a control at y = 100 with a 20-pixel label and no lift gives 78 to
        // 98. Lift has no effect on the other sides.
        return {cx - w / 2, c.y - 2 - h - label.lift, w, h};
    case LabelSide::Right:
        return {c.right() + 3, cy - h / 2, w, h};
    case LabelSide::Below:
        return {cx - w / 2, c.bottom() + 1, w, h};
    }
    return {};
}

const ControlPlace* findPlaceIn(std::span<const ControlPlace> places, std::string_view name,
                                int index) {
    for (const ControlPlace& p : places)
        if (p.name == name && p.index == index) return &p;
    return nullptr;
}

const PanelGroup* findGroupIn(std::span<const PanelGroup> groups, int panel,
                              std::string_view title) {
    for (const PanelGroup& g : groups)
        if (g.panel == panel && g.title == title) return &g;
    return nullptr;
}

const ControlLabel* findLabelIn(std::span<const ControlLabel> labels, int panel,
                                std::string_view control, int index) {
    for (const ControlLabel& l : labels)
        if (l.panel == panel && l.control == control && l.index == index) return &l;
    return nullptr;
}

bool isOneOf(std::span<const std::string_view> names, std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

bool insidePolygon(std::span<const std::array<double, 2>> poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const auto& a = poly[i];
        const auto& b = poly[j];
        // Counts edges crossed by a ray towards larger x; an odd count means inside. Horizontal
        // edges fail the first test, so the division never meets zero, and a corner shared by a
        // rising pair of edges counts once.
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
            in = !in;
    }
    return in;
}

} // namespace art

#pragma once
// What both consoles' pictures are described by: control places in twips, the titled groups the
// panels are printed with, the labels beside the controls and free captions.
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace art {

inline constexpr int kTwipsPerPixel = 15;

struct ControlPlace {
    int panel = 0;              // 1..3, or 0 for a control placed on the form itself
    std::string_view container; // "" on the panel (or form); else the page that holds it
    std::string_view name;      // control name, as the code names it
    int index = -1;             // control-array index, -1 when not an array
    int left = 0, top = 0, width = 0, height = 0; // twips
};

// A rectangle in pixels, for drawing and geometry checks.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool overlaps(const PixelRect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool inside(const PixelRect& o) const {
        return x >= o.x && y >= o.y && right() <= o.right() && bottom() <= o.bottom();
    }
};

// Rounds outward so that a place never looks smaller than its twips say.
PixelRect toPixels(const ControlPlace& p);

// A run of `count` controls of one array: item k has index first + k * step and sits at
// (left + (k % perRow) * dx, top + (k / perRow) * dy). count 1 places a single control.
struct PlaceRun {
    int panel;
    std::string_view container;
    std::string_view name;
    int first, count, step;
    int left, top, width, height;
    int dx = 0, dy = 0, perRow = 1 << 20;
};

std::vector<ControlPlace> expandRuns(std::span<const PlaceRun> runs);

// A titled frame around controls that belong together. Pixels on the panel.
struct PanelGroup {
    int panel;
    std::string_view title;
    int x, y, w, h;
    int labelW = 0, labelH = 0; // default label box of the group's controls
    double labelPoints = 8.25;  // preferred label size; smaller only when a label would not fit
    double titlePoints = 8.25;
    bool titled = true; // false: a plain frame (where a title would run into the controls)
};

enum class LabelSide { Above, Right, Below };

// The text printed beside one control. The box is placed from the control's layout place.
struct ControlLabel {
    int panel;
    std::string_view control;
    int index;
    std::string_view text;
    std::string_view group;
    LabelSide side = LabelSide::Above;
    int w = 0, h = 0; // 0: the group's label box
    int lift = 0;     // pixels the box is raised above its usual place (labels over a cover)
};

// Free text on a panel (units, scales), centred in (x, y, w).
struct PanelCaption {
    int panel;
    int x, y, w;
    std::string_view text;
    double points = 7.0;
};

// The label's box in panel pixels, beside the control's place as the label's side says.
PixelRect placeLabel(const ControlLabel& label, const PixelRect& control, const PanelGroup& group);

// Lookups over one console's tables; null when nothing matches.
const ControlPlace* findPlaceIn(std::span<const ControlPlace> places, std::string_view name,
                                int index);
const PanelGroup* findGroupIn(std::span<const PanelGroup> groups, int panel,
                              std::string_view title);
const ControlLabel* findLabelIn(std::span<const ControlLabel> labels, int panel,
                                std::string_view control, int index);
bool isOneOf(std::span<const std::string_view> names, std::string_view name);

// Point-in-polygon by crossings, for the small filled shapes the pictures draw.
bool insidePolygon(std::span<const std::array<double, 2>> poly, double x, double y);

} // namespace art

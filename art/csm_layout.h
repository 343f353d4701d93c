#pragma once
// Where every control of the CSM console form sits: the design places the form carried, as a
// table. Places are in twips (15 to a pixel) relative to the control's container: a panel picture
// box, a centre screen of panel 2, or the form itself (panel 0).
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

// Every control of frmLunar, in table order.
const std::vector<ControlPlace>& csmLayout();

// The place of one control; nullptr when the form has no such control.
const ControlPlace* findPlace(std::string_view name, int index = -1);

// The panel's own size in pixels (panel 3 is two pixels larger each way).
PixelRect panelPixels(int panel);

// The centre screens of panel 2 that share one rectangle, one of them shown at a time.
bool isCentreScreen(std::string_view name);

} // namespace art

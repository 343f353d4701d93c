#pragma once
// The background pictures of the three CSM panels: console face, group frames and titles, switch
// labels, lamp legends, read-out windows and gauge bezels. The controls themselves are drawn on
// top of these by the form.
#include <string>
#include <string_view>
#include <vector>

#include "art/csm_layout.h"
#include "platform/graphics/surface.h"
#include "platform/graphics/text.h"

namespace art {

// Width of the hazard stripes drawn around each guard cover, outside its place.
inline constexpr int kCoverStripe = 3;

// Panel 1 or 2: 640 x 480; panel 3: 642 x 482. Any other number gives an empty surface.
plat::Surface drawCsmPanel(int panel);

// The same picture with every control place outlined (switches magenta, others cyan) and the
// label boxes marked, for looking at the layout.
plat::Surface drawCsmPanelDebug(int panel);

// A text broken into lines that fit a box, at the largest size not above `points` that fits.
struct FittedText {
    std::vector<std::string> lines;
    plat::FontSpec font;
    bool fits = false; // false: even the smallest size overflows; `lines` is its best try
};
FittedText fitText(std::string_view text, int boxW, int boxH, double points);

} // namespace art

#pragma once
// The background pictures of the three CSM panels: console face, group frames and titles, switch
// labels, lamp legends, read-out windows and gauge bezels. The controls themselves are drawn on
// top of these by the form.
#include <string>
#include <string_view>
#include <vector>

#include "art/csm_layout.h"
#include "art/panel_drawing.h"
#include "platform/graphics/surface.h"

namespace art {

// Width of the hazard stripes drawn around each guard cover, outside its place.
inline constexpr int kCoverStripe = 3;

// Panel 1 or 2: 640 x 480; panel 3: 642 x 482. Any other number gives an empty surface.
plat::Surface drawCsmPanel(int panel);

// The same picture with every control place outlined (switches magenta, others cyan) and the
// label boxes marked, for looking at the layout.
plat::Surface drawCsmPanelDebug(int panel);

} // namespace art

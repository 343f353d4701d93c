#pragma once
// The background pictures of the three LM panels: a warm brown-grey face with amber titles (the
// CSM's is cool grey), group frames, switch and gauge labels, lamp sockets with their legends,
// read-out windows, the bezels of the window views, the radar display and the panel-3 screens.
// The controls are drawn on top of these by the form.
#include "platform/graphics/surface.h"

namespace art {

// Panels 1 to 3: 640 x 480. Any other number gives an empty surface.
plat::Surface drawLmPanel(int panel);

// The same picture with every control place outlined (switches magenta, others cyan) and the
// label boxes marked, for looking at the layout.
plat::Surface drawLmPanelDebug(int panel);

} // namespace art

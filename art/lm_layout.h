#pragma once
// Where every control of the LM console form sits, as a table: the places the form's design
// gives (the window views, the radar display, the reply box, the panel-3 screens, the strip box)
// kept exactly, the rest laid out so that each switch sits in its group. Twips (15 to a pixel),
// relative to the control's container: a panel picture box, a window box or screen of a panel,
// or the form itself (panel 0).
#include <string_view>
#include <vector>

#include "art/panel_types.h"

namespace art {

// Every control of frmLander, in table order.
const std::vector<ControlPlace>& lmLayout();

// The place of one control; nullptr when the form has no such control.
const ControlPlace* findLmPlace(std::string_view name, int index = -1);

// Every LM panel is 640 x 480.
PixelRect lmPanelPixels();

// The six screens of panel 3 that share one place, one of them shown at a time.
bool isLmScreen(std::string_view name);

} // namespace art

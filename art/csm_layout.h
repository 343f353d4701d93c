#pragma once
// Where every control of the CSM console form sits: the design places the form carried, as a
// table. Places are in twips (15 to a pixel) relative to the control's container: a panel picture
// box, a centre screen of panel 2, or the form itself (panel 0).
#include <string_view>
#include <vector>

#include "art/panel_types.h"

namespace art {

// Every control of frmLunar, in table order.
const std::vector<ControlPlace>& csmLayout();

// The place of one control; nullptr when the form has no such control.
const ControlPlace* findPlace(std::string_view name, int index = -1);

// The panel's own size in pixels (panel 3 is two pixels larger each way).
PixelRect panelPixels(int panel);

// The centre screens of panel 2 that share one rectangle, one of them shown at a time.
bool isCentreScreen(std::string_view name);

} // namespace art

#pragma once
// The lit pictures of the LM console's lamps (the caution lamps of panels 1 and 2, the master
// alarm, the AOS lamp), each at its control's size.
#include <string_view>

#include "platform/graphics/surface.h"

namespace art {

// imgLM1w, imgLM2w with their index; imgMAlarm, imgLM3AOS with -1. Empty when the control is
// not a lamp of this console.
plat::Surface drawLmLamp(std::string_view control, int index = -1);

bool isLmLamp(std::string_view control);

} // namespace art

#pragma once
// The lit pictures of the CSM console's lamps (caution lamps, master alarm, AOS, engine and stage
// lights) and the trajectory dot: pictures the form holds, each at its control's size.
#include <string_view>

#include "platform/graphics/surface.h"

namespace art {

// The lit picture of a lamp control (imgCSM2w, imgCSM3w with their index; imgMAlarm, imgCSM3Aos,
// imgEngine1..5, imgEngineFail, imgStageIgnition, yellowDot with -1). Empty when the control is
// not a lamp of this console.
plat::Surface drawCsmLamp(std::string_view control, int index = -1);

// The lamp controls of the console (the trajectory dot is not one: it has no socket).
bool isCsmLamp(std::string_view control);

} // namespace art

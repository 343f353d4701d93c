#pragma once
// The lit faces of the CSM console's lamps: the socket as the panel prints it, lit in the lamp's
// colour, with its legend in dark ink, so a lit lamp still says what it is for.
#include <string_view>

#include "art/csm_layout.h"
#include "platform/graphics/pictures.h"

namespace csm {

bool isLamp(std::string_view name);

// The lit face of the lamp at `place`, cut from the panel picture it sits on.
plat::Picture litLampFace(const art::ControlPlace& place, const plat::Surface& panelPicture);

} // namespace csm

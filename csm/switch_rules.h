#pragma once
// The rules every CSM switch press follows before its own effect: which switches turn on
// without main power, which are momentary panel changes, and when a switch-on is refused.
#include <array>
#include <cstdint>

#include "frame/mission_state.h"

namespace csm {

// Turns on whatever CSMMainPowerOn says: the panel changes, CSM SYSTEM and the crew transfer.
bool lockExempt(int16_t panel, int16_t index);

// The CSM panel (1..3) that a momentary panel-change switch shows; 0 for any other switch.
int16_t panelChangeTarget(int16_t panel, int16_t index);

// Whether turning the switch on is refused: main power off with no bypass, or only the bypass
// lifting the lock for a fuel cell that has been shut (`fuelCellShut` cells 1..3).
bool switchOnRefused(const MissionState& S, int16_t panel, int16_t index,
                     const std::array<int16_t, 4>& fuelCellShut);

} // namespace csm

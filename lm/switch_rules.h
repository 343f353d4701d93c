#pragma once
// The rules every LM switch press follows before its own effect: when a panel counts as
// powered, which switches still act on a panel without power, which may be turned on without
// LM main power, and which are the momentary panel changes.
#include <cstdint>

#include "frame/mission_state.h"

namespace lm {

// LM panel codes and the panel-3 switches that power them.
inline constexpr int16_t kPanel1 = 4, kPanel2 = 5, kPanel3 = 6;
inline constexpr int16_t kMainPowerSwitch = 17; // panel 3

// LM panel `panel` (4..6) has power: its battery holds charge, and LM main power and the
// panel's breaker (panel-3 switches 15, 19, 23) are on.
bool panelPowered(const MissionState& S, int16_t panel);

// The switch still acts on its panel without power; these are also the panel-3 switches a
// loss of the panel's power leaves as they are.
bool actsUnpowered(int16_t panel, int16_t index);

// The switch may be turned on while LM main power is off.
bool onWithoutMainPower(int16_t panel, int16_t index);

// The LM panel (4..6) a momentary panel-change switch shows; 0 for any other switch.
int16_t navigationTarget(int16_t panel, int16_t index);

// A press is ignored without the click: the panel has no power and the switch is not one that
// acts without it, and nothing lifts the check.
bool pressIgnored(const MissionState& S, int16_t panel, int16_t index);

// A switch-on is refused after the click: LM main power off, the switch not one that may come
// on without it, and nothing lifts the check.
bool switchOnRefused(const MissionState& S, int16_t panel, int16_t index);

} // namespace lm

#pragma once
// The burn parameters mission control assigns by voice before each burn (a gimbal-rate set, a
// duration, a thrust setting), the throttle's thrust level, the decorative rate digits, and the
// checks the scripts and the confirming switches make against what the crew has set.
#include <cstdint>

#include "frame/mission_state.h"

class Program;

namespace plat {
class Random;
}

namespace timeline {

// Assigns and announces a burn duration (channel 1). `Index` is a value the scripts pass and
// nothing uses. Nothing is assigned while the flight screen is in front.
void ThrustDuration(Program& prog, int16_t Index);
// Assigns and announces a thrust setting (channel 5).
void ThrustPercent(Program& prog);
// Assigns and announces a gimbal-rate set (channel 5); "NO GO" becomes the rejected-rates text.
void PlayGimbalSet(Program& prog);

// ThrustLevel from ThrottleSetting: 10, 15 .. 105 give levels 1..20, anything else 0.
void ConvertUThrst(MissionState& S);
// Fills the twelve rate-digit tables with fresh random digits 0..9.
void initGimbals(MissionState& S, plat::Random& random);

} // namespace timeline

#pragma once
// What the burn parameters need outside the timeline: the throttle's thrust level, which either
// console's lever asks for after each move, and the decorative rate digits the start-up draws.
// The assignments and the gimbal check are the timeline's (timeline/timeline.h).
#include <cstdint>

#include "frame/mission_state.h"

namespace plat {
class Random;
}

namespace timeline {

// ThrustLevel from ThrottleSetting: 10, 15 .. 105 give levels 1..20, anything else 0.
void ConvertUThrst(MissionState& S);
// Fills the twelve rate-digit tables with fresh random digits 0..9.
void initGimbals(MissionState& S, plat::Random& random);

} // namespace timeline

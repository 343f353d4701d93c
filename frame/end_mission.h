#pragma once
// The one way the mission is ended: the run loop leaves after the pass that ends it, and the
// verdict of `code` is shown. Each ending says what becomes of the crew, so that it reads at the
// call; the trace records the ending and the crew as it then stands.
#include <cstdint>

#include "frame/mission_state.h"

enum class Crew {
    Lost,      // CrewLost -1
    Alive,     // CrewLost 0
    Unchanged, // CrewLost as it was
};

// RunState 0, EndReason `code`, CrewLost by `crew`; traces "end <code> crew lost|alive".
void endMission(MissionState& S, int16_t code, Crew crew);

#pragma once
// The constant tables of the mission state, filled once during start-up and only read after:
// the switch pictures of the six panels, the display pictures, the chatter sounds and the
// checklist. Paths are built from the asset roots already in the state.
#include <functional>

#include "frame/mission_state.h"

struct StartupTableHooks {
    // Runs the event pump at the three points where the start-up yields while filling.
    std::function<void()> yield;
    // Fills the gimbal rate digits; called before the first picture table, where the start-up
    // calls it.
    std::function<void()> initGimbals;
};

// Fills every start-up table in start-up order, calling the hooks (either may be empty) at their
// places: initGimbals, eight-ball buttons, re-entry frames, yield, re-entry views, picture
// noise, guidance screens, yield, the twelve switch tables (a yield between the LM panel-3 off
// and on pictures), camera pictures, chatter clips, checklist.
void fillStartupTables(MissionState& S, const StartupTableHooks& hooks = {});

#pragma once
// The text of the status board: the checklist lines around the current one, newest first.
#include <cstdint>
#include <string>

#include "frame/mission_state.h"

// The CSM board's checklist caption for `ChecklistIndex`: the telemetry-loss text for -1, line
// 0 alone for 0, the current line down to line 0 for 1 to 3, the current line and the four
// before it from 4 on; lines joined by `LineBreak`.
std::string csmChecklistCaption(const MissionState& S);
// The LM board's caption: the current line and the three before it. Below line 3 `changes` is
// false: the board keeps what it shows.
std::string lmChecklistCaption(const MissionState& S, bool& changes);
// `RemarksText`, or the no-remarks line for "none".
std::string remarksCaption(const MissionState& S);

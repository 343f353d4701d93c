#pragma once
// The text of the status board: the checklist lines around the current one, newest first.
#include <optional>
#include <string>

#include "frame/mission_state.h"

// The CSM board's checklist caption for `ChecklistIndex`: the telemetry-loss text for -1, line
// 0 alone for 0, the current line down to line 0 for 1 to 3, the current line and the four
// before it from 4 on; lines joined by `LineBreak`. None, so that the board keeps what it shows,
// for an index that names a line the checklist does not have.
std::optional<std::string> csmChecklistCaption(const MissionState& S);
// The LM board's caption: the current line and the three before it. None below line 3 (the LM
// board never shows the telemetry loss) and for a line the checklist does not have.
std::optional<std::string> lmChecklistCaption(const MissionState& S);
// `RemarksText`, or the no-remarks line for exactly "none".
std::string remarksCaption(const MissionState& S);

// The instruments the run loop steps once a pass.
#include <optional>
#include <string>

#include "frame/console_front.h"
#include "systems/status_board.h"
#include "systems/systems.h"

void Systems::Update_Update() {
    const MissionState& S = S_;
    if (!front_.onConsole()) return;
    std::optional<std::string> lines =
        front_.csm() ? csmChecklistCaption(S) : lmChecklistCaption(S);
    if (lines) front_.showChecklist(std::move(*lines));
    front_.showRemarks(remarksCaption(S));
}

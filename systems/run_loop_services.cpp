// The instruments the run loop steps once a pass.
#include <optional>
#include <span>

#include "frame/console_front.h"
#include "frame/end_mission.h"
#include "platform/toolkit/controls.h"
#include "systems/status_board.h"
#include "systems/systems.h"

void Systems::launchrates() {
    // The seven target triples of the attitude counters arrive with the panel read-outs.
}

void Systems::Update_Update() {
    const MissionState& S = S_;
    if (front_.csm()) {
        front_.showChecklist(csmChecklistCaption(S));
        front_.showRemarks(remarksCaption(S));
    } else if (front_.lm()) {
        bool changes = false;
        std::string lines = lmChecklistCaption(S, changes);
        if (changes) front_.showChecklist(std::move(lines));
        front_.showRemarks(remarksCaption(S));
    }
}

void Systems::CameraViews() {
    // The re-entry frames and the picture noise arrive with the CSM centre pages.
}

// The queue of pending switch requests: two slots of a panel code and a switch index, panel
// code 0 marking a free slot. Nothing in the mission files a request, so it stays empty.
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {
constexpr int kSlots = 2;
}

void Timeline::miss_dQAbort(int16_t panel, int16_t holdbutton) {
    MissionState& S = prog_.S;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (S.QueuedPanels[slot] != panel || S.QueuedButtons[slot] != holdbutton) continue;
        S.QueuedPanels[slot] = 0;
        S.QueuedButtons[slot] = 0;
    }
}

// A request goes into the first free slot; with both taken, mission control gives up on the
// configuration and ends the mission, crew alive.
void Timeline::miss_Abort(int16_t panel, int16_t holdbutton) {
    MissionState& S = prog_.S;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (S.QueuedPanels[slot] != 0) continue;
        S.QueuedPanels[slot] = panel;
        S.QueuedButtons[slot] = holdbutton;
        return;
    }
    playSound(S, prog_.sound, S.AssetDrive + "\\misscon\\noconfig.wav", 1, kPlayOnce);
    endMission(S, 0, Crew::Alive);
}

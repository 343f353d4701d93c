// The once-a-second models of the master tick.
#include <span>
#include <string>

#include "frame/console_front.h"
#include "systems/systems.h"

namespace {

// The computer-status page's word for a stage's state; other states have none.
struct StageWord {
    int16_t state;
    const char* word;
};
constexpr StageWord kStageWords[] = {{1, "READY"}, {2, "ARMED"}, {3, "JETTED"}};

// The stage row of the computer-status page begins at this label.
constexpr int kStageStatusLabel = 12;

std::string stageWord(int16_t state) {
    for (const StageWord& w : kStageWords)
        if (w.state == state) return w.word;
    return {};
}

// The state of the stage in use: the highest one whose state is not 0, the SPS (cell 4) first.
int16_t stageInUse(const MissionState& S) {
    for (int cell = 4; cell >= 1; --cell)
        if (S.StageStates[cell] != 0) return S.StageStates[cell];
    return 0;
}

} // namespace

void Systems::CAMERA() {
    // The external-camera pictures arrive with the CSM centre pages.
}

void Systems::RadarDock() {
    // The rendezvous-radar sequence arrives with the CSM centre pages.
}

void Systems::update8() {
    MissionState& S = S_;
    if (!front_.csm()) return;
    S.EightBallFrame = static_cast<int16_t>((S.EightBallFrame + 1) % 12);
    front_.showBall(S.EightBallFrame);
}

void Systems::UpdateDataRadar() {
    const MissionState& S = S_;
    if (!front_.csm()) return;
    // Pages 3 (SPS) and 5 (ECS): their values arrive with the systems model.
    if (S.CSMDisplayPage != 8) return;
    if (S.PrimeComputerOn != 1 && S.BackupComputerOn != 1) {
        ZeroCSD();
        return;
    }
    front_.showComputerStatus(kStageStatusLabel, stageWord(stageInUse(S)));
    // The radio, computer and stage-row labels around it arrive with the systems model.
}

void Systems::lmCamera() {
    // The LM window camera arrives with the LM models.
}

void Systems::DataCurves() {
    // The LM trajectory plot arrives with the LM models.
}

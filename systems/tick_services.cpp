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

void Systems::updateclock() {
    const MissionState& S = S_;
    if (front_.flightScreen() || S.ClockDisplayOn == 0) return;
    // Cell 0 of the clock digits holds nothing: place 0, the seconds units, shows cell 1.
    front_.showReadout(Readout::Clock, std::span<const int16_t>(S.ClockDigits).subspan(1, 6));
}

void Systems::WhatProblem(int16_t& Waiting_To_Clear) {
    // The malfunction draw, its problems and their fixes arrive with the malfunction manager;
    // until then no problem strikes and the window closes at its first call.
    Waiting_To_Clear = 0;
}

void Systems::CAMERA() {
    // The external-camera pictures arrive with the CSM centre pages.
}

void Systems::RadarDock() {
    // The rendezvous-radar sequence arrives with the CSM centre pages.
}

void Systems::UpdateVelocity() {
    // The V-warning count and its two digits arrive with the systems model.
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

void Systems::EngineBurn() {
    MissionState& S = S_;
    if (!front_.csm()) return;
    struct Burn {
        int stage;     // `StageStates` cell
        int propCell;  // `StagePropellant` cell
        int16_t spend; // a second of propellant
    };
    static constexpr Burn kStages[] = {{1, 0, 115}, {2, 1, 220}, {3, 2, 185}};
    const bool allowed[] = {S.StagesJettisoned == 0, S.StagesJettisoned < 2,
                            S.StagesJettisoned == 2};
    for (int k = 0; k < 3; ++k) {
        const Burn& b = kStages[k];
        if (S.StageStates[b.stage] != 2 || !allowed[k]) continue;
        int16_t& prop = S.StagePropellant[b.propCell];
        prop = static_cast<int16_t>(prop > b.spend - 32768 ? prop - b.spend : -32768);
        if (prop <= 0) S.StageStates[b.stage] = 0;
    }
    if (S.StageStates[4] == 2) {
        S.SPSPropellant -= 14.0F;
        if (S.SPSPropellant <= 0.0F) S.StageStates[4] = 0;
    }
}

void Systems::ReEntryDot() {
    // The corridor dot arrives with the re-entry flight model.
}

void Systems::REENTRY() {
    // The re-entry flight model arrives with its own work.
}

void Systems::reentAlt() {
    // The re-entry altitude read-out arrives with the re-entry flight model.
}

void Systems::reentvel() {
    // The re-entry velocity read-out arrives with the re-entry flight model.
}

void Systems::lmSysData() {
    // The LM status labels arrive with the LM models.
}

void Systems::lmPanels() {
    // The LM panel power arrives with the LM models.
}

void Systems::lmfuel() {
    // The LM tank gauges arrive with the LM models.
}

void Systems::lmEngines() {
    // The LM propellant use arrives with the LM models.
}

void Systems::lmAtmosphere() {
    // The LM cabin oxygen arrives with the LM models.
}

void Systems::lmBattDep2() {
    // The LM electrical model arrives with the LM models.
}

void Systems::lmCamera() {
    // The LM window camera arrives with the LM models.
}

void Systems::DataCurves() {
    // The LM trajectory plot arrives with the LM models.
}

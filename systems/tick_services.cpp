// The once-a-second models of the master tick.
#include "frame/program.h"
#include "systems/systems.h"

void Systems::updateclock() {
    // The clock read-out's digit cells arrive with the consoles' read-outs.
}

void Systems::WhatProblem(int16_t& Waiting_To_Clear) {
    // The malfunction draw, its problems and their fixes arrive with the malfunction manager;
    // until then no problem strikes and the window closes at its first call.
    Waiting_To_Clear = 0;
}

void Systems::CAMERA() {
    // The external-camera pictures arrive with the CSM centre pages.
}

void Systems::WarningCheck() {
    // The master alarm on a blinking lamp arrives with caution and warning.
}

void Systems::RadarDock() {
    // The rendezvous-radar sequence arrives with the CSM centre pages.
}

void Systems::UpdateVelocity() {
    // The V-warning read-out arrives with the panel read-outs.
}

void Systems::update8() {
    MissionState& S = prog_.S;
    if (S.ConsoleView < 1 || S.ConsoleView > 3) return;
    S.EightBallFrame = static_cast<int16_t>((S.EightBallFrame + 1) % 12);
    // The ball picture itself arrives with the panel read-outs.
}

void Systems::UpdateDataRadar() {
    // The SPS, ECS and computer-status pages arrive with the CSM centre pages.
}

void Systems::EngineBurn() {
    MissionState& S = prog_.S;
    if (S.ConsoleView < 1 || S.ConsoleView > 3) return;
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

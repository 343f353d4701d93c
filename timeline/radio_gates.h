#pragma once
// The radio-link gates of mission control's voice calls, tested at the moment of each call.
#include "frame/mission_state.h"

enum class Gate {
    None,    // ungated
    Primary, // P: primary station tuned and the OMNI band on
    Second,  // S: second station tuned and the BRAVO band on
    Tuning,  // T: primary station tuned, whatever the bands
};

inline bool gateOpen(const MissionState& S, Gate gate) {
    switch (gate) {
    case Gate::Primary:
        return S.PrimeStation == S.PrimeStationRequired && S.OmniBandOn != 0;
    case Gate::Second:
        return S.SecondStation == S.SecondStationRequired && S.BravoBandOn != 0;
    case Gate::Tuning:
        return S.PrimeStation == S.PrimeStationRequired;
    case Gate::None:
        break;
    }
    return true;
}

// The launch-vehicle stages and the SPS: their propellant burns once a second while they burn,
// and the engine lamps of CSM panel 1 follow the engines that run.
#include <cmath>

#include "frame/console_front.h"
#include "systems/systems.h"

namespace {

// The three launch stages: `StageStates` cell, `StagePropellant` cell, a second's burn, and the
// `StagesJettisoned` count at which the stage's propellant is gone with the stage.
struct LaunchStage {
    int stage;
    int propCell;
    int16_t spend;
    int16_t goneAt;
};
constexpr LaunchStage kSIC{1, 0, 115, 1};
constexpr LaunchStage kSII{2, 1, 220, 2};
constexpr LaunchStage kSIVB{3, 2, 185, 3};

constexpr int kSPS = 4;
constexpr float kSPSSpend = 14.0F;
// The SPS percentage is its propellant over this.
constexpr float kSPSPerPercent = 18.0F;

constexpr int16_t kBurning = 2;
constexpr int16_t kOff = 0;

} // namespace

void Systems::EngineBurn() {
    MissionState& S = S_;
    if (front_.flightScreen() || S.EngineBurning != -1) return;
    const auto burn = [&S](const LaunchStage& st, bool mayBurn, bool spends) {
        int16_t& state = S.StageStates[st.stage];
        int16_t& prop = S.StagePropellant[st.propCell];
        if (state == kBurning && mayBurn) {
            if (prop <= 0)
                state = kOff;
            else if (spends)
                prop = static_cast<int16_t>(prop - st.spend);
        } else if (S.StagesJettisoned == st.goneAt) {
            prop = 0;
        }
    };
    burn(kSIC, S.StagesJettisoned == 0, true);
    burn(kSII, S.StagesJettisoned < 2, true);
    // The S-IVB burns only once both stages below it are gone.
    burn(kSIVB, S.StagesJettisoned < 3, S.StagesJettisoned == 2);
    if (S.StageStates[kSPS] == kBurning) {
        S.SPSPropellant -= kSPSSpend;
        if (S.StagePropellant[3] <= 0) {
            S.StageStates[kSPS] = kOff;
            return;
        }
        S.StagePropellant[3] =
            static_cast<int16_t>(std::nearbyint(S.SPSPropellant / kSPSPerPercent));
    }
}

void Systems::UpdateEngines() {
    if (S_.EngineBurning != -1) return;
    front_.showEngineLamps(S_.EnginesRunning);
}

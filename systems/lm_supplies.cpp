// The LM's supplies, once a second while an LM panel is in front: which tanks feed the engines
// and how full they show, the propellant the burning engines take from them, and the cabin
// oxygen with the grace the crew has to mend a failing supply.
#include <array>
#include <cmath>

#include "frame/console_front.h"
#include "frame/end_mission.h"
#include "platform/legacy/numeric.h"
#include "systems/systems.h"

namespace {

constexpr int16_t kOn = 6;

// The three tanks: the panel-2 valve that selects each, and the level a full gauge shows.
struct Tank {
    int16_t valve;
    double levelPerGaugeStep;
};
constexpr std::array<Tank, 3> kTanks{{
    {7, 25.0}, // descent, 2500 full
    {10, 7.5}, // ascent, 750 full
    {13, 8.0}, // RCS, 800 full
}};
constexpr size_t kDescent = 0, kAscent = 1, kRCS = 2;

// After the landing the descent stage stays behind, after the docking the ascent stage.
struct SpentTank {
    size_t tank;
    int16_t fromClock;
};
constexpr std::array<SpentTank, 2> kSpentTanks{{{kDescent, 1675}, {kAscent, 2020}}};

// What the engines take each second from the tanks that feed.
constexpr int kDescentAlone = 15, kDescentShare = 7, kAscentShareWithDescent = 3;
constexpr int kSecondDrawAlone = 8, kSecondDrawShare = 4;

// The cabin oxygen: used while the supply is on; the seconds a failure may run.
constexpr float kCabinOxygenFull = 100.0F;
constexpr float kCabinOxygenPerSecond = 0.2F;
constexpr int16_t kGraceBeforeWarning = 30, kGraceSeconds = 60;
constexpr int16_t kOxygenEndReason = 9;

} // namespace

void Systems::lmfuel() {
    MissionState& S = S_;
    if (!front_.lm()) return;

    for (const SpentTank& spent : kSpentTanks)
        if (S.MissionClock >= spent.fromClock) {
            S.LMTankLevels[spent.tank] = 1;
            front_.setLmGauge(GaugeBank::LM1, static_cast<int>(spent.tank), 1);
        }
    for (size_t k = 0; k < kTanks.size(); ++k) {
        if (S.LMTankLevels[k] <= 0) {
            S.LMTankLevels[k] = 1;
            front_.setLmGauge(GaugeBank::LM1, static_cast<int>(k), 1);
        }
        if (S.LMPanel2GaugeValues[k] <= 0) {
            S.LMPanel2GaugeValues[k] = 1;
            front_.setLmGauge(GaugeBank::LM2, static_cast<int>(k), 1);
        }
    }

    int16_t* feeding[] = {&S.DescentTankFeeding, &S.AscentTankFeeding, &S.RCSTankFeeding};
    for (int16_t* flag : feeding) *flag = 0;
    if (S.LMPanel3Switches.get(17) != kOn || S.LMPanel2Switches.get(1) != kOn) return;

    // A selected tank always feeds: the floor above keeps even an empty one at 1.
    for (size_t k = 0; k < kTanks.size(); ++k) {
        if (S.LMPanel2Switches.get(kTanks[k].valve) != kOn || S.LMTankLevels[k] <= 0) continue;
        *feeding[k] = -1;
        front_.showLmGauge(GaugeBank::LM1, static_cast<int>(k));
        front_.setLmGauge(GaugeBank::LM1, static_cast<int>(k),
                          S.LMTankLevels[k] / kTanks[k].levelPerGaugeStep);
    }
}

void Systems::lmEngines() {
    MissionState& S = S_;
    if (!front_.lm() || S.LMEngineFiring != -1) return;
    const bool descent = S.DescentTankFeeding != 0, ascent = S.AscentTankFeeding != 0,
               rcs = S.RCSTankFeeding != 0;
    const auto take = [&](size_t tank, int units) { plat::addInt16(S.LMTankLevels[tank], -units); };

    if (S.LMPanel1Switches.get(4) == kOn) {
        if (descent && ascent) {
            take(kDescent, kDescentShare);
            take(kAscent, kAscentShareWithDescent);
        } else if (descent) {
            take(kDescent, kDescentAlone);
        } else if (ascent) {
            take(kAscent, kDescentAlone);
        }
    }
    if (S.LMPanel1Switches.get(6) == kOn) {
        if (ascent && rcs) {
            take(kAscent, kSecondDrawShare);
            take(kRCS, kSecondDrawShare);
        } else if (ascent) {
            take(kAscent, kSecondDrawAlone);
        } else if (rcs) {
            take(kRCS, kSecondDrawAlone);
        }
    }

    // The flow gauges show the mean of what the two tank gauges showed before this second's draw.
    const int descentShown = front_.lmGauge(GaugeBank::LM1, 0).value_or(0);
    const int ascentShown = front_.lmGauge(GaugeBank::LM1, 1).value_or(0);
    const int16_t mean = plat::CInt((descentShown + ascentShown) / 2.0);
    S.LMPanel2GaugeValues[1] = mean;
    S.LMPanel2GaugeValues[2] = mean;
}

void Systems::lmAtmosphere() {
    MissionState& S = S_;
    if (S.LMOxygenModelOn == 0) return;
    if (!cabinModelStarted_) {
        cabinModelStarted_ = true;
        CabinOxygen = kCabinOxygenFull;
        OxygenGraceStep = 1;
    }

    const bool supplyOn = S.LMPanel3Switches.get(25) == kOn;
    const bool secondSwitchOn = S.LMPanel2Switches.get(19) == kOn;
    if (supplyOn) {
        CabinOxygen -= kCabinOxygenPerSecond;
        const float whole = std::trunc(CabinOxygen);
        S.LMPanel2GaugeValues[0] = whole > 0 ? static_cast<int16_t>(whole) : int16_t{0};
        if (S.LMPanel2GaugeValues[0] <= 0) {
            S.LMPanel2GaugeValues[0] = 0;
            S.LMOxygenProblem = -1;
        }
    }

    if (supplyOn && secondSwitchOn) {
        if (S.LampTestOn == 0) S.LMPanel2Lights[9] = S.LMPanel2Lights[11] = kLampOff;
        S.LMSystemStates[3] = -1;
        S.LMOxygenRestored = -1;
    } else {
        if (!secondSwitchOn) {
            S.LMPanel2Lights[9] = kLampBlinking;
            S.LMSystemStates[3] = 0;
        }
        if (!supplyOn) S.LMPanel2Lights[11] = kLampBlinking;
        S.LMOxygenProblem = -1;
        S.LMOxygenRestored = 0;
        OxygenGraceStep = 1;
    }

    if (S.LMOxygenProblem == 0) return;
    if (S.LMOxygenRestored != 0) OxygenGraceStep = -1;

    // The count runs up a second while the supply fails and back while it is mended; at 0 the
    // failure is over. Nothing here puts out the warning lamp once it is lit.
    if (OxygenGraceCount == 0) {
        if (supplyOn && secondSwitchOn) S.LMOxygenProblem = 0;
        OxygenGraceStep = 1;
        S.LMOxygenRestored = 0;
        OxygenGraceCount = 1;
    } else if (OxygenGraceCount >= kGraceSeconds) {
        endMission(S, kOxygenEndReason, Crew::Lost);
    } else {
        if (OxygenGraceCount > kGraceBeforeWarning) S.LMPanel2Lights[4] = kLampBlinking;
        OxygenGraceCount = static_cast<int16_t>(OxygenGraceCount + OxygenGraceStep);
    }
}

// The CSM's power as the instruments see it: the main-bus and fuel-pump failures, the battery
// states, and the once-a-pass refresh of the gauges of the panel in front with the bus totals
// and the docking-RCS limit.
#include <cmath>
#include <limits>

#include "frame/console_front.h"
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "systems/systems.h"

namespace {

// Fuel cells 0..2 and batteries 9..11 of `CSMSupplies`, each with the CSM panel-3 switches
// that feed them.
struct PowerPair {
    // Both numbers are cells of `CSMSupplies`. A battery's state sits at `battery - 9` in
    // `CSMBatteryStates`, so renumbering the batteries means changing that offset wherever it is
    // used.
    int fuelCell, battery;
    int fuelCellSwitch, batterySwitch;
};
constexpr PowerPair kPairs[] = {{0, 9, 17, 18}, {1, 10, 24, 25}, {2, 11, 31, 32}};

// The totals live in the same array as their sources, so the first gauge loop of panel 3 draws the
// previous totals and the last one draws the fresh totals over them.
constexpr int kBusA = 3, kBusB = 4, kBusC = 5;
constexpr int16_t kSupplyFull = 3600;
constexpr int16_t kFuelCellRunning = 100;
constexpr int16_t kBatteryFull = 300;
constexpr int16_t kFailedFrom = 9998;

constexpr int16_t kBatteryOff = 0;
constexpr int16_t kBatteryDischarging = 1;
constexpr int16_t kBatteryHolding = 3;

// The docking screens' RCS pulses: the gauge shows 100 from here, and past the limit the crew
// is lost.
constexpr int32_t kRCSGaugeFull = 100;
// From 101 to 150 pulses the gauge just stays at 100; 151 is the first count that loses the crew.
constexpr int32_t kRCSPulseLimit = 150;

constexpr int16_t kOn = 6;

int16_t roundedSum(int16_t cell, double add) {
    return static_cast<int16_t>(std::nearbyint(cell + add));
}

// Floors instead of truncating, so -0.5 gives -1, and clamps first because casting a value outside
// the `int16_t` range is undefined.
int16_t wholeBelow(float v) {
    const double f = std::floor(v);
    if (f < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (f > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(f);
}

} // namespace

void Systems::GasFailure() {
    MissionState& S = S_;
    if (!front_.csm()) return;
    front_.lightMasterAlarm();
    playSound(S, sound_, S.AssetDrive + "\\sfx\\cwtest.wav", 4, kPlayLoop);
    // 9999 is a failure mark, not a quantity. UpdateBatt takes it as failed because it is at least
    // 9998; updateGauge shows it as 0 because it is above 3600, and leaves it out of the bus
    // totals.
    S.CSMSupplies[0] = S.CSMSupplies[1] = S.CSMSupplies[2] = 9999;
    S.CSMSupplies[kBusB] = 0;
    for (int i : {0, 9, 13, 16}) S.CSMPanel2Lights[i] = kLampBlinking;
    for (int i = 4; i <= 10; ++i) S.CSMPanel3Lights[i] = kLampBlinking;
}

void Systems::UpdateFuelPump() {
    MissionState& S = S_;
    if (!front_.csm()) return;
    GasFailure();
    for (int k = 1; k <= 5; ++k) S.EnginesRunning[k] = 0;
    // What the gauges last showed is kept; the supplies themselves drop to a trickle.
    for (int i = 0; i <= 4; ++i) {
        S.StagePropellantShown[i] = S.StagePropellant[i];
        // A launch stage that is burning passes EngineBurn's empty test once more at 1: the first
        // stage goes to 1 - 115 = -114 and is switched off a second later.
        S.StagePropellant[i] = 1;
    }
    for (int i = 0; i <= 2; ++i) {
        S.CSMSuppliesShown[i] = S.CSMSupplies[i];
        S.CSMSupplies[i] = 1;
    }
}

// Decides for each pair whether the battery stands in for its fuel cell; updateGauge reads the
// result when it sums bus A. A battery whose own switch is not at 6 keeps its last state, whatever
// its fuel cell does.
void Systems::UpdateBatt() {
    MissionState& S = S_;
    const int16_t fuelCellPower = S.CSMPanel2Switches.get(6);
    // Switch 11 at 0 fails all three cells together, but only while panel-2 switch 6 is on. With
    // that switch at 0 no cell counts as failing, not even one marked 9999.
    const bool allFail = S.CSMPanel3Switches.get(11) == 0 && fuelCellPower == kOn;
    for (const PowerPair& p : kPairs) {
        const int16_t cell = S.CSMSupplies[p.fuelCell];
        bool failing =
            cell >= kFailedFrom || cell == 0 || S.CSMPanel3Switches.get(p.fuelCellSwitch) == 0;
        if (allFail) failing = true;
        if (fuelCellPower == 0) failing = false;
        if (S.CSMPanel3Switches.get(p.batterySwitch) == kOn)
            S.CSMBatteryStates[p.battery - 9] = failing ? kBatteryDischarging : kBatteryHolding;
    }
}

void Systems::updateGauge() {
    MissionState& S = S_;
    switch (S.ConsoleView) {
    case 1: {
        for (int i = 0; i <= 2; ++i) {
            int16_t& prop = S.StagePropellant[i];
            // EngineBurn subtracts a whole second's burn from whatever is left, so 50 - 115 = -65
            // can arrive here. The reference corrects the stored propellant as well as the gauge.
            if (prop < 0) prop = 0;
            front_.setGauge(GaugeBank::CSM1, i, prop / 105.0F);
            S.StagePropellantShown[i] = prop;
        }
        front_.setGauge(GaugeBank::CSM1, 3, S.StagePropellant[3]);
        S.StagePropellantShown[3] = S.StagePropellant[3];
        int16_t& rcs = S.StagePropellant[4];
        // Once this is -1, cell 4 follows the re-entry fuel and the docking pulses can no longer
        // end the mission.
        if (S.SurfacePhaseReached == -1) {
            rcs = wholeBelow(S.ReentryRCSFuel);
        } else if (S.DockingRCSPulses > kRCSPulseLimit) {
            rcs = 0;
            endMission(S, 4, Crew::Lost);
        } else {
            rcs = static_cast<int16_t>(std::min(S.DockingRCSPulses, kRCSGaugeFull));
        }
        front_.setGauge(GaugeBank::CSM1, 4, rcs);
        S.StagePropellantShown[4] = rcs;
        return;
    }
    case 3: {
        std::array<int16_t, 13>& c = S.CSMSupplies;
        std::array<int16_t, 13>& shown = S.CSMSuppliesShown;
        for (int i = 0; i <= 5; ++i)
            front_.setGauge(GaugeBank::CSM3, i, c[i] <= kSupplyFull ? c[i] : 0);
        // A full 3600 reads 100 here, as a full battery of 300 does through the division by 3
        // below.
        for (int i = 6; i <= 8; ++i)
            front_.setGauge(GaugeBank::CSM3, i, c[i] <= kSupplyFull ? c[i] / 36.0F : 0.0F);
        for (const PowerPair& p : kPairs)
            front_.setGauge(GaugeBank::CSM3, p.battery,
                            S.CSMBatteryStates[p.battery - 9] != kBatteryOff ? c[p.battery] / 3.0F
                                                                             : 0.0F);
        // From here on `shown` is the working copy for the sums: out-of-range sources are zeroed
        // in it, while `c` keeps the failure marks that UpdateBatt looks for.
        for (int i = 0; i <= 11; ++i) shown[i] = c[i];
        // The bus totals are rebuilt from nothing on every pass.
        c[kBusA] = c[kBusB] = c[kBusC] = 0;
        for (const PowerPair& p : kPairs) {
            if (shown[p.fuelCell] > kFuelCellRunning) shown[p.fuelCell] = 0;
            if (shown[p.battery] > kBatteryFull) shown[p.battery] = 0;
        }
        for (const PowerPair& p : kPairs) c[kBusB] = roundedSum(c[kBusB], shown[p.fuelCell] / 3.0);
        for (const PowerPair& p : kPairs)
            if (S.CSMBatteryStates[p.battery - 9] != kBatteryOff)
                c[kBusC] = roundedSum(c[kBusC], shown[p.battery] / 9.0);
        // Each pair gives bus A one source, its battery while that discharges and otherwise its
        // fuel cell. With cell 0 failed, its battery discharging at 300 and the other cells at 90,
        // the sum goes 33, 63, 93.
        for (const PowerPair& p : kPairs) {
            if (S.CSMBatteryStates[p.battery - 9] == kBatteryDischarging)
                c[kBusA] = roundedSum(c[kBusA], shown[p.battery] / 9.0);
            else if (c[p.fuelCell] <= kFuelCellRunning)
                c[kBusA] = roundedSum(c[kBusA], shown[p.fuelCell] / 3.0);
        }
        for (int i = kBusA; i <= kBusC; ++i) front_.setGauge(GaugeBank::CSM3, i, c[i]);
        return;
    }
    case 5:
        for (int i = 0; i <= 2; ++i)
            front_.setGauge(GaugeBank::LM2, i,
                            S.LMPanel2GaugeEnables[i] == 1 ? S.LMPanel2GaugeValues[i] : 0);
        return;
    default:
        return;
    }
}

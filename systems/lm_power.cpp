// The LM electrical model: three panel batteries and a reserve, each panel fed by the battery
// chosen on LM panel 3. Once a second the switched loads drain the batteries, the connected
// reserve tops up the low ones, the gauges show what remains and the panels whose battery is
// empty lose their power; the next second the console switches them dark.
#include <algorithm>
#include <array>

#include "frame/console_front.h"
#include "platform/legacy/numeric.h"
#include "systems/systems.h"

namespace {

constexpr int16_t kLM1 = 4, kLM2 = 5, kLM3 = 6;

// A full battery, and the level below which the reserve tops a battery up (never above it).
constexpr float kFullCharge = 35000.0F;
constexpr float kTopUpLevel = 11000.0F;
constexpr size_t kReserve = 3;
// A battery gauge shows a 350th of the charge; the remaining-power gauges one hundredth of
// three full batteries.
constexpr double kChargePerGaugeStep = 350.0;
constexpr double kChargePerPercent = 1050.0;

struct Sw {
    int16_t panel; // LM panel code; 0 no switch
    int16_t index;
};
constexpr Sw kNo{0, 0};

// One row of a panel's load: added when `all` is on (or none is named), one of `anyOf` is on
// (or none is named) and the one-shot flag is set (or none is named; the flag is then cleared).
struct LoadRow {
    int16_t panel; // 1..3
    Sw all;
    std::array<Sw, 3> anyOf;
    int16_t MissionState::*pulse;
    double load;
};

constexpr std::array<LoadRow, 27> kLoads{{
    {1, kNo, {{{kLM1, 4}, {kLM1, 6}, {kLM1, 8}}}, nullptr, 3.5},
    {1, {kLM2, 4}, {}, nullptr, 3.2},
    {1, {kLM1, 0}, {}, nullptr, 2},
    {1, {kLM3, 20}, {}, nullptr, 1},
    {2, {kLM2, 2}, {{{kLM2, 20}, {kLM2, 21}, kNo}}, nullptr, 7.5},
    {2, {kLM3, 20}, {}, nullptr, 2},
    {2, kNo, {{{kLM3, 29}, {kLM3, 33}, {kLM3, 25}}}, nullptr, 1.5},
    {2, {kLM2, 3}, {}, nullptr, 2.5},
    {2, {kLM2, 0}, {}, nullptr, 3.2},
    {2, {kLM2, 5}, {}, nullptr, 3.6},
    {2, {kLM2, 8}, {}, nullptr, 3.6},
    {2, {kLM2, 15}, {}, nullptr, 2.7},
    {2, {kLM2, 1}, {}, nullptr, 1.8},
    {2, {kLM2, 22}, {}, nullptr, 4.2},
    {3, {kLM3, 5}, {}, nullptr, 3.1},
    {3, {kLM3, 8}, {}, nullptr, 3.2},
    {3, {kLM3, 21}, {}, nullptr, 1.6},
    {3, {kLM3, 9}, {}, nullptr, 0.6},
    {3, {kLM3, 14}, {}, nullptr, 0.6},
    {3, {kLM3, 18}, {}, nullptr, 0.6},
    {3, kNo, {}, nullptr, 2.5}, // the panel's own draw
    {3, kNo, {}, &MissionState::LMPanel3Pulse22, 8500},
    {3, {kLM3, 26}, {}, nullptr, 2.2},
    {3, {kLM3, 30}, {}, nullptr, 2.6},
    {3, {kLM3, 34}, {}, nullptr, 1.3},
    {3, kNo, {}, &MissionState::LMPanel3Pulse11, 4000},
    {3, kNo, {}, &MissionState::LMPanel3Pulse16, 10000},
}};

bool isOn(const MissionState& S, Sw sw) {
    const SwitchCells* cells[] = {&S.LMPanel1Switches, &S.LMPanel2Switches, &S.LMPanel3Switches};
    if (sw.panel < kLM1 || sw.panel > kLM3) return false;
    return cells[sw.panel - kLM1]->get(sw.index) == 6;
}

bool counts(const MissionState& S, const LoadRow& row) {
    if (row.all.panel != 0 && !isOn(S, row.all)) return false;
    const bool anyNamed =
        std::any_of(row.anyOf.begin(), row.anyOf.end(), [](Sw sw) { return sw.panel != 0; });
    if (anyNamed &&
        std::none_of(row.anyOf.begin(), row.anyOf.end(), [&](Sw sw) { return isOn(S, sw); }))
        return false;
    return row.pulse == nullptr || S.*row.pulse != 0;
}

// Each panel's load, the battery that feeds it and the used flag numbered like it.
struct Panel {
    int16_t MissionState::*load;
    int16_t MissionState::*battery;
    bool (*used)(const MissionState&);
};
constexpr std::array<Panel, 3> kPanels{{
    {&MissionState::LMPanel1Load, &MissionState::LMPanel1Battery,
     [](const MissionState& S) { return S.LMBattery1Used != 0; }},
    {&MissionState::LMPanel2Load, &MissionState::LMPanel2Battery,
     [](const MissionState& S) { return S.LMBattery2Used != 0; }},
    {&MissionState::LMPanel3Load, &MissionState::LMPanel3Battery,
     [](const MissionState& S) { return S.LMBattery3Used != 0; }},
}};

// The switches of panel batteries 1..3 and of the reserve.
constexpr std::array<Sw, kReserve + 1> kBatterySwitches{
    {{kLM3, 24}, {kLM3, 28}, {kLM3, 32}, {kLM3, 36}}};

// LM panel-2 lamp 6 lights when LM panel 3 loses its power.
constexpr size_t kPanel3PowerLamp = 6;

bool isBattery(int16_t b) {
    return b >= 0 && b <= 2;
}

} // namespace

void Systems::lmBattDep2() {
    MissionState& S = S_;
    if (!front_.lm()) return;

    for (size_t c = 0; c <= kReserve; ++c)
        S.LMBatteryLevels[c] = static_cast<float>(S.LMBatteryCharges[c]);
    for (const Panel& p : kPanels) S.*p.load = 0;

    // The loads, rounded to whole units after every addition in the table's order.
    for (const LoadRow& row : kLoads) {
        const Panel& p = kPanels[static_cast<size_t>(row.panel - 1)];
        if (S.LMPanelsPowered[static_cast<size_t>(row.panel)] == 0 || !counts(S, row)) continue;
        int16_t& load = S.*p.load;
        plat::storeInt16(load, load + row.load);
        if (row.pulse != nullptr) S.*row.pulse = 0;
    }
    const int32_t total = S.LMPanel1Load + S.LMPanel2Load + S.LMPanel3Load;

    // The drain; the lamps, the state and the used flag follow the panel, not its battery.
    if (total > 0) {
        for (size_t k = 1; k <= 3; ++k) {
            const Panel& p = kPanels[k - 1];
            const int16_t battery = S.*p.battery;
            if (S.LMPanelsPowered[k] == 0 || !isBattery(battery)) continue;
            float& level = S.LMBatteryLevels[static_cast<size_t>(battery)];
            level -= static_cast<float>(S.*p.load);
            if (level < 0) {
                level = 0;
                S.LMSystemStates[k - 1] = 0;
                if (p.used(S)) {
                    S.LMPanel1Lights[0] = kLampBlinking;
                    S.LMPanel2Lights[k - 1] = kLampBlinking;
                }
            } else {
                S.LMSystemStates[k - 1] = -1;
                if (S.LampTestOn == 0) {
                    S.LMPanel2Lights[k - 1] = kLampOff;
                    if (S.LMPanel2Lights[0] == 0 && S.LMPanel2Lights[1] == 0 &&
                        S.LMPanel2Lights[2] == 0)
                        S.LMPanel1Lights[0] = kLampOff;
                }
            }
        }
    }

    float& reserve = S.LMBatteryLevels[kReserve];
    if (S.LMReserveBatteryOn != 0) {
        // A third of the reserve is offered to each battery; what is not taken stays.
        S.LMReserveShare = reserve / 3.0F;
        float returned = 0;
        for (size_t b = 0; b < kReserve; ++b) {
            float& level = S.LMBatteryLevels[b];
            if (level < kTopUpLevel) {
                level += S.LMReserveShare;
                if (level >= kTopUpLevel) {
                    returned += level - kTopUpLevel;
                    level = kTopUpLevel;
                }
            } else if (level <= kFullCharge) {
                returned += S.LMReserveShare;
            } else {
                returned += level - kFullCharge + S.LMReserveShare;
                level = kFullCharge;
            }
        }
        reserve = std::min(returned, kFullCharge);
    } else {
        float excess = 0;
        for (size_t b = 0; b < kReserve; ++b)
            if (S.LMBatteryLevels[b] >= kFullCharge) excess += S.LMBatteryLevels[b] - kFullCharge;
        reserve += std::min(excess, kFullCharge);
    }
    for (size_t c = 0; c <= kReserve; ++c)
        S.LMBatteryLevels[c] = std::min(S.LMBatteryLevels[c], kFullCharge);

    for (size_t c = 0; c <= kReserve; ++c) {
        S.LMBatteryCharges[c] = plat::CLng(S.LMBatteryLevels[c]);
        front_.setGauge(GaugeBank::LM3, static_cast<int>(c),
                        S.LMBatteryCharges[c] / kChargePerGaugeStep);
    }

    for (size_t k = 1; k <= 3; ++k) {
        const int16_t battery = S.*kPanels[k - 1].battery;
        const bool charged =
            isBattery(battery) && S.LMBatteryCharges[static_cast<size_t>(battery)] > 0;
        S.LMPanelsPowered[k] = charged ? -1 : 0;
    }

    // The remaining power counts this second's load once more and leaves the reserve out; it
    // may fall below 0, which the gauges show as empty.
    const double remaining = static_cast<double>(S.LMBatteryCharges[0]) + S.LMBatteryCharges[1] +
                             S.LMBatteryCharges[2] - total;
    S.LMBatteryCharges[5] = plat::CLng(remaining / kChargePerPercent);
    const double shown = S.LMBatteryCharges[5] > 100 ? 100.0 : S.LMBatteryCharges[5];
    front_.setGauge(GaugeBank::LM3, 5, shown);
    front_.setGauge(GaugeBank::LM3, 4, shown);
}

void Systems::lmBattDeplete() {
    MissionState& S = S_;
    if (!front_.lm()) return;

    for (size_t c = 0; c <= kReserve; ++c)
        S.LMBatteryLevels[c] = static_cast<float>(S.LMBatteryCharges[c]);
    // The load is the one the main model worked out for this second.
    const double total = DepleteLoadOn != 0 && DepleteDrainOn != 0
                             ? static_cast<double>(S.LMPanel1Load) + S.LMPanel2Load + S.LMPanel3Load
                             : 0.0;

    // Connected: the gauge shows charge and the battery's switch is on.
    std::array<bool, kReserve + 1> connected{};
    int count = 0;
    for (size_t c = 0; c <= kReserve; ++c) {
        connected[c] = front_.lmGauge(GaugeBank::LM3, static_cast<int>(c)).value_or(0) > 0 &&
                       isOn(S, kBatterySwitches[c]);
        if (connected[c]) ++count;
    }

    // An even share each; a battery that cannot carry its share is emptied and drops out, and
    // what it could not carry is lost rather than laid on the others.
    if (count > 0 && total > 0) {
        const float share = static_cast<float>(total / count);
        for (size_t c = 0; c <= kReserve; ++c) {
            if (!connected[c]) continue;
            float& level = S.LMBatteryLevels[c];
            if (level >= share) {
                level -= share;
                continue;
            }
            level = 0;
            connected[c] = false;
            --count;
        }
    }

    double connectedCharge = 0;
    for (size_t c = 0; c <= kReserve; ++c) {
        S.LMBatteryCharges[c] = plat::CLng(S.LMBatteryLevels[c]);
        front_.setGauge(GaugeBank::LM3, static_cast<int>(c),
                        S.LMBatteryCharges[c] / kChargePerGaugeStep);
        if (connected[c]) connectedCharge += static_cast<double>(S.LMBatteryCharges[c]);
    }

    // The connected batteries' charge against as many full ones, as each battery gauge reads
    // its own; none connected reads empty.
    const int32_t percent =
        count > 0 ? plat::CLng(connectedCharge / (count * kChargePerGaugeStep)) : 0;
    S.LMBatteryCharges[5] = percent;
    const double shown = std::min(percent, 100);
    front_.setGauge(GaugeBank::LM3, 5, shown);
    // The second remaining-power gauge reads 0 while the lamp of panel 3's power loss is lit.
    front_.setGauge(GaugeBank::LM3, 4,
                    S.LMPanel2Lights[kPanel3PowerLamp] != kLampOff ? 0.0 : shown);
}

void Systems::lmPanels() {
    MissionState& S = S_;
    for (int16_t k = 1; k <= 3; ++k) {
        const int16_t powered = S.LMPanelsPowered[static_cast<size_t>(k)];
        int16_t& last = LastPanelPower[static_cast<size_t>(k)];
        if (powered == last) continue;
        front_.setLmPanelPower(k, powered != 0);
        last = powered;
    }
}

void Systems::LMCompStat() {
    if (!front_.lm()) return;
    for (int k = 0; k <= 11; ++k)
        front_.showLmComputerState(k, S_.LMCompStatFlags[static_cast<size_t>(k)] != 0);
}

void Systems::lmSysData() {
    if (!front_.lm()) return;
    for (int k = 0; k <= 9; ++k)
        front_.showLmSystemState(k, S_.LMSystemStates[static_cast<size_t>(k)] != 0);
}

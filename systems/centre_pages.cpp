// The live pages of the CSM panel-2 centre screen: SPS, ECS and computer status, rewritten once
// a second while panel 2 is in front.
#include <array>
#include <optional>
#include <string>

#include "frame/console_front.h"
#include "frame/switch_bank.h"
#include "platform/legacy/text.h"
#include "platform/platform.h"
#include "systems/systems.h"

namespace {

// The pages the dispatcher refreshes, by CSMDisplayPage.
constexpr int16_t kSPSPage = 3, kECSPage = 5, kComputerStatusPage = 8;

// CSM panel-3 gauges the pages read.
constexpr int kFuelCell1 = 0, kFuelCell2 = 1, kFuelCell3 = 2;
constexpr int kOxygen = 6, kHydrogen = 7, kOxidizer = 8;
// CSM panel-1 gauge 3: the SPS propellant in percent.
constexpr int kSPSPropellant = 3;

// --- SPS page ---------------------------------------------------------------------------------

// A quantity label: a panel-3 gauge in hundredths.
struct QuantityLabel {
    int label, gauge;
};
constexpr QuantityLabel kQuantities[] = {
    {0, kOxidizer},  {3, kOxidizer}, {6, kHydrogen}, {8, kHydrogen},
    {10, kHydrogen}, {12, kOxygen},  {15, kOxygen},
};

// The label of temperature k (1..7).
constexpr std::array<int, 8> kTemperatureLabels = {0, 2, 5, 7, 9, 11, 14, 17};
constexpr int kUpperTank = 18, kMiddleTank = 19, kLowerTank = 20;
// The temperatures keep a drift only inside these bounds; above the top one the page warns.
constexpr int16_t kTemperatureFloor = 200, kTemperatureCeiling = 400;
constexpr int kSPSTemperatureLamp = 11; // of CSM panel 3

// The three sub-tanks read the SPS percentage S in thirds: full tanks show 50 and the tank
// draining shows its share times 1.5.
struct SubTanks {
    std::string upper, middle, lower;
};
SubTanks subTanks(int s) {
    const auto share = [](int part) { return plat::CStr(part * 1.5); };
    SubTanks t;
    t.upper = s >= 67 ? share(s - 66) : "0";
    t.middle = s >= 67 ? "50" : s >= 34 ? share(s - 33) : "0";
    t.lower = s >= 34 ? "50" : s <= 0 ? "0" : share(s);
    return t;
}

// --- ECS page ---------------------------------------------------------------------------------

// How a row's warning flag is read: set when non-zero, or only when exactly 1.
enum class FlagTest { None, NonZero, One };

// A row of the ECS page: the warning text while its flag is set; otherwise the red text while
// its gauge is at or below `atMost`; otherwise the green text.
struct ECSRow {
    int label;
    int16_t MissionState::*flag;
    FlagTest test;
    const char* warning;
    int gauge; // -1: none
    int atMost;
    const char* normal;
    const char* low;
};
constexpr ECSRow kECSRows[] = {
    {0, nullptr, FlagTest::None, "", kOxygen, 15, "21PSI", "02PSI"},
    {1, nullptr, FlagTest::None, "", -1, 0, "2PPM", ""},
    {2, nullptr, FlagTest::None, "", kOxygen, 15, "14PSI", "07PSI"},
    {3, nullptr, FlagTest::None, "", kOxygen, 15, "15PSI", "03PSI"},
    {4, &MissionState::ECSRow4Warning, FlagTest::NonZero, "YES", -1, 0, "NEG", ""},
    {5, &MissionState::ECSRow5Warning, FlagTest::NonZero, "YES", -1, 0, "NEG", ""},
    // Fuel cell 1 reads OFF only when empty, cells 2 and 3 already at 10.
    {6, &MissionState::ECSRow6Warning, FlagTest::One, "WARN", kFuelCell1, 0, "27V", "OFF"},
    {7, &MissionState::ECSRow7Warning, FlagTest::One, "WARN", kFuelCell2, 10, "28V", "OFF"},
    {8, &MissionState::ECSRow8Warning, FlagTest::One, "WARN", kFuelCell3, 10, "26V", "OFF"},
    {9, &MissionState::ECSRow9Warning, FlagTest::One, "69.2", -1, 0, "99.1", ""},
    {10, &MissionState::ECSRow10Warning, FlagTest::One, "62.1", -1, 0, "98.0", ""},
    {11, &MissionState::ECSRow11Warning, FlagTest::One, "71.1", -1, 0, "88.5", ""},
    {12, nullptr, FlagTest::None, "", kOxygen, 0, "13.PSI", "01PSI"},
    {13, nullptr, FlagTest::None, "", kOxygen, 0, "13PSI", "02PSI"},
    {14, nullptr, FlagTest::None, "", kHydrogen, 0, "18PSI", "03PSI"},
    {15, nullptr, FlagTest::None, "", kOxidizer, 0, "25PSI", "03PSI"},
    {16, nullptr, FlagTest::None, "", kOxidizer, 0, "23PSI", "01PSI"},
    {17, nullptr, FlagTest::None, "", kHydrogen, 0, "27PSI", "04PSI"},
};

bool flagSet(const MissionState& S, const ECSRow& row) {
    if (row.flag == nullptr) return false;
    const int16_t v = S.*row.flag;
    return row.test == FlagTest::One ? v == 1 : v != 0;
}

// --- Computer-status page ---------------------------------------------------------------------

bool switchOn(const SwitchCells& cells, int index) {
    return cells.get(index) == kSwitchOn;
}

bool noComputer(const MissionState& S) {
    return S.PrimeComputerOn != 1 && S.BackupComputerOn != 1;
}

struct StatusRow {
    int label;
    bool (*on)(const MissionState&);
    const char* onText;
    const char* offText;
};
constexpr StatusRow kStatusRows[] = {
    {0, [](const MissionState& S) { return switchOn(S.CSMPanel2Switches, 22); }, "ON", "NO"},
    {1, [](const MissionState& S) { return switchOn(S.CSMPanel2Switches, 28); }, "ON", "NO"},
    {2, [](const MissionState& S) { return switchOn(S.CSMPanel2Switches, 22); }, "ON", "NO"},
    {3, [](const MissionState& S) { return switchOn(S.CSMPanel2Switches, 38); }, "ON", "NO"},
    {4, [](const MissionState& S) { return S.PrimeStation == S.PrimeStationRequired; }, "ON", "NO"},
    {5, [](const MissionState& S) { return S.SecondStation == S.SecondStationRequired; }, "ON",
     "NO"},
    {6,
     [](const MissionState& S) {
         return S.PrimeStation == S.PrimeStationRequired && S.OmniBandOn != 0;
     },
     "ON", "NO"},
    {7,
     [](const MissionState& S) {
         return S.SecondStation == S.SecondStationRequired && S.BravoBandOn != 0;
     },
     "ON", "NO"},
    {8, [](const MissionState& S) { return S.PrimeComputerOn == 1; }, "ENABLED", "DISABLE"},
    {9, [](const MissionState& S) { return S.BackupComputerOn == 1; }, "ENABLED", "DISABLE"},
    {10, [](const MissionState& S) { return !noComputer(S) && S.CSDRow10Off == 0; }, "ENABLED",
     "DISABLE"},
    {11, [](const MissionState& S) { return !noComputer(S) && S.CSDRow11Off == 0; }, "ENABLED",
     "DISABLE"},
};

// The stage row: labels 12..15, at the top of the row of the stage in use (cells 1..4: S-IC,
// S-II, S-IVB, SPS), captioned by that stage's state.
constexpr int kStageRow = 12, kStageRowLast = 15;
constexpr std::array<double, 5> kStageRowTops = {0, 2070, 2350, 2630, 2900};
struct StageCaptions {
    int16_t state;
    std::array<const char*, 4> captions;
};
constexpr StageCaptions kStageCaptions[] = {
    {2, {"ARMED", "ON", "ON", "NORM"}},
    {1, {"READY", "STBY", "STBY", "STBY"}},
    {3, {"JETTED", "OFF", "OFF", "OFF"}},
};

} // namespace

void Systems::UpdateDataRadar() {
    const MissionState& S = S_;
    if (!front_.csmPanel(2)) return;
    switch (S.CSMDisplayPage) {
    case kSPSPage:
        UpdateSPS();
        return;
    case kECSPage:
        UpdateECS();
        return;
    case kComputerStatusPage:
        if (noComputer(S))
            ZeroCSD();
        else
            UpdateCSD();
        return;
    default:
        return;
    }
}

void Systems::refreshDataRadar() {
    if (!front_.csmPanel(2)) return;
    front_.hideCentrePages(ConsoleFront::kCentrePages);
}

void Systems::UpdateSPS() {
    if (!front_.csm()) return;
    for (const QuantityLabel& q : kQuantities)
        if (const std::optional<int> v = front_.gaugeValue(GaugeBank::CSM3, q.gauge))
            front_.showPageLabel(CentrePage::SPS, q.label, plat::CStr(*v / 100.0));
    if (const std::optional<int> s = front_.gaugeValue(GaugeBank::CSM1, kSPSPropellant)) {
        SubTanks t = subTanks(*s);
        front_.showPageLabel(CentrePage::SPS, kUpperTank, std::move(t.upper));
        front_.showPageLabel(CentrePage::SPS, kMiddleTank, std::move(t.middle));
        front_.showPageLabel(CentrePage::SPS, kLowerTank, std::move(t.lower));
    }
    spsTemp();
}

void Systems::spsTemp() {
    MissionState& S = S_;
    if (!front_.csm()) return;
    plat::Random& rnd = platform_.random;
    rnd.Randomize(platform_.clock.secondsSinceMidnight());
    // The step is the whole part of one draw, so the temperatures hold their value; the draws
    // still move the sequence every later draw of the mission takes.
    for (int k = 1; k <= 7; ++k) {
        const int step = static_cast<int>(rnd.Rnd());
        int16_t& t = S.SPSTemperatures[static_cast<size_t>(k)];
        if (k == S.SPSOverheatIndex) {
            t = static_cast<int16_t>(t + 2 * step);
        } else if (const int next = t + step;
                   next > kTemperatureFloor && next < kTemperatureCeiling) {
            t = static_cast<int16_t>(next);
        }
    }
    for (int k = 1; k <= 7; ++k) {
        if (S.SPSTemperatures[static_cast<size_t>(k)] <= kTemperatureCeiling) continue;
        front_.inkPageLabel(CentrePage::SPS, kTemperatureLabels[1], PageInk::Warning);
        S.CSMPanel3Lights[kSPSTemperatureLamp] = kLampBlinking;
        ringbell();
    }
    for (int k = 1; k <= 7; ++k) {
        const int16_t t = S.SPSTemperatures[static_cast<size_t>(k)];
        front_.showPageLabel(CentrePage::SPS, kTemperatureLabels[static_cast<size_t>(k)],
                             plat::CStr(static_cast<int32_t>(t)),
                             t > kTemperatureCeiling ? PageInk::Warning : PageInk::Normal);
    }
}

void Systems::UpdateECS() {
    const MissionState& S = S_;
    if (!front_.csm()) return;
    for (const ECSRow& row : kECSRows) {
        if (flagSet(S, row)) {
            front_.showPageLabel(CentrePage::ECS, row.label, row.warning, PageInk::Warning);
            continue;
        }
        const std::optional<int> v =
            row.gauge < 0 ? std::nullopt : front_.gaugeValue(GaugeBank::CSM3, row.gauge);
        const bool low = v && *v <= row.atMost;
        front_.showPageLabel(CentrePage::ECS, row.label, low ? row.low : row.normal,
                             low ? PageInk::Warning : PageInk::Normal);
    }
}

void Systems::UpdateCSD() {
    MissionState& S = S_;
    if (!front_.csm()) return;
    for (const StatusRow& row : kStatusRows)
        front_.showPageLabel(CentrePage::ComputerStatus, row.label,
                             row.on(S) ? row.onText : row.offText);

    // Only the highest stage in use keeps its state: this page clears the ones below it.
    int inUse = 0;
    for (int cell = 4; cell >= 1 && inUse == 0; --cell)
        if (S.StageStates[static_cast<size_t>(cell)] != 0) inUse = cell;
    for (int cell = inUse - 1; cell >= 1; --cell) S.StageStates[static_cast<size_t>(cell)] = 0;
    if (inUse == 0) {
        front_.showPageLabels(CentrePage::ComputerStatus, kStageRow, kStageRowLast, false);
        return;
    }
    front_.showPageLabels(CentrePage::ComputerStatus, kStageRow, kStageRowLast, true);
    if (!switchOn(S.CSMPanel1Switches, 9) || !switchOn(S.CSMPanel3Switches, 1)) return;
    for (int k = kStageRow; k <= kStageRowLast; ++k)
        front_.movePageLabel(CentrePage::ComputerStatus, k,
                             kStageRowTops[static_cast<size_t>(inUse)]);
    const int16_t state = S.StageStates[static_cast<size_t>(inUse)];
    for (const StageCaptions& c : kStageCaptions) {
        if (c.state != state) continue;
        for (int k = 0; k < 4; ++k)
            front_.showPageLabel(CentrePage::ComputerStatus, kStageRow + k, c.captions[k]);
        return;
    }
    front_.showPageLabels(CentrePage::ComputerStatus, kStageRow, kStageRowLast, false);
}

void Systems::ZeroCSD() {
    if (!front_.csm()) return;
    for (int i = 0; i <= 15; ++i) front_.showPageLabel(CentrePage::ComputerStatus, i, "");
}

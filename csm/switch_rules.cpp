/*
 * Decides from fixed tables of panel and index pairs whether a switch may turn on and which panel
 * a press shows. switchOnRefused asks lockExempt first, then the power and bypass flags, and last
 * the fuel cell table. Nothing is stored here; the caller passes in the mission state and the shut
 * flags.
 */
#include "csm/switch_rules.h"

#include <algorithm>
#include <iterator>

namespace csm {

namespace {

struct PanelSwitch {
    int16_t panel;
    int16_t index;
};

constexpr PanelSwitch kLockExempt[] = {
    {1, 6},  {1, 7},           // panel changes
    {2, 7},  {2, 27}, {2, 33}, // CSM SYSTEM; panel changes
    {3, 12}, {3, 19}, {3, 26}, // panel changes; crew transfer to the LM
};

struct PanelChange {
    int16_t panel;
    int16_t index;
    int16_t shows;
};

constexpr PanelChange kPanelChanges[] = {
    {1, 6, 2}, {1, 7, 3}, {2, 27, 1}, {2, 33, 3}, {3, 12, 1}, {3, 19, 2},
};

// Panel-3 fuel cells 1, 2, 3 by switch.
struct FuelCell {
    int16_t index;
    int16_t cell;
};
constexpr FuelCell kFuelCells[] = {{17, 1}, {24, 2}, {31, 3}};

} // namespace

bool lockExempt(int16_t panel, int16_t index) {
    return std::any_of(std::begin(kLockExempt), std::end(kLockExempt),
                       [&](const PanelSwitch& s) { return s.panel == panel && s.index == index; });
}

int16_t panelChangeTarget(int16_t panel, int16_t index) {
    for (const PanelChange& c : kPanelChanges)
        if (c.panel == panel && c.index == index) return c.shows;
    return 0;
}

bool switchOnRefused(const MissionState& S, int16_t panel, int16_t index,
                     const std::array<int16_t, 4>& fuelCellShut) {
    // With main power at -1 even a shut fuel cell is not refused, since this returns before the
    // flags are read.
    if (lockExempt(panel, index) || S.CSMMainPowerOn == -1) return false;
    if (S.PowerLockBypassed != -1) return true;
    if (panel != 3) return false;
    // Only the bypass lifts the lock here. Switch 24 maps to cell 2, so a nonzero fuelCellShut[2]
    // refuses it, while switch 25 has no row and is allowed.
    for (const FuelCell& f : kFuelCells)
        if (f.index == index) return fuelCellShut[static_cast<size_t>(f.cell)] != 0;
    return false;
}

} // namespace csm

/*
 * Answers the questions a press raises from constant tables and the mission state, which it only
 * reads, so the order of calls does not matter. A panel code missing from the tables counts as
 * unpowered, has no exempt switches and leads nowhere.
 */
#include "lm/switch_rules.h"

#include <algorithm>
#include <span>

#include "frame/switch_bank.h"

namespace lm {

namespace {

constexpr int16_t kPanel1Unpowered[] = {1, 2};
constexpr int16_t kPanel2Unpowered[] = {14, 17, 19};
// Main power (17) and the breakers 15, 19 and 23 must stay in this list, or a panel without power
// could not be used to bring it back.
constexpr int16_t kPanel3Unpowered[] = {4, 7, 10, 12, 15, 17, 19, 23, 24, 27, 28, 31, 32, 36};
// Shorter than the list above: switch 10 acts on an unpowered panel but is refused when turned on
// without main power. Switch 17 is main power itself, so it has to be exempt.
constexpr int16_t kPanel3WithoutMainPower[] = {4, 7, 12, 17};

struct PanelRules {
    int16_t panel;
    size_t poweredCell; // of LMPanelsPowered
    int16_t breaker;    // panel-3 switch
    std::span<const int16_t> unpowered;
    std::span<const int16_t> withoutMainPower;
};

constexpr PanelRules kPanels[] = {
    {kPanel1, 1, 15, kPanel1Unpowered, kPanel1Unpowered},
    {kPanel2, 2, 19, kPanel2Unpowered, kPanel2Unpowered},
    {kPanel3, 3, 23, kPanel3Unpowered, kPanel3WithoutMainPower},
};

struct Navigation {
    int16_t panel, index, shows;
};
constexpr Navigation kNavigation[] = {
    {kPanel1, 1, kPanel2},  {kPanel1, 2, kPanel3}, {kPanel2, 14, kPanel1},
    {kPanel2, 17, kPanel3}, {kPanel3, 4, kPanel1}, {kPanel3, 7, kPanel2},
};

const PanelRules* rulesOf(int16_t panel) {
    for (const PanelRules& p : kPanels)
        if (p.panel == panel) return &p;
    return nullptr;
}

bool listed(std::span<const int16_t> list, int16_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

} // namespace

bool panelPowered(const MissionState& S, int16_t panel) {
    const PanelRules* p = rulesOf(panel);
    // The charge cell must be exactly -1; another nonzero value counts as no power.
    return p != nullptr && S.LMPanelsPowered[p->poweredCell] == -1 &&
           S.LMPanel3Switches.get(kMainPowerSwitch) == kSwitchOn &&
           S.LMPanel3Switches.get(p->breaker) == kSwitchOn;
}

bool actsUnpowered(int16_t panel, int16_t index) {
    const PanelRules* p = rulesOf(panel);
    return p != nullptr && listed(p->unpowered, index);
}

bool onWithoutMainPower(int16_t panel, int16_t index) {
    const PanelRules* p = rulesOf(panel);
    return p != nullptr && listed(p->withoutMainPower, index);
}

int16_t navigationTarget(int16_t panel, int16_t index) {
    for (const Navigation& n : kNavigation)
        if (n.panel == panel && n.index == index) return n.shows;
    return 0;
}

bool pressIgnored(const MissionState& S, int16_t panel, int16_t index) {
    if (S.PowerLockBypassed == -1 || panelPowered(S, panel)) return false;
    return !actsUnpowered(panel, index);
}

bool switchOnRefused(const MissionState& S, int16_t panel, int16_t index) {
    // This reads the LMMainPowerOn flag, whereas panelPowered reads the cell of switch 17, so
    // changing one does not by itself change the other's answer.
    return S.LMMainPowerOn != -1 && !onWithoutMainPower(panel, index) && S.PowerLockBypassed != -1;
}

} // namespace lm

// A panel that loses its power goes dark: its lit switches go off and are remembered, the
// caution lamps of its battery light, some screens close. When its power returns the
// remembered switches come back on. No switch effect runs either way.
#include <array>
#include <span>

#include "frame/program.h"
#include "lm/frmLander.h"
#include "lm/switch_rules.h"

namespace {

struct PanelPower {
    int16_t panel;
    int16_t last; // switches 0..last go dark
    SwitchCells MissionState::*saved;
    // The battery numbered like the panel has been switched on.
    bool (*batteryUsed)(const MissionState&);
    std::span<const int> panel1Lamps;
    std::span<const int> panel2Lamps;
};

constexpr int kKill1Lamps1[] = {0, 1, 6};
constexpr int kKill2Lamps1[] = {0, 1, 2, 3, 4, 5};
constexpr int kKill2Lamps2[] = {3, 10};
constexpr int kKill3Lamps1[] = {0, 1, 3, 6, 7};
constexpr int kKill3Lamps2[] = {6, 8, 10, 11};

constexpr PanelPower kPanels[] = {
    {lm::kPanel1,
     8,
     &MissionState::SavedLMPanel1Switches,
     [](const MissionState& S) { return S.LMBattery1Used != 0; },
     kKill1Lamps1,
     {}},
    {lm::kPanel2, 17, &MissionState::SavedLMPanel2Switches,
     [](const MissionState& S) { return S.LMBattery2Used != 0; }, kKill2Lamps1, kKill2Lamps2},
    {lm::kPanel3, 36, &MissionState::SavedLMPanel3Switches,
     [](const MissionState& S) { return S.LMBattery3Used == -1; }, kKill3Lamps1, kKill3Lamps2},
};

// Panel 3's breakers, batteries and main power (the switches that act without power) stay as
// they are.
bool goesDark(int16_t panel, int16_t index) {
    return panel != lm::kPanel3 || !lm::actsUnpowered(panel, index);
}

void killPanel(Program& prog, const PanelPower& p) {
    MissionState& S = prog.S;
    const SwitchBank bank = *switchBank(prog, p.panel);
    SwitchCells& saved = S.*p.saved;
    for (int16_t i = 0; i <= p.last; ++i) {
        if (!goesDark(p.panel, i) || bank.cells.get(i) != kSwitchOn) continue;
        saved.set(i, kSwitchOn);
        bank.cells.set(i, kSwitchOff);
        if (bank.images.exists(i)) bank.images(i).loadPicture(bank.offPictures.get(i));
    }
    if (!p.batteryUsed(S)) return;
    for (int lamp : p.panel1Lamps) S.LMPanel1Lights[static_cast<size_t>(lamp)] = 1;
    for (int lamp : p.panel2Lamps) S.LMPanel2Lights[static_cast<size_t>(lamp)] = 1;
}

void litePanel(Program& prog, const PanelPower& p) {
    MissionState& S = prog.S;
    const SwitchBank bank = *switchBank(prog, p.panel);
    SwitchCells& saved = S.*p.saved;
    for (int16_t i = 0; i <= p.last; ++i) {
        if (!goesDark(p.panel, i) || saved.get(i) != kSwitchOn) continue;
        bank.cells.set(i, kSwitchOn);
        if (bank.images.exists(i)) bank.images(i).loadPicture(bank.onPictures.get(i));
    }
}

void clearSaved(MissionState& S, const PanelPower& p) {
    for (int16_t i = 0; i <= p.last; ++i) (S.*p.saved).set(i, kSwitchOff);
}

const PanelPower& panelOf(int16_t panel) {
    return kPanels[panel - lm::kPanel1];
}

} // namespace

void frmLanderForm::killPan1() {
    killPanel(prog_, panelOf(lm::kPanel1));
}

void frmLanderForm::killPan2() {
    killPanel(prog_, panelOf(lm::kPanel2));
    raddisplay.setVisible(false);
}

void frmLanderForm::killPan3() {
    killPanel(prog_, panelOf(lm::kPanel3));
    // The trajectory plot and the status board stay up although their switches go off.
    for (plat::PictureBox* screen : {&CompStatus, &inputLM, &lmdata, &gimbledisplay})
        screen->setVisible(false);
    prog_.S.OmniBandOn = 0;
}

void frmLanderForm::litePan1() {
    litePanel(prog_, panelOf(lm::kPanel1));
    clearSaved(prog_.S, panelOf(lm::kPanel1));
}

void frmLanderForm::litePan2() {
    MissionState& S = prog_.S;
    litePanel(prog_, panelOf(lm::kPanel2));
    const bool modeOn = S.LMPanel2Switches.get(20) == kSwitchOn ||
                        S.LMPanel2Switches.get(21) == kSwitchOn ||
                        S.LMPanel2Switches.get(22) == kSwitchOn;
    if (S.LMRadarOn == -1 && modeOn) raddisplay.setVisible(true);
    clearSaved(S, panelOf(lm::kPanel2));
}

void frmLanderForm::litePan3() {
    MissionState& S = prog_.S;
    litePanel(prog_, panelOf(lm::kPanel3));
    // The screen switches come back without their screens.
    for (plat::PictureBox* screen : {&CompStatus, &inputLM, &lmdata, &gimbledisplay})
        screen->setVisible(false);
    clearSaved(S, panelOf(lm::kPanel3));
    S.OmniBandOn = S.LMPanel3Switches.get(13) == kSwitchOn ? -1 : 0;
}

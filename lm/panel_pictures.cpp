// The LM console's panel pictures: showing one panel's switches and gauges at a time, the
// group resets of panel 2, the master-alarm lamp and the abort check.
#include <array>
#include <optional>

#include "frame/program.h"
#include "lm/frmLander.h"

namespace {

// Hides or shows the controls of a bank and its gauges; `skip` stays hidden on showing.
void showBank(plat::ControlArray<plat::Image>& bank, plat::ControlArray<plat::Gauge>& gauges,
              int lastGauge, bool shown, int skip = -1) {
    for (int i = 0; i <= lastGauge; ++i) gauges(i).setVisible(shown);
    for (int i : bank.indices())
        if (!shown || i != skip) bank(i).setVisible(shown);
}

// The window view goes with its panel: hidden while the panel is away, given back its former
// visibility on the return unless something showed it meanwhile.
void keepWindow(plat::Image& window, int16_t& wasVisible, bool shown) {
    if (!shown) {
        wasVisible = window.Visible() ? -1 : 0;
        window.setVisible(false);
    } else if (!window.Visible()) {
        window.setVisible(wasVisible != 0);
    }
}

void turnOff(MissionState& S, frmLanderForm& f, int index) {
    if (S.LMPanel2Switches.get(index) != kSwitchOn) return;
    S.LMPanel2Switches.set(index, kSwitchOff);
    f.imgLM2bf(index).loadPicture(S.LMPanel2OffPictures.get(index));
}

// One condition of the abort check: any of the switches on (panel codes 4..6).
struct AbortCondition {
    int16_t panel;
    std::array<int, 2> anyOf; // -1: no second switch
};
constexpr std::array<AbortCondition, 9> kAbortSwitches{{
    {4, {0, -1}},
    {5, {15, -1}},
    {6, {30, -1}},
    {6, {34, -1}},
    {6, {35, -1}},
    {6, {17, -1}},
    {6, {9, -1}},
    {5, {6, 8}},
    {4, {5, -1}},
}};

} // namespace

void frmLanderForm::abortProceed() {
    MissionState& S = prog_.S;
    AbortProceedResult = -1;
    for (const AbortCondition& c : kAbortSwitches) {
        const std::optional<SwitchBank> bank = switchBank(c.panel);
        bool on = false;
        for (int i : c.anyOf)
            if (i >= 0 && bank->cells.get(i) == kSwitchOn) on = true;
        if (!on) AbortProceedResult = 0;
    }
    if (LMLoadModelOn == 0) AbortProceedResult = 0;
    if (AbortProceedResult != -1) return;
    S.LMPanel3Switches.set(6, kSwitchOn);
    imgLM3bf(6).loadPicture(S.LMPanel3OnPictures.get(6));
}

void frmLanderForm::Show1(int16_t Index) {
    if (Index != 0 && Index != 1) return;
    keepWindow(LeftWindow, LeftWindowWasVisible, Index == 1);
    showBank(imgLM1bf, gLM1, 2, Index == 1);
}

void frmLanderForm::Show2(int16_t Index) {
    if (Index != 0 && Index != 1) return;
    keepWindow(RightWindow, RightWindowWasVisible, Index == 1);
    // Switch 18 is hidden by the design and is never shown.
    showBank(imgLM2bf, gLM2, 2, Index == 1, 18);
}

void frmLanderForm::Show3(int16_t Index) {
    if (Index != 0 && Index != 1) return;
    // gLM3(5) is left as it stands.
    showBank(imgLM3bf, gLM3, 4, Index == 1);
}

void frmLanderForm::resetRadar() {
    for (int i : {20, 21, 22}) turnOff(prog_.S, *this, i);
    raddisplay.setVisible(false);
}

void frmLanderForm::resetTanks() {
    for (int i : {7, 10}) turnOff(prog_.S, *this, i);
}

void frmLanderForm::imgMAlarm_Click() {
    prog_.systems.acknowledgeMasterAlarm(Systems::Vehicle::LM);
    imgMAlarm.setVisible(false);
}

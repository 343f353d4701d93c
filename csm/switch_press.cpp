// The CSM's rules for the press protocol: the page selectors of panel 2 form a group, the
// power lock with its exceptions, and the momentary panel changes.
#include "frame/switch_press.h"
#include "csm/frmLunar.h"
#include "csm/switch_rules.h"
#include "frame/program.h"

namespace {

class CsmPressRules : public SwitchPressRules {
public:
    explicit CsmPressRules(frmLunarForm& csm, Program& prog) : csm_(csm), prog_(prog) {}

    // A page selector always selects its page: the others go off first, and so does this one
    // if it was on, to be turned on again below.
    void beforeClick(int16_t panel, int16_t index) override {
        if (panel == 2 && index >= 12 && index <= 21) csm_.resetRadar();
    }
    bool refused(int16_t panel, int16_t index) override {
        return csm::switchOnRefused(prog_.S, panel, index, csm_.FuelCellShut);
    }
    int16_t panelChangeTarget(int16_t panel, int16_t index) override {
        return csm::panelChangeTarget(panel, index);
    }
    void changePanel(int16_t from, int16_t to) override {
        if (from == 3 && csm_.FeedBack.Visible()) {
            csm_.FeedBack.setVisible(false);
            csm_.FeedBack.setEnabled(false);
        }
        csm_.showPanel(to);
        if (from == 1) prog_.app.doEvents();
    }
    void effect(int16_t panel, int16_t index, bool turnedOn) override {
        if (panel == 1) csm_.CSMPanel1Effect(index, turnedOn);
        if (panel == 2) csm_.CSMPanel2Effect(index, turnedOn);
        if (panel == 3) csm_.CSMPanel3Effect(index, turnedOn);
    }

private:
    frmLunarForm& csm_;
    Program& prog_;
};

} // namespace

void frmLunarForm::bindSwitchPresses() {
    imgCSM1bf.onClick = [this](int Index) { imgCSM1bf_Click(static_cast<int16_t>(Index)); };
    imgCSM2bf.onClick = [this](int Index) { imgCSM2bf_click(static_cast<int16_t>(Index)); };
    imgCSM3bf.onClick = [this](int Index) { imgCSM3bf_Click(static_cast<int16_t>(Index)); };
}

void frmLunarForm::imgCSM1bf_Click(int16_t Index) {
    pressSwitch(1, Index);
}

void frmLunarForm::imgCSM2bf_click(int16_t Index) {
    pressSwitch(2, Index);
}

void frmLunarForm::imgCSM3bf_Click(int16_t Index) {
    pressSwitch(3, Index);
}

void frmLunarForm::pressSwitch(int16_t panel, int16_t Index) {
    if (panel < 1 || panel > 3) return;
    CsmPressRules rules(*this, prog_);
    ::pressSwitch(prog_, panel, Index, rules);
}

void frmLunarForm::showPanel(int16_t panel) {
    if (panel < 1 || panel > 3) return;
    prog_.S.ConsoleView = panel;
    plat::PictureBox* boxes[] = {&Picture1, &Picture2, &Picture3};
    for (int p = 1; p <= 3; ++p) boxes[p - 1]->setVisible(p == panel);
}

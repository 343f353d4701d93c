// The LM's rules for the press protocol: the power gate of each panel, panel 2's group resets
// before the click, panel 3's battery-to-panel selector and screen reset after it, the
// main-power rule and the navigation switches.
#include "frame/switch_press.h"
#include "frame/program.h"
#include "lm/frmLander.h"
#include "lm/switch_rules.h"

namespace {

// Adapts the shared press protocol to the LM: each hook forwards to a rule function or to the
// form, and the only members are two references. An instance is built on the stack for one press
// and must not outlive the form.
class LmPressRules : public SwitchPressRules {
public:
    explicit LmPressRules(frmLanderForm& lm, Program& prog) : lm_(lm), prog_(prog) {}

    bool ignored(int16_t panel, int16_t index) override {
        return lm::pressIgnored(prog_.S, panel, index);
    }
    void beforeClick(int16_t panel, int16_t index) override {
        if (panel == lm::kPanel2) lm_.LMPanel2BeforeClick(index);
    }
    bool afterClick(int16_t panel, int16_t index) override {
        // For panels 4 and 5 the test stops at true, so only panel 6 runs the form's after-click
        // step and can return false.
        return panel != lm::kPanel3 || lm_.LMPanel3AfterClick(index);
    }
    bool refused(int16_t panel, int16_t index) override {
        return lm::switchOnRefused(prog_.S, panel, index);
    }
    int16_t panelChangeTarget(int16_t panel, int16_t index) override {
        return lm::navigationTarget(panel, index);
    }
    void changePanel(int16_t from, int16_t to) override { lm_.showPanel(from, to); }
    void effect(int16_t panel, int16_t index, bool turnedOn) override {
        if (panel == lm::kPanel1) lm_.LMPanel1Effect(index, turnedOn);
        if (panel == lm::kPanel2) lm_.LMPanel2Effect(index, turnedOn);
        if (panel == lm::kPanel3) lm_.LMPanel3Effect(index, turnedOn);
    }

private:
    frmLanderForm& lm_;
    Program& prog_;
};

} // namespace

void frmLanderForm::bindSwitchPresses() {
    imgLM1bf.onClick = [this](int Index) { imgLm1bf_Click(static_cast<int16_t>(Index)); };
    imgLM2bf.onClick = [this](int Index) { imgLM2bf_Click(static_cast<int16_t>(Index)); };
    imgLM3bf.onClick = [this](int Index) { imgLM3bf_Click(static_cast<int16_t>(Index)); };
}

void frmLanderForm::imgLm1bf_Click(int16_t Index) {
    pressSwitch(lm::kPanel1, Index);
}

void frmLanderForm::imgLM2bf_Click(int16_t Index) {
    pressSwitch(lm::kPanel2, Index);
}

void frmLanderForm::imgLM3bf_Click(int16_t Index) {
    pressSwitch(lm::kPanel3, Index);
}

void frmLanderForm::pressSwitch(int16_t panel, int16_t Index) {
    if (panel < lm::kPanel1 || panel > lm::kPanel3) return;
    LmPressRules rules(*this, prog_);
    ::pressSwitch(prog_, panel, Index, rules);
}

void frmLanderForm::showPanel(int16_t from, int16_t to) {
    if (to < lm::kPanel1 || to > lm::kPanel3) return;
    plat::PictureBox* surfaces[] = {&Picture1, &picture2, &Picture3};
    void (frmLanderForm::*shows[])(int16_t) = {&frmLanderForm::Show1, &frmLanderForm::Show2,
                                               &frmLanderForm::Show3};
    prog_.S.ConsoleView = to;
    // Both other surfaces are hidden, not just the one of `from`, so the outcome does not depend
    // on `from` being right.
    for (int16_t p = lm::kPanel1; p <= lm::kPanel3; ++p)
        if (p != to) surfaces[p - lm::kPanel1]->setVisible(false);
    surfaces[to - lm::kPanel1]->setVisible(true);
    // The panel being left gets 0 before the new one gets 1: going from 4 to 6 calls Show1(0),
    // then Show3(1). A `from` outside 4..6 skips the first call, which also keeps the index inside
    // the three-entry array.
    if (from >= lm::kPanel1 && from <= lm::kPanel3) (this->*shows[from - lm::kPanel1])(0);
    (this->*shows[to - lm::kPanel1])(1);
    // Leaving panel 3 closes the reply box; what it held is not sent.
    if (from == lm::kPanel3 && FeedBack2.Visible()) {
        FeedBack2.setEnabled(false);
        FeedBack2.setVisible(false);
    }
}

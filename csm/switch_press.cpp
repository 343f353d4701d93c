// The press protocol every CSM switch follows before its own effect: the click, the toggle,
// the power lock, the picture and the awaited-switch bookkeeping.
#include <optional>

#include "csm/frmLunar.h"
#include "csm/switch_rules.h"
#include "frame/play_sound.h"
#include "frame/program.h"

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
    MissionState& S = prog_.S;
    const std::optional<SwitchBank> bank = switchBank(panel);
    if (!bank) return;
    // Program code may name an index the panel has no switch for: there is nothing to press.
    if (!bank->images.exists(Index)) return;
    plat::Image& image = bank->images(Index);

    // A page selector always selects its page: the others go off first, and so does this one
    // if it was on, to be turned on again below.
    if (panel == 2 && Index >= 12 && Index <= 21) resetRadar();

    playSound(S, prog_.sound, S.HdAudioPath + "\\csmclick.wav", 2, kPlayOnce);

    const int16_t panelShown = csm::panelChangeTarget(panel, Index);
    if (bank->cells.get(Index) == kSwitchOn) {
        bank->cells.set(Index, kSwitchOff);
        image.loadPicture(bank->offPictures.get(Index));
        // A panel-change switch does nothing when it goes off.
        if (panelShown == 0) {
            if (panel == 1) CSMPanel1Effect(Index, false);
            if (panel == 2) CSMPanel2Effect(Index, false);
            if (panel == 3) CSMPanel3Effect(Index, false);
        }
        return;
    }

    // Refused: the click is all the crew gets.
    if (csm::switchOnRefused(S, panel, Index, FuelCellShut)) return;

    bank->cells.set(Index, kSwitchOn);
    image.loadPicture(bank->onPictures.get(Index));
    S.AwaitPanel = panel;
    S.AwaitButton = Index;
    prog_.timeline.miss_dQAbort(S.AwaitPanel, S.AwaitButton);

    if (panelShown != 0) {
        // Panel changes are momentary; they still leave themselves as the awaited switch.
        if (panel == 3 && FeedBack.Visible()) {
            FeedBack.setVisible(false);
            FeedBack.setEnabled(false);
        }
        bank->cells.set(Index, kSwitchOff);
        image.loadPicture(bank->offPictures.get(Index));
        showPanel(panelShown);
        if (panel == 1) prog_.app.doEvents();
        return;
    }
    if (panel == 1) CSMPanel1Effect(Index, true);
    if (panel == 2) CSMPanel2Effect(Index, true);
    if (panel == 3) CSMPanel3Effect(Index, true);
}

void frmLunarForm::showPanel(int16_t panel) {
    if (panel < 1 || panel > 3) return;
    prog_.S.ConsoleView = panel;
    plat::PictureBox* boxes[] = {&Picture1, &Picture2, &Picture3};
    for (int p = 1; p <= 3; ++p) boxes[p - 1]->setVisible(p == panel);
}

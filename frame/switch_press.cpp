/*
 * Runs one press from bank lookup to effect, asking the console's rules at fixed points whether to
 * go on.
 */
#include "frame/switch_press.h"

#include <optional>

#include "frame/play_sound.h"
#include "frame/program.h"
#include "frame/switch_bank.h"

void pressSwitch(Program& prog, int16_t panel, int16_t index, SwitchPressRules& rules) {
    MissionState& S = prog.S;
    const std::optional<SwitchBank> bank = switchBank(prog, panel);
    if (!bank || !bank->images.exists(index)) return;
    if (rules.ignored(panel, index)) return;
    rules.beforeClick(panel, index);

    playSound(S, prog.sound, S.HdAudioPath + "\\csmclick.wav", 2, kPlayOnce);

    if (!rules.afterClick(panel, index)) return;

    plat::Image& image = bank->images(index);
    const int16_t panelShown = rules.panelChangeTarget(panel, index);
    // Only the exact value 6 goes off; a cell at 0 or 7 takes the path below and is turned on.
    if (bank->cells.get(index) == kSwitchOn) {
        bank->cells.set(index, kSwitchOff);
        image.loadPicture(bank->offPictures.get(index));
        // A panel-change switch does nothing when it goes off.
        if (panelShown == 0) rules.effect(panel, index, false);
        return;
    }

    // Asked only on the way to on, so a switch can go off even where turning it on would be
    // refused.
    if (rules.refused(panel, index)) return;

    // Cell and picture change before the gate is called, so whatever it runs finds the switch
    // already on.
    bank->cells.set(index, kSwitchOn);
    image.loadPicture(bank->onPictures.get(index));
    S.AwaitPanel = panel;
    S.AwaitButton = index;
    prog.timeline.miss_dQAbort(S.AwaitPanel, S.AwaitButton);

    if (panelShown != 0) {
        // Panel changes are momentary; they still leave themselves as the awaited switch.
        bank->cells.set(index, kSwitchOff);
        image.loadPicture(bank->offPictures.get(index));
        rules.changePanel(panel, panelShown);
        return;
    }
    rules.effect(panel, index, true);
}

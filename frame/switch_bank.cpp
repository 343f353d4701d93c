/*
 * Asks the CSM form first, and the LM form only without a match.
 */
#include "frame/switch_bank.h"

#include "frame/program.h"

std::optional<SwitchBank> switchBank(Program& prog, int16_t panel) {
    if (std::optional<SwitchBank> bank = prog.frmLunar.switchBank(panel)) return bank;
    return prog.frmLander.switchBank(panel);
}

/*
 * Reads a switch cell through its panel's bank; no bank reads 0.
 */
#include "timeline/switch_banks.h"

#include <optional>

int16_t switchCell(Program& prog, SwitchRef sw) {
    const std::optional<SwitchBank> bank = switchBank(prog, sw.panel);
    return bank ? bank->cells.get(sw.index) : int16_t{0};
}

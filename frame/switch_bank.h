#pragma once
// The switch panels by the panel codes the program uses (1..3 the CSM panels, 4..6 the LM
// panels): each panel's cells, its off and on picture tables and its bank of switch images.
// Each console keeps the one table of its own panels; `switchBank` finds the panel of either.
#include <cstdint>
#include <optional>

#include "frame/mission_state.h"
#include "platform/toolkit/controls.h"

class Program;

// Cell values of a switch.
inline constexpr int16_t kSwitchOff = 0, kSwitchOn = 6, kSwitchUsed = 7;

struct SwitchBank {
    SwitchCells& cells;
    const TextTable& offPictures;
    const TextTable& onPictures;
    plat::ControlArray<plat::Image>& images;
};

// The bank of panel code 1..6; none for any other code.
std::optional<SwitchBank> switchBank(Program& prog, int16_t panel);

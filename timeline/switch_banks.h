#pragma once
// The six switch panels by their panel codes (1..3 the CSM panels, 4..6 the LM panels): each
// panel's cells, its off and on picture tables and its bank of switch images.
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

// A switch as the scripts name it: CSM2(23) is cell 23 of CSMPanel2Switches.
struct SwitchRef {
    int16_t panel;
    int16_t index;
};
constexpr SwitchRef CSM1(int16_t i) {
    return {1, i};
}
constexpr SwitchRef CSM2(int16_t i) {
    return {2, i};
}
constexpr SwitchRef CSM3(int16_t i) {
    return {3, i};
}
constexpr SwitchRef LM1(int16_t i) {
    return {4, i};
}
constexpr SwitchRef LM2(int16_t i) {
    return {5, i};
}
constexpr SwitchRef LM3(int16_t i) {
    return {6, i};
}

// The bank of panel code 1..6; none for any other code.
std::optional<SwitchBank> switchBank(Program& prog, int16_t panel);

// The cell of a switch; 0 for a panel code or index that names no cell.
int16_t switchCell(Program& prog, SwitchRef sw);

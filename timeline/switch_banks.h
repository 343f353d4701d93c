#pragma once
// The switches as the scripts name them: CSM2(23) is cell 23 of CSMPanel2Switches, LM1(4) cell 4
// of LMPanel1Switches. The banks themselves belong to the consoles (frame/switch_bank.h).
#include <cstdint>

#include "frame/switch_bank.h"

class Program;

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

// The cell of a switch; 0 for a panel code or index that names no cell.
int16_t switchCell(Program& prog, SwitchRef sw);

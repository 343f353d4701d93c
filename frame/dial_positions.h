#pragma once
// The radio dials of both consoles: ten knob positions shared by the two dials of either console,
// five of each dial's positions on a station. A position's digits and tuning voice belong to
// the position, not to the dial; each console hands in the read-outs its dials show on.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/toolkit/controls.h"

class Program;

namespace controls {

// The station of a dial standing between stations.
inline constexpr int16_t kNoStation = 999;

struct DialPosition {
    std::array<int, 4> frequency;
    std::array<int, 3> channel;
    const char* voice; // after AssetDrive
    int16_t primeStation, secondStation;
};

// Knob positions 1..10; the primary dial tunes station k at 2k - 1, the second dial at 2k.
inline constexpr std::array<DialPosition, 10> kDialPositions{{
    {{1, 3, 0, 7}, {1, 0, 5}, "\\misscon\\1TUNE3.wav", 1, kNoStation},
    {{1, 4, 5, 3}, {1, 2, 1}, "\\misscon\\1TUNE2.wav", kNoStation, 1},
    {{1, 2, 1, 1}, {1, 3, 5}, "\\misscon\\1TUNE4.wav", 2, kNoStation},
    {{1, 2, 9, 2}, {1, 9, 5}, "\\misscon\\1TUNE4.wav", kNoStation, 2},
    {{1, 2, 5, 8}, {2, 1, 2}, "\\misscon\\1TUNE1.wav", 3, kNoStation},
    {{1, 0, 9, 9}, {2, 1, 5}, "\\misscon\\1TUNE1.wav", kNoStation, 3},
    {{1, 3, 1, 3}, {2, 1, 6}, "\\misscon\\1TUNE2.wav", 4, kNoStation},
    {{1, 2, 7, 7}, {2, 1, 7}, "\\misscon\\1TUNE3.wav", kNoStation, 4},
    {{1, 0, 1, 2}, {2, 2, 2}, "\\misscon\\1TUNE5.wav", 5, kNoStation},
    {{1, 2, 2, 2}, {2, 2, 5}, "\\misscon\\1TUNE5.wav", kNoStation, 5},
}};

// One step of a knob; whatever it held before, the result is a position 1..10.
int16_t stepDial(int16_t position, int step);

// The read-out of one dial: four frequency digits and three channel digits, left to right.
struct DialReadout {
    plat::ControlArray<plat::Image>& frequency;
    plat::ControlArray<plat::Image>& channel;
};

// Shows position `position` (1..10) on a read-out; a missing digit picture is skipped.
void showDialPosition(Program& prog, const DialReadout& readout, int16_t position);

// One click of a dial (`prime` or the second), `step` +1 up or -1 down: the shared position
// moves, its tuning voice plays on channel 6, the read-out shows it, the dial's station is set,
// and the radio link is judged again at once.
void moveDial(Program& prog, bool prime, int step, const DialReadout& readout);

// A console's restore finds a saved station again by stepping its dial up: one step, then up
// to thirteen more, each between two passes of the pump either side, until `station` equals
// `saved`. Every station is met within ten steps.
void tuneDial(Program& prog, const std::function<void()>& spinUp, const int16_t& station,
              int16_t saved);

} // namespace controls

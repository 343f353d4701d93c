/*
 * Keeps the malfunctions as constant data and hands out one row by problem number. A row doesn't
 * own its switch and lamp lists: its spans point at the constant arrays above it, which live as
 * long as the program, so a returned row can be kept and read at any time. The manager reads a row
 * in three stages: the strike takes the switches to turn off, the lamps, the effect and the
 * allowance; the fix check takes the fix list and the lamps to clear; the death takes the clip and
 * the end code.
 */
#include "systems/malfunction_table.h"

namespace {

using L = LampPanel;
using V = ProblemVehicle;
using C = StartCondition;
using E = ProblemEffect;

// As an `off` list this turns nothing off, but as a `fix` list it means the problem can't be
// mended, since WhatProblemCheck returns before judging it.
const std::span<const ProblemSwitch> kNoSwitches{};
const std::span<const ProblemLamp> kNoLamps{};

// Problem 0: the two switches go off around the power failure, in the effect itself.
constexpr ProblemSwitch kFix0[] = {{3, 1}, {3, 13}};

constexpr ProblemLamp kLamps1[] = {
    {L::CSM2, 0}, {L::CSM2, 14}, {L::CSM3, 6}, {L::CSM3, 11}, {L::CSM3, 9}};
// Row 1 sets `fixedOff`, so this switch has to be off to mend the problem. The strike itself
// doesn't touch it.
constexpr ProblemSwitch kFix1[] = {{3, 24}};

constexpr ProblemLamp kLamps2[] = {{L::CSM2, 1}, {L::CSM2, 6}, {L::CSM2, 17}, {L::CSM2, 4}};

constexpr ProblemSwitch kOff3[] = {{2, 4}, {2, 2}};
constexpr ProblemLamp kLamps3[] = {{L::CSM2, 1}, {L::CSM2, 2}};
// The order of a fix list doesn't matter, because the check looks at all its switches before it
// decides.
constexpr ProblemSwitch kFix3[] = {{2, 2}, {2, 4}};

// Row 4 uses this list twice: the strike turns these switches off, and the fix needs the same ones
// on again. An edit here changes both.
constexpr ProblemSwitch kOff4[] = {{1, 10}, {3, 20}, {3, 27}};
constexpr ProblemLamp kLamps4[] = {{L::CSM2, 6}, {L::CSM2, 11}, {L::CSM2, 1},
                                   {L::CSM3, 3}, {L::CSM3, 4},  {L::CSM3, 11}};

constexpr ProblemSwitch kOff5[] = {{3, 15}, {3, 29}};
constexpr ProblemLamp kLamps5[] = {{L::CSM2, 0}, {L::CSM2, 10}, {L::CSM2, 14}, {L::CSM2, 18},
                                   {L::CSM2, 9}, {L::CSM2, 13}, {L::CSM2, 16}, {L::CSM3, 8},
                                   {L::CSM3, 9}, {L::CSM3, 10}};

constexpr ProblemSwitch kOff6[] = {{2, 7}, {3, 8}, {3, 29}, {3, 15}, {3, 22}, {3, 29}};
constexpr ProblemLamp kLamps6[] = {{L::CSM2, 0},  {L::CSM2, 2},  {L::CSM2, 8},  {L::CSM2, 10},
                                   {L::CSM2, 14}, {L::CSM2, 16}, {L::CSM2, 18}, {L::CSM2, 20},
                                   {L::CSM3, 5},  {L::CSM3, 6},  {L::CSM3, 7},  {L::CSM3, 8},
                                   {L::CSM3, 9},  {L::CSM3, 10}};
// The power loss sweeps far more switches than these, but only these three must be on again for
// the fix to count; the others may stay off.
constexpr ProblemSwitch kFix6[] = {{2, 7}, {3, 8}, {3, 29}};
// The fix leaves cell 20, which has no lamp.
constexpr ProblemLamp kCleared6[] = {{L::CSM2, 0},  {L::CSM2, 2},  {L::CSM2, 8},  {L::CSM2, 10},
                                     {L::CSM2, 14}, {L::CSM2, 16}, {L::CSM2, 18}, {L::CSM3, 5},
                                     {L::CSM3, 6},  {L::CSM3, 7},  {L::CSM3, 8},  {L::CSM3, 9},
                                     {L::CSM3, 10}};

constexpr ProblemSwitch kOff7[] = {{3, 11}};
constexpr ProblemLamp kLamps7[] = {{L::CSM2, 0},  {L::CSM2, 16}, {L::CSM2, 10},
                                   {L::CSM2, 14}, {L::CSM2, 18}, {L::CSM3, 8},
                                   {L::CSM3, 9},  {L::CSM3, 10}, {L::CSM3, 11}};

constexpr ProblemSwitch kOff9[] = {{3, 16}};
constexpr ProblemLamp kLamps9[] = {
    {L::CSM2, 0}, {L::CSM2, 16}, {L::CSM2, 14}, {L::CSM3, 9}, {L::CSM3, 11}};

constexpr ProblemSwitch kOff11[] = {{2, 28}};
constexpr ProblemLamp kLamps11[] = {{L::CSM2, 5}, {L::CSM2, 15}, {L::CSM2, 19}};

constexpr ProblemSwitch kOff12[] = {{3, 22}};
// Problems 12 and 13 share these lamps, so a change shows in both.
constexpr ProblemLamp kLamps12[] = {{L::CSM2, 6}, {L::CSM2, 17}};

constexpr ProblemSwitch kOff13[] = {{1, 11}, {3, 6}};

constexpr ProblemSwitch kOff14[] = {{5, 3}, {5, 15}};
// LM panel 2 lamp 9 is also written by lmAtmosphere while the oxygen model runs, so the two can
// overwrite each other.
constexpr ProblemLamp kLamps14[] = {{L::LM1, 1}, {L::LM1, 3}, {L::LM2, 9}};

constexpr ProblemSwitch kOff15[] = {{6, 35}, {6, 21}, {5, 1}};
constexpr ProblemLamp kLamps15[] = {{L::LM1, 3}, {L::LM1, 6}, {L::LM2, 3}};

constexpr ProblemSwitch kOff16[] = {{6, 31}, {5, 0}};
constexpr ProblemLamp kLamps16[] = {{L::LM1, 0}, {L::LM2, 11}, {L::LM2, 10}};

constexpr ProblemSwitch kOff17[] = {{6, 33}, {4, 3}};
constexpr ProblemLamp kLamps17[] = {{L::LM1, 2}, {L::LM1, 5}, {L::LM1, 6}, {L::LM2, 3}};

constexpr ProblemSwitch kOff18[] = {{5, 3}, {5, 6}, {5, 15}};
constexpr ProblemLamp kLamps18[] = {{L::LM1, 1}, {L::LM1, 2}, {L::LM1, 5}};

constexpr ProblemSwitch kOff19[] = {{5, 5}};
constexpr ProblemLamp kLamps19[] = {{L::LM1, 2}, {L::LM1, 3}, {L::LM1, 1}};

constexpr const char* kShot17 = "death\\shot17.avi";
constexpr const char* kShot16 = "death\\shot16.avi";
constexpr const char* kShot11 = "death\\shot11.avi";
constexpr const char* kShot23 = "death\\shot23.avi";

// The end codes run on without a gap while the problem numbers skip 8 and 10, so a code can't be
// worked out from its number: problem 7 ends with 127, problem 9 with 128. The allowance is in
// seconds and isn't the whole time the crew has: row 1 with 15 gets its last check at 15 + 25 = 40
// and its death at 15 + 30 = 45.
const ProblemRow kRows[] = {
    {0, V::CSM, C::None, kNoSwitches, kNoLamps, E::FuelPump, 10, kFix0, false, kNoLamps, 120,
     kShot17},
    {1, V::CSM, C::None, kNoSwitches, kLamps1, E::HalfSecondStage, 15, kFix1, true, kLamps1, 121,
     kShot17},
    {2, V::CSM, C::EngineFailure, kNoSwitches, kLamps2, E::EngineOut, 5, kNoSwitches, false,
     kNoLamps, 122, kShot11},
    {3, V::CSM, C::None, kOff3, kLamps3, E::IMUFailure, 10, kFix3, false, kLamps3, 123, kShot17},
    {4, V::CSM, C::EngineBurning, kOff4, kLamps4, E::GasFailure, 10, kOff4, false, kLamps4, 124,
     kShot17},
    {5, V::CSM, C::None, kOff5, kLamps5, E::None, 10, kOff5, false, kLamps5, 125, kShot17},
    {6, V::CSM, C::None, kOff6, kLamps6, E::PowerLoss, 15, kFix6, false, kCleared6, 126, kShot17},
    {7, V::CSM, C::None, kOff7, kLamps7, E::Batteries, 15, kOff7, false, kLamps7, 127, kShot17},
    {9, V::CSM, C::OffThePad, kOff9, kLamps9, E::BusB, 20, kOff9, false, kLamps9, 128, kShot17},
    {11, V::CSM, C::None, kOff11, kLamps11, E::None, 15, kOff11, false, kLamps11, 129, kShot16},
    {12, V::CSM, C::Coasting, kOff12, kLamps12, E::None, 15, kOff12, false, kLamps12, 130, kShot17},
    {13, V::CSM, C::Coasting, kOff13, kLamps12, E::None, 15, kOff13, false, kLamps12, 131, kShot16},
    {14, V::LM, C::None, kOff14, kLamps14, E::None, 10, kOff14, false, kLamps14, 132, kShot16},
    {15, V::LM, C::None, kOff15, kLamps15, E::None, 15, kOff15, false, kLamps15, 133, kShot23},
    {16, V::LM, C::None, kOff16, kLamps16, E::None, 15, kOff16, false, kLamps16, 134, kShot23},
    {17, V::LM, C::None, kOff17, kLamps17, E::LMGauge, 10, kOff17, false, kLamps17, 135, kShot23},
    {18, V::LM, C::None, kOff18, kLamps18, E::None, 15, kOff18, false, kLamps18, 136, kShot17},
    {19, V::LM, C::None, kOff19, kLamps19, E::None, 10, kOff19, false, kLamps19, 137, kShot17},
};

} // namespace

// Searches by the stored number, not by position, as the gaps in the numbering put problem 9 at
// index 8.
const ProblemRow* problemRow(int16_t number) {
    for (const ProblemRow& row : kRows)
        if (row.number == number) return &row;
    // The idle number 999 ends here too, so callers must test for null before they read the row.
    return nullptr;
}

#pragma once
// The burn settings the crew dials in on either console, over the one set of shared values the
// timeline checks: the thrust lever with its digits, the burn-duration selector (one position
// for both consoles, read through each console's own table), the gimbal-rate keypad, and the
// attitude ball's axis. Each console hands in what it shows them on.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "frame/mission_state.h"
#include "platform/toolkit/controls.h"

class Program;

namespace controls {

// ---- The burn-duration selector ----
struct DurationRow {
    int16_t seconds;      // DurationSetting
    int16_t minutes;      // the read-out: m
    int16_t secondsTens;  //               s
    int16_t secondsUnits; //                s
    int16_t displayValue; // m:ss read as one number
};

// A console's ten positions (position n is cell n - 1, longer durations first) and whether its
// selector draws the read-out's separator itself or leaves it as the panel shows it.
struct DurationTable {
    std::array<DurationRow, 10> rows;
    bool drawsSeparator;
};

inline constexpr DurationTable kCSMDurations{{{
                                                 {100, 1, 4, 0, 140},
                                                 {85, 1, 2, 5, 125},
                                                 {75, 1, 1, 5, 115},
                                                 {65, 1, 0, 5, 105},
                                                 {55, 0, 5, 5, 55},
                                                 {45, 0, 4, 5, 45},
                                                 {40, 0, 4, 0, 40},
                                                 {35, 0, 3, 5, 35},
                                                 {30, 0, 3, 0, 30},
                                                 {20, 0, 2, 0, 20},
                                             }},
                                             false};

inline constexpr DurationTable kLMDurations{{{
                                                {85, 1, 2, 5, 125},
                                                {75, 1, 1, 5, 115},
                                                {65, 1, 0, 5, 105},
                                                {55, 0, 5, 5, 55},
                                                {45, 0, 4, 5, 45},
                                                {40, 0, 4, 0, 40},
                                                {35, 0, 3, 5, 35},
                                                {30, 0, 3, 0, 30},
                                                {25, 0, 2, 5, 25},
                                                {15, 0, 1, 5, 15},
                                            }},
                                            true};

// The row of a position; nullptr outside 1..10.
const DurationRow* durationRow(const DurationTable& table, int position);

// The position after one press: up goes to the longer duration (1 wraps to 10), down to the
// shorter (10 wraps to 1). A position outside the table (0 before the first press) steps as the
// arrows would from there and lands on the table.
int16_t durationPositionAfter(int16_t position, bool up);

// ---- The thrust read-out ----
// Cell 0 units, 1 tens, 2 hundreds of a lever value 0..105.
std::array<int16_t, 3> throttleDigits(int16_t value);

// What one console's lever and selector show on, and which throttle is its own.
struct BurnReadouts {
    int16_t MissionState::*throttle;                 // CSMThrottle or LMThrottle
    plat::ControlArray<plat::Image>& throttleDigits; // 0 units, 1 tens, 2 hundreds
    const DurationTable& durations;
    plat::ControlArray<plat::Image>& durationDigits; // m, separator, s, s
};

// The lever stands at `value`: the console's throttle, the setting in use, the digits, the
// thrust level, and whether it is the assigned thrust.
void moveThrottle(Program& prog, const BurnReadouts& console, int16_t value);

// One press of the selector: the shared position moves, and the console's table gives the
// duration, the read-out and whether it is the assigned duration.
void stepDuration(Program& prog, const BurnReadouts& console, bool up);

// ---- The gimbal-rate keypad ----
enum class KeyAction { Type, SelectX, SelectY, Enter, Display };

struct PadKey {
    KeyAction action;
    char character; // what a Type key types
    const char* legend;
};

// Key n is cell n, as the keys lie on the screen, row by row; both consoles' keys 0..13 act
// alike. The LM's keypad counts its two rate displays as keys 14 and 15.
inline constexpr std::array<PadKey, 14> kCSMKeys{{
    {KeyAction::Type, '.', "."},
    {KeyAction::Type, '0', "0"},
    {KeyAction::SelectX, 0, "X"},
    {KeyAction::Type, '7', "7"},
    {KeyAction::Type, '8', "8"},
    {KeyAction::Type, '9', "9"},
    {KeyAction::SelectY, 0, "Y"},
    {KeyAction::Type, '4', "4"},
    {KeyAction::Type, '5', "5"},
    {KeyAction::Type, '6', "6"},
    {KeyAction::Enter, 0, "ENTR"},
    {KeyAction::Type, '1', "1"},
    {KeyAction::Type, '2', "2"},
    {KeyAction::Type, '3', "3"},
}};

inline constexpr std::array<PadKey, 16> kLMKeys{{
    {KeyAction::Type, '.', "."},
    {KeyAction::Type, '0', "0"},
    {KeyAction::SelectX, 0, "X"},
    {KeyAction::Type, '7', "7"},
    {KeyAction::Type, '8', "8"},
    {KeyAction::Type, '9', "9"},
    {KeyAction::SelectY, 0, "Y"},
    {KeyAction::Type, '4', "4"},
    {KeyAction::Type, '5', "5"},
    {KeyAction::Type, '6', "6"},
    {KeyAction::Enter, 0, "Enter"},
    {KeyAction::Type, '1', "1"},
    {KeyAction::Type, '2', "2"},
    {KeyAction::Type, '3', "3"},
    {KeyAction::Display, 0, "0.00"},
    {KeyAction::Display, 0, "0.00"},
}};

// The key of an index; nullptr for an index no key has.
const PadKey* padKey(std::span<const PadKey> keys, int index);

// What the keypad is typing: the text, the entry it goes to, and the two texts stored by Enter.
// A rate has four characters ("0.15"), as many as its read-out shows; more are refused.
struct KeypadEntry {
    static constexpr int kLength = 4;
    enum Selected : int16_t { None = 0, X = 1, Y = 2 };

    std::string text;
    int16_t count = 0;
    int16_t selected = None;
    std::string storedX, storedY;

    // A Type key: false when the entry is full and the character is refused.
    bool type(char c);
    void select(int16_t entry);
    // Stores the entry as the selected text (Y while none is selected) and returns which.
    int16_t store();
};

// An entry being typed shows green on its display; a stored one yellow.
inline constexpr plat::Pixel kRateTyping = 0xFF00FF00u;
inline constexpr plat::Pixel kRateStored = 0xFFFFFF00u;

// A press on key `index` of a console's keypad, whose face is `face`, with its two rate
// displays (text boxes on the CSM, labels on the LM): the key flashes for one pass of the pump
// and beeps, acts on the entry and its display, and the stored rates become the gimbal entry.
// An index no key has does nothing at all.
template <class Display>
void pressKey(Program& prog, std::span<const PadKey> keys, KeypadEntry& entry, int index,
              plat::Control& face, Display& x, Display& y);

// ---- The attitude ball's axis ----
// The next axis after a press: X, Y, Z and round again.
int16_t nextEightBallAxis(int16_t axis);

} // namespace controls

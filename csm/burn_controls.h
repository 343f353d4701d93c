#pragma once
// What the CSM burn controls show and do, as tables: the duration selector's ten positions, the
// thrust read-out's digits, and the fourteen keys of the gimbal-rate keypad with the entry they
// type into.
#include <array>
#include <cstdint>
#include <string>

namespace csm {

// ---- The burn-duration selector ----
struct DurationRow {
    int16_t seconds;      // DurationSetting
    int16_t minutes;      // the read-out: m
    int16_t secondsTens;  //               s
    int16_t secondsUnits; //                s
    int16_t displayValue; // m:ss read as one number
};

// Position n (1..10) is cell n - 1; longer durations first.
inline constexpr std::array<DurationRow, 10> kDurationRows{{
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
}};

// The row of a position; nullptr outside 1..10.
inline const DurationRow* durationRow(int position) {
    if (position < 1 || position > static_cast<int>(kDurationRows.size())) return nullptr;
    return &kDurationRows[static_cast<size_t>(position - 1)];
}

// The position after one press: up goes to the longer duration (1 wraps to 10), down to the
// shorter (10 wraps to 1). A position outside the table (0 before the first press) steps as the
// arrows would from there and lands on the table.
int16_t durationPositionAfter(int16_t position, bool up);

// ---- The thrust read-out ----
// Cell 0 units, 1 tens, 2 hundreds of a lever value 0..105.
std::array<int16_t, 3> throttleDigits(int16_t value);

// ---- The gimbal-rate keypad ----
enum class KeyAction { Type, SelectX, SelectY, Enter };

struct PadKey {
    KeyAction action;
    char character; // what a Type key types
    const char* legend;
};

// Key n (0..13) is cell n, as the keys lie on the screen, row by row.
inline constexpr std::array<PadKey, 14> kPadKeys{{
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

// The key of an index; nullptr for an index no key has.
inline const PadKey* padKey(int index) {
    if (index < 0 || index >= static_cast<int>(kPadKeys.size())) return nullptr;
    return &kPadKeys[static_cast<size_t>(index)];
}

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

} // namespace csm

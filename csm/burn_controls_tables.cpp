/*
 * Steps the duration selector through its rows with wrap-around, splits a throttle value into
 * digits, and collects keypad text that storing copies to the X or Y entry.
 */
#include "csm/burn_controls.h"

namespace csm {

int16_t durationPositionAfter(int16_t position, bool up) {
    const int last = static_cast<int>(kDurationRows.size());
    int p = up ? position - 1 : position + 1;
    if (p < 1) p = last;
    if (p > last) p = 1;
    return static_cast<int16_t>(p);
}

// Holds for 0 to 199, since one hundred at most is carried: 105 gives {5, 0, 1}.
std::array<int16_t, 3> throttleDigits(int16_t value) {
    const int u = value % 10;
    int t = (value - u) / 10;
    int hundreds = 0;
    if (t >= 10) {
        t -= 10;
        hundreds = 1;
    }
    return {static_cast<int16_t>(u), static_cast<int16_t>(t), static_cast<int16_t>(hundreds)};
}

bool KeypadEntry::type(char c) {
    if (count >= kLength) return false;
    text += c;
    ++count;
    return true;
}

void KeypadEntry::select(int16_t entry) {
    text.clear();
    count = 0;
    selected = entry;
}

int16_t KeypadEntry::store() {
    if (selected == X) {
        storedX = text;
        return X;
    }
    storedY = text;
    return Y;
}

} // namespace csm

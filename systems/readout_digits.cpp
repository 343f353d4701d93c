/*
 * Puts stored digit pictures into read-out places: showDigits hands each digit to showDigit, and a
 * refusal ends the drawing only under `BadDigit::Stop`.
 */
#include "systems/readout_digits.h"

bool showDigit(DigitStore& store, plat::Image& place, int digit) {
    // A digit within range can still lack a cell in the store.
    if (digit < 0 || digit > 10 || !store.exists(digit)) return false;
    place.setPicture(store(digit).Picture());
    return true;
}

void showDigits(DigitStore& store, plat::ControlArray<plat::Image>& places,
                std::span<const int16_t> digits, BadDigit bad) {
    for (size_t k = 0; k < digits.size(); ++k)
        if (!showDigit(store, places(static_cast<int>(k)), digits[k]) && bad == BadDigit::Stop)
            return;
}

#include "systems/readout_digits.h"

void showDigit(DigitStore& store, plat::Image& place, int digit) {
    if (!store.exists(digit)) return;
    place.setPicture(store(digit).Picture());
}

void showDigits(DigitStore& store, plat::ControlArray<plat::Image>& places,
                std::span<const int16_t> digits) {
    for (size_t k = 0; k < digits.size(); ++k)
        showDigit(store, places(static_cast<int>(k)), digits[k]);
}

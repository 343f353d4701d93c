#include "systems/readout_digits.h"

#include "frame/frmTime.h"

void showDigit(frmTimeForm& time, plat::Image& place, int digit) {
    if (!time.imgdnum.exists(digit)) return;
    place.setPicture(time.imgdnum(digit).Picture());
}

void showDigits(frmTimeForm& time, plat::ControlArray<plat::Image>& places,
                std::span<const int16_t> digits) {
    for (size_t k = 0; k < digits.size(); ++k)
        showDigit(time, places(static_cast<int>(k)), digits[k]);
}

#pragma once
// The digit read-outs of both consoles: each place shows the picture of its digit, copied from
// a digit store (the master form's, cells 0..9 and 10 the colon).
#include <cstdint>
#include <span>

#include "platform/toolkit/controls.h"

using DigitStore = plat::ControlArray<plat::Image>;

// Gives `place` the picture of `digit`. A value with no picture in `store` leaves the place as it
// was.
void showDigit(DigitStore& store, plat::Image& place, int digit);

// Place k of `places` shows `digits[k]`, for every k of `digits`.
void showDigits(DigitStore& store, plat::ControlArray<plat::Image>& places,
                std::span<const int16_t> digits);

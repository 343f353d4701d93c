#pragma once
// The digit read-outs of both consoles: each place shows the picture of its digit, copied from
// the master form's digit store.
#include <cstdint>
#include <span>

#include "platform/toolkit/controls.h"

class frmTimeForm;

// Gives `place` the picture of `digit` (0..9, 10 the colon). A value with no picture leaves the
// place as it was.
void showDigit(frmTimeForm& time, plat::Image& place, int digit);

// Place k of `places` shows `digits[k]`, for every k of `digits`.
void showDigits(frmTimeForm& time, plat::ControlArray<plat::Image>& places,
                std::span<const int16_t> digits);

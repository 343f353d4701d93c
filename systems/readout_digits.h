#pragma once
// The digit read-outs of both consoles: each place shows the picture of its digit, copied from
// a digit store (the master form's, cells 0..9 and 10 the colon).
#include <cstdint>
#include <span>

#include "platform/toolkit/controls.h"

using DigitStore = plat::ControlArray<plat::Image>;

// What a read-out does at a place whose digit has no picture: that place keeps its picture,
// and the drawing either stops there or goes on with the next place.
enum class BadDigit { Stop, Skip };

// Gives `place` the picture of `digit`; false, leaving the place as it was, for a value with no
// picture in `store` (outside 0..10).
bool showDigit(DigitStore& store, plat::Image& place, int digit);

// Place k of `places` shows `digits[k]`, from place 0 upwards.
void showDigits(DigitStore& store, plat::ControlArray<plat::Image>& places,
                std::span<const int16_t> digits, BadDigit bad = BadDigit::Stop);

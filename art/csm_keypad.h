#pragma once
// The keys of the CSM gimbal-rate keypad: pictures the form holds, each at its key's size.
#include <string_view>

#include "platform/graphics/surface.h"

namespace art {

// Key `index` of the keypad with its legend ("7", ".", "X", "ENTR"); empty when the keypad has
// no such key.
plat::Surface drawCsmPadKey(int index, std::string_view legend);

} // namespace art

namespace art {

// The keypad screen behind the keys: the X and Y rate boxes' names beside them.
plat::Surface drawCsmKeypadScreen();

} // namespace art

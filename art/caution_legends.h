#pragma once
// The legend of every caution lamp of both consoles: the system it warns of, printed on the lamp
// so that a player reads at a glance what is in trouble.
#include <string_view>

namespace art {

// The lamp arrays and their used cells: imgCSM2w 0..19, imgCSM3w 0..11, imgLM1w 0..7,
// imgLM2w 0..11. Empty for any other lamp or cell.
std::string_view cautionLegend(std::string_view lampArray, int index);

// The number of lamps of an array (0 when it is not a caution-lamp array).
int cautionLampCount(std::string_view lampArray);

} // namespace art

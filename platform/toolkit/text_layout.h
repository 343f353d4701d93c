#pragma once
// Caption layout: line breaks at CR, LF or CRLF, then word wrap within a width.
#include <functional>
#include <string>
#include <vector>

namespace plat {

std::vector<std::string> splitLines(const std::string& text);

// Greedy wrap at blanks so that each line measures at most `widthPx`; a word wider than that
// stands alone on its line. `measure` gives a text's width in pixels.
std::vector<std::string> wrapLines(const std::vector<std::string>& lines, int widthPx,
                                   const std::function<int(const std::string&)>& measure);

} // namespace plat

#pragma once
// The end-of-mission verdicts, by end code. Every text begins with two blanks, which belong to
// it; the typos are the mission's own words.
#include <cstdint>
#include <string_view>

// The verdict of `code`: for 0 the unnecessary abort, or the lucky one while a malfunction runs;
// a code without a verdict (118, 119, 999, anything unknown) gives the empty text.
std::string_view verdictText(int16_t code, bool problemActive);

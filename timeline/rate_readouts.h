#pragma once
// The attitude-rate read-outs the scripts set: each place a fixed digit or a fresh draw, pitch,
// yaw and roll, place 0 first, each draw taken in that order.
#include <array>
#include <cstdint>

class Program;

namespace timeline {

// A place of a rate read-out: a digit 0..9, or a draw from 0 to n - 1 for the kDraw of n.
inline constexpr int16_t kDraw10 = -10, kDraw5 = -5, kDraw2 = -2;

struct RatePattern {
    std::array<int16_t, 4> pitch, yaw, roll;
};

// The digits of a pattern, its draws made now.
std::array<std::array<int16_t, 4>, 3> drawRates(Program& prog, const RatePattern& pattern);

// The LM panel-1 read-outs (imgLM1pr, imgLM1yr, imgLM1rr) and the CSM panel-1 ones
// (imgCSM1pr, imgCSM1yr, imgCSM1rr) show the pattern, whether or not their console is up.
void showLMRates(Program& prog, const RatePattern& pattern);
void showCSMRates(Program& prog, const RatePattern& pattern);

} // namespace timeline

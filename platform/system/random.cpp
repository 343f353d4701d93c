/*
 * Each draw steps one 24-bit state and returns it divided by 2^24; seeding changes only that
 * state.
 */
#include "platform/system/random.h"

#include <cstring>

namespace plat {

namespace {
constexpr uint32_t kMultiplier = 1140671485; // 0x43FD43FD
constexpr uint32_t kIncrement = 12820163;    // 0xC39EC3
} // namespace

float Random::Rnd() {
    state_ = (state_ * kMultiplier + kIncrement) & kMask;
    return current();
}

float Random::Rnd(float arg) {
    if (arg == 0) return current();
    if (arg < 0) {
        uint32_t bits = 0;
        std::memcpy(&bits, &arg, sizeof bits);
        // Adding the top byte keeps it from being lost to the mask: -1 is 0xBF800000, giving state
        // 0x8000BF before the step.
        state_ = (bits + (bits >> 24)) & kMask;
    }
    return Rnd();
}

void Random::Randomize(double timerValue) {
    uint64_t bits = 0;
    std::memcpy(&bits, &timerValue, sizeof bits);
    uint32_t high = static_cast<uint32_t>(bits >> 32);
    uint32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    state_ = (state_ ^ mixed) & kMask;
}

} // namespace plat

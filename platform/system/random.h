#pragma once
// The old language's random numbers: its own 24-bit linear congruential generator, so a given
// seed gives the same sequence the old runtime gave. One generator serves the whole program;
// headless runs seed it so that they repeat exactly.
#include <cstdint>

namespace plat {

class Random {
public:
    // 0x50000 is the old runtime's state at start-up: without a Randomize the first Rnd is
    // 0.7055475, as it always was.
    explicit Random(uint32_t seed = 0x50000) { this->seed(seed); }

    // The next number in [0, 1).
    float Rnd();
    // Rnd(x): x > 0 the next number; x = 0 the last number again; x < 0 restarts the sequence
    // from the bits of x as a Single, so Rnd(-1) always gives 0.2240070.
    float Rnd(float arg);
    // Mixes `timerValue` (normally Timer, the seconds since midnight) into the middle 16 bits of
    // the state, keeping what the state held, so two Randomize calls in a row with a draw
    // between them do not repeat that draw, even at the same Timer.
    void Randomize(double timerValue);

    void seed(uint32_t state) { state_ = state & kMask; }
    uint32_t state() const { return state_; }

private:
    static constexpr uint32_t kMask = 0xFFFFFF;
    float current() const { return static_cast<float>(state_) / 16777216.0f; }

    uint32_t state_ = 0;
};

} // namespace plat

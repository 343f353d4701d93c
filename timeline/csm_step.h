#pragma once
// The step shorthands of the CSM phase scripts, beyond those every step has: the attitude-rate
// digits, the ascent track and the velocity digits of panel 1, the engines going quiet, the
// cabin and engine loops, the band flip, the malfunction draw, and the ending whose clip plays
// between the stop of the run and its verdict.
#include <array>
#include <cstdint>
#include <string_view>

#include "timeline/rate_readouts.h"
#include "timeline/steps.h"

namespace timeline {

// The twelve places of the rate read-outs as the step tables write them, pitch, yaw and roll:
// "4 9 x x / 0 0 x x / 0 3 x x". A digit stands for itself, x for a fresh draw of 0..9 and y for
// one of 0..4. Anything else fails the build.
class RateDigits {
public:
    consteval RateDigits(const char* text) { // NOLINT: written as a literal at each step
        std::array<int16_t, 4>* readouts[] = {&pattern_.pitch, &pattern_.yaw, &pattern_.roll};
        size_t n = 0;
        for (const char* p = text; *p != '\0'; ++p) {
            if (*p == ' ' || *p == '/') continue;
            if (n == 12) throw "twelve digits, x or y";
            int16_t& place = (*readouts[n / 4])[n % 4];
            if (*p >= '0' && *p <= '9')
                place = static_cast<int16_t>(*p - '0');
            else if (*p == 'x')
                place = kDraw10;
            else if (*p == 'y')
                place = kDraw5;
            else
                throw "twelve digits, x or y";
            ++n;
        }
        if (n != 12) throw "twelve digits, x or y";
    }
    const RatePattern& pattern() const { return pattern_; }

private:
    RatePattern pattern_{};
};

// What *malfunction draw* arms, by the draw r = 0..5.
inline constexpr std::array<int16_t, 6> kDrawnProblems{1, 4, 5, 6, 7, 9};

class CsmStep : public Step {
public:
    explicit CsmStep(Program& prog) : Step(prog), prog_(prog) {}

    // The gate of a call a step makes only when the link holds (the burn announcements).
    bool linkUp(Gate gate) const;
    // A loop on channel 0 from the hard-disk sound folder or from the asset drive.
    void loop(std::string_view file);
    void driveLoop(std::string_view path);

    // *rates ...*: the pitch, yaw and roll read-outs of CSM panel 1.
    void rates(RateDigits digits);
    // *track T, L, LL*: the ascent marker, carried by the gimbal error, and its altitude label.
    void track(double top, double left, double labelLeft);
    void hideTrack();
    // The velocity read-out's places 0..5.
    void velocity(std::array<int16_t, 6> digits);
    // EnginesRunning(1) to (5) := 0.
    void enginesOff();

    // *band flip*: presses OMNI (CSM2 35) when BRAVO is on, else BRAVO (CSM2 36).
    void bandFlip();
    // *malfunction draw*: re-arms the window and picks the problem.
    void malfunctionDraw();
    // RunState := 0, the clip, and only then EndReason `code` with the crew lost.
    void stopClipDeath(std::string_view clip, int16_t code);

private:
    Program& prog_;
};

} // namespace timeline

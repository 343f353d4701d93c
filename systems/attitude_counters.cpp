// The pitch, yaw and roll counters and their targets. Only the targets are drawn in a mission:
// nothing calls the counting, drawing or reset.
#include <array>

#include "frame/console_front.h"

#include "platform/platform.h"
#include "systems/systems.h"

namespace {

struct CountTargets {
    int16_t pitch, yaw, roll;
};
constexpr std::array<CountTargets, 7> kTargets = {{
    {1000, 150, 1050},
    {2000, 1075, 2050},
    {3000, 2550, 2575},
    {4000, 3000, 3000},
    {5000, 3550, 3550},
    {6000, 4050, 4050},
    {7000, 4575, 4550},
}};

// One counter: its count, its target and its digits.
struct Counter {
    int16_t& count;
    int16_t target;
    std::array<int16_t, 5>& digits;
};

// Each place at 10 carries into the next; the thousands place at 10 wraps alone.
void carry(std::array<int16_t, 5>& d) {
    for (size_t cell = 0; cell < 3; ++cell) {
        if (d[cell] != 10) continue;
        d[cell] = 0;
        ++d[cell + 1];
    }
    if (d[3] == 10) d[3] = 0;
}

// The read-out shows the thousands leftmost.
std::array<int16_t, 4> leftmostFirst(const std::array<int16_t, 5>& d) {
    return {d[3], d[2], d[1], d[0]};
}

} // namespace

void Systems::attitudeAdjust() {
    MissionState& S = S_;
    const Counter counters[] = {
        {S.YawCount, S.YawCountTarget, S.YawCountDigits},
        {S.PitchCount, S.PitchCountTarget, S.PitchCountDigits},
        {S.RollCount, S.RollCountTarget, S.RollCountDigits},
    };
    for (const Counter& c : counters) {
        if (c.count >= c.target) continue;
        ++c.digits[0];
        ++c.count;
    }
    for (const Counter& c : counters) carry(c.digits);
}

void Systems::UpdateAttitude() {
    MissionState& S = S_;
    if (!front_.onConsole()) return;
    front_.showReadout(Readout::YawRate, leftmostFirst(S.YawCountDigits), BadDigit::Skip);
    front_.showReadout(Readout::PitchRate, leftmostFirst(S.PitchCountDigits), BadDigit::Skip);
    front_.showReadout(Readout::RollRate, leftmostFirst(S.RollCountDigits), BadDigit::Skip);
}

void Systems::EndSaturn() {
    MissionState& S = S_;
    if (!front_.csm()) return;
    std::array<int16_t, 6> units{};
    units.fill(S.VelocityDigits[0]);
    front_.showReadout(Readout::Velocity, units);
    front_.showReadout(Readout::Altitude, units);
    for (size_t cell = 0; cell <= 5; ++cell) S.EndSaturnDigits[cell] = 0;
    for (std::array<int16_t, 5>* d : {&S.PitchCountDigits, &S.YawCountDigits, &S.RollCountDigits})
        for (size_t cell = 0; cell <= 3; ++cell) (*d)[cell] = 0;
}

void Systems::launchrates() {
    MissionState& S = S_;
    plat::Random& rnd = platform_.random;
    rnd.Randomize(platform_.clock.secondsSinceMidnight());
    const auto k = static_cast<size_t>(7 * rnd.Rnd());
    const CountTargets& t = kTargets[k < kTargets.size() ? k : kTargets.size() - 1];
    S.PitchCountTarget = t.pitch;
    S.YawCountTarget = t.yaw;
    S.RollCountTarget = t.roll;
}

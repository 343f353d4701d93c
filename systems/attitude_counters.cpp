// The targets of the pitch, yaw and roll counters. The counters themselves never count: nothing
// in the mission calls their counting, drawing or reset.
#include <array>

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

} // namespace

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

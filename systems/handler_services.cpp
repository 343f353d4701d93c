// Services the console handlers and the phase scripts call.
#include <array>

#include <span>

#include "frame/console_front.h"
#include "frame/play_sound.h"
#include "platform/platform.h"
#include "systems/systems.h"

namespace {

// The main breaker hides the first seven centre pages: the re-entry screen, the mission update
// and the camera picture stay up.
constexpr int kPagesTheBreakerHides = 7;

// What the panel-1 read-outs show once the main breaker is off, place 0 first.
struct FixedReadout {
    Readout readout;
    std::array<int16_t, 6> digits;
    int count;
};
constexpr FixedReadout kBreakerReadouts[] = {
    {Readout::PitchRate, {0, 5, 1, 0}, 4},
    {Readout::YawRate, {2, 4, 7, 0}, 4},
    {Readout::RollRate, {1, 6, 3, 9}, 4},
    // The narrow colon place takes a digit too.
    {Readout::BurnDuration, {0, 1, 4, 5}, 4},
    {Readout::Altitude, {0, 6, 3, 0, 0, 0}, 6},
    // The top two velocity places keep what they show.
    {Readout::Velocity, {0, 0, 0, 0}, 4},
};

} // namespace

void Systems::UpdateMainBreak() {
    MissionState& S = S_;
    if (!front_.csm()) return;
    S.PrimeDialPosition = 0;
    for (const FixedReadout& r : kBreakerReadouts)
        front_.showReadout(r.readout, std::span(r.digits).first(r.count));
    front_.hideCentrePages(kPagesTheBreakerHides);
    // The switch pictures are left as they are on purpose: the cells alone go off.
    for (int i = 0; i <= 13; ++i) S.CSMPanel1Switches.set(i, 0);
    for (int i = 0; i <= 39; ++i) S.CSMPanel2Switches.set(i, 0);
    for (int i = 0; i <= 29; ++i) S.CSMPanel3Switches.set(i, 0);
    for (int i = 0; i <= 19; ++i) S.CSMPanel2Lights[i] = 0;
    for (int i = 0; i <= 11; ++i) S.CSMPanel3Lights[i] = 0;
}

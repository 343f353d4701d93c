// The six RCS buttons and the craft's three jet timers.
#include <cmath>

#include "frame/program.h"
#include "platform/legacy/numeric.h"
#include "screens/close_docking.h"

namespace {

constexpr double kBurst = 0.05;
// jetTick takes 2 off before it looks, so a pulse fires for nine ticks (18, 16 down to 2) and ends
// on the tenth at 0. At a tenth of the counter per tick, one full pulse costs 90 / 10 = 9 RCS
// units.
constexpr int16_t kPulse = 20;

// Member pointers let one click handler serve six buttons. Opposite buttons share a velocity, a
// target and a timer and differ in sign and pulse counter, so both jets of an axis can be counting
// down at once.
struct BurstRow {
    float CloseDockingForm::*vel;
    float CloseDockingForm::*target;
    double delta;
    plat::Timer CloseDockingForm::*timer;
    int16_t CloseDockingForm::*pulse;
    const char* line;
};

// By button index: 0 UP, 1 IN, 2 DOWN, 3 OUT, 4 REV, 5 FWD.
const BurstRow kBursts[6] = {
    {&CloseDockingForm::VelY, &CloseDockingForm::TargetVelY, -kBurst, &CloseDockingForm::JetY,
     &CloseDockingForm::UpPulse, "RCS BURST UP"},
    {&CloseDockingForm::VelDepth, &CloseDockingForm::TargetVelDepth, kBurst,
     &CloseDockingForm::JetX, &CloseDockingForm::InPulse, "RCS BURST IN"},
    {&CloseDockingForm::VelY, &CloseDockingForm::TargetVelY, kBurst, &CloseDockingForm::JetY,
     &CloseDockingForm::DownPulse, "RCS BURST DOWN"},
    {&CloseDockingForm::VelDepth, &CloseDockingForm::TargetVelDepth, -kBurst,
     &CloseDockingForm::JetX, &CloseDockingForm::OutPulse, "RCS BURST OUT"},
    {&CloseDockingForm::VelX, &CloseDockingForm::TargetVelX, kBurst, &CloseDockingForm::JetZ,
     &CloseDockingForm::RevPulse, "RCS BURST REV"},
    {&CloseDockingForm::VelX, &CloseDockingForm::TargetVelX, -kBurst, &CloseDockingForm::JetZ,
     &CloseDockingForm::FwdPulse, "RCS BURST FWD"},
};

// A jet's state from its counter: firing with its first, second or third frame, or idle.
void jetState(int16_t& counter, int16_t& firing, int16_t* frame, int base) {
    // With base 4, a counter of 16 gives frame 4, 14 gives 5, 6 gives 6, and 0 is idle.
    int step = counter > 14 ? 0 : counter > 7 ? 1 : counter > 0 ? 2 : -1;
    if (step < 0) {
        firing = 0;
        counter = 0;
        return;
    }
    firing = plat::kTrue;
    if (frame) *frame = static_cast<int16_t>(base + step);
}

} // namespace

void CloseDockingForm::SSCommand1_Click(int Index) {
    if (RCSEmpty == plat::kTrue) return;
    if (pressRefused()) return;
    if (Index < 0 || Index > 5) return;
    const BurstRow& b = kBursts[Index];
    float& v = this->*b.vel;
    v = static_cast<float>(v + b.delta);
    (this->*b.timer).setEnabled(true);
    // Set, not added: a second press restarts the pulse at 20 while the velocity takes a further
    // 0.05.
    this->*b.pulse = kPulse;
    // The target follows the new velocity at once, so after a plain press neither ramp branch in
    // jetTick moves it.
    this->*b.target = v;
    Blurb(b.line);
    sound("rcssmall.wav", 3);
}

void CloseDockingForm::jetTick(int16_t& first, int16_t& firstOn, int16_t* firstFrame, int firstBase,
                               int16_t& second, int16_t& secondOn, int16_t* secondFrame,
                               int secondBase, float& ramp, float& vel, float& target,
                               bool settleToTarget, plat::Timer& timer) {
    if (first > 0) first -= 2;
    if (second > 0) second -= 2;
    ramp = static_cast<float>(ramp + 0.001);
    if (ramp >= std::fabs(target)) {
        ramp = 0;
        if (settleToTarget) {
            vel = target;
        } else {
            if (vel == 0) target = 0;
            // Speeds below one burst count as rest: 0.04 becomes 0, while 0.1 takes its target.
            if (std::fabs(vel) < 0.05f)
                vel = 0;
            else
                vel = target;
        }
    } else if (target > vel) {
        vel += ramp;
    } else if (target < vel) {
        vel -= ramp;
    }
    // jetState also lifts a negative counter back to 0, so it must run before the fuel sum below:
    // an odd 1 would become -1 and add units.
    jetState(first, firstOn, firstFrame, firstBase);
    jetState(second, secondOn, secondFrame, secondBase);
    // Two opposite jets share the timer, so it may stop only when both are idle.
    if (firstOn != plat::kTrue && secondOn != plat::kTrue) timer.setEnabled(false);
    RCSUnits = RCSUnits - first / 10.0f - second / 10.0f;
}

void CloseDockingForm::JetY_Timer() {
    jetTick(UpPulse, UpFlameOn, &UpFlameFrame, 1, DownPulse, DownFlameOn, &DownFlameFrame, 4, RampY,
            VelY, TargetVelY, true, JetY);
}

void CloseDockingForm::JetX_Timer() {
    jetTick(InPulse, InFlameOn, &InFlameFrame, 1, OutPulse, OutJetOn, nullptr, 0, RampDepth,
            VelDepth, TargetVelDepth, false, JetX);
}

void CloseDockingForm::JetZ_Timer() {
    jetTick(RevPulse, RevFlameOn, &RevFlameFrame, 1, FwdPulse, FwdFlameOn, &FwdFlameFrame, 4, RampX,
            VelX, TargetVelX, false, JetZ);
    afterJetZTick();
}

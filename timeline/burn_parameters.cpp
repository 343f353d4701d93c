// The three voice assignments, the throttle conversion and the rate digits.
#include "timeline/burn_parameters.h"

#include <string>

#include "frame/play_sound.h"
#include "frame/program.h"
#include "timeline/burn_tables.h"

namespace {

// floor(count * r) + 1 for a fresh r: 1..count.
int16_t draw(Program& prog, int count) {
    // Rnd stays below 1, so the result cannot pass count. With count 4 and r = 0.6, 2.4 is cut to
    // 2 and the draw is 3.
    return static_cast<int16_t>(static_cast<int>(count * prog.app.platform().random.Rnd()) + 1);
}

} // namespace

using timeline::kDurationPicks;
using timeline::kGimbalSets;
using timeline::kThrustLevels;

// The argument plays no part in the draw. On the flight screen the method returns before drawing,
// so the earlier pick and its seconds stay.
void Timeline::ThrustDuration(int16_t /*Index*/) {
    Program& prog = prog_;
    MissionState& S = prog.S;
    if (prog.front.flightScreen()) return;
    S.AssignedDurationPick = draw(prog, static_cast<int>(kDurationPicks.size()));
    // Picks count from 1 and cells from 0: pick 3 reads cell 2, which is 35 seconds and TD35.wav.
    const timeline::DurationPick& pick =
        kDurationPicks[static_cast<size_t>(S.AssignedDurationPick - 1)];
    playSound(S, prog.sound, S.AssetDrive + std::string(pick.voice), 1, kPlayOnce);
    S.AssignedDuration = pick.seconds;
}

void Timeline::ThrustPercent() {
    Program& prog = prog_;
    MissionState& S = prog.S;
    if (prog.front.flightScreen()) return;
    S.AssignedThrustLevel = draw(prog, kThrustLevels);
    if (S.AssignedThrustLevel <= 0) S.AssignedThrustLevel = 1;
    playSound(S, prog.sound, S.AssetDrive + timeline::thrustVoice(S.AssignedThrustLevel), 5,
              kPlayOnce);
    // Level 7 gives 5 + 5 * 7 = 40 percent.
    S.AssignedThrustPercent = timeline::thrustPercent(S.AssignedThrustLevel);
}

// Draws one of the seven sets and speaks it. UpdateGimbal later compares the typed rates with the
// set remembered here. The lookup is dereferenced without a null test because draw stays within
// 1..7, the numbers gimbalSet knows.
void Timeline::PlayGimbalSet() {
    Program& prog = prog_;
    MissionState& S = prog.S;
    if (prog.front.flightScreen()) return;
    S.GimbalNoGoText = "NO GO";
    S.AssignedGimbalSet = draw(prog, static_cast<int>(kGimbalSets.size()));
    playSound(S, prog.sound,
              S.HdAudioPath + std::string(timeline::gimbalSet(S.AssignedGimbalSet)->voice), 5,
              kPlayOnce);
}

namespace timeline {

void ConvertUThrst(MissionState& S) {
    const int16_t t = S.ThrottleSetting;
    // The inverse of thrustPercent: 35 is in range and a multiple of 5, so it gives (35 - 5) / 5 =
    // 6, while 37 gives 0.
    const bool onStep = t >= thrustPercent(1) && t <= thrustPercent(kThrustLevels) && t % 5 == 0;
    S.ThrustLevel = onStep ? static_cast<int16_t>((t - 5) / 5) : int16_t{0};
}

void initGimbals(MissionState& S, plat::Random& random) {
    // The digits come from one random stream in this order, so reordering the tables changes what
    // a given seed shows. A draw of 0.73 becomes 7.
    for (auto* table :
         {&S.YawRateDigits0, &S.YawRateDigits1, &S.YawRateDigits2, &S.YawRateDigits3,
          &S.PitchRateDigits0, &S.PitchRateDigits1, &S.PitchRateDigits2, &S.PitchRateDigits3,
          &S.RollRateDigits0, &S.RollRateDigits1, &S.RollRateDigits2, &S.RollRateDigits3})
        for (int16_t& digit : *table) digit = static_cast<int16_t>(10 * random.Rnd());
}

} // namespace timeline

// Whole switch configurations tested at once: the pre-launch check, the burn check, the LM
// descent and ascent checks, and the hold prompts that name, one at a time, the switches a held
// configuration still lacks.
#include <algorithm>
#include <span>
#include <string_view>

#include "frame/end_mission.h"
#include "frame/program.h"
#include "timeline/steps.h"

namespace {

constexpr SwitchRef kLaunchConfiguration[] = {
    CSM2(23), CSM2(7),  CSM2(4),  CSM2(3),  CSM2(2),  CSM2(9), CSM2(1),  CSM2(6), CSM2(29),
    CSM1(9),  CSM1(8),  CSM1(10), CSM3(24), CSM3(31), CSM3(6), CSM3(27), CSM3(1), CSM3(20),
    CSM3(11), CSM3(18), CSM3(25), CSM3(32), CSM3(13), CSM3(9), CSM3(23), CSM3(3),
};

constexpr SwitchRef kBurnConfiguration[] = {
    CSM1(8), CSM1(10), CSM1(11), CSM3(1), CSM3(6), CSM3(20), CSM3(27), CSM3(22),
};

// One switch of a held configuration and the call that asks for it (after AssetDrive).
struct HoldPrompt {
    SwitchRef sw;
    std::string_view call;
};

constexpr HoldPrompt kDockingHold[] = {
    {CSM2(22), "\\misscon\\mc44.wav"},
    {CSM2(25), "\\misscon\\mc45.wav"},
    {CSM1(13), "\\misscon\\mc47.wav"},
};

constexpr HoldPrompt kDescentHold[] = {
    {LM3(17), "\\misscon\\mc65.wav"},  {LM2(5), "\\misscon\\mc66.wav"},
    {LM2(8), "\\misscon\\mc66.wav"},   {LM3(31), "\\misscon\\mc67.wav"},
    {LM2(0), "\\misscon\\mc68.wav"},   {LM2(3), "\\misscon\\mc69.wav"},
    {LM2(15), "\\misscon\\mc71.wav"},  {LM3(21), "\\misscon\\mc83.wav"},
    {LM3(29), "\\misscon\\mc84.wav"},  {LM3(33), "\\misscon\\mc84a.wav"},
    {LM2(7), "\\misscon\\mc85.wav"},   {LM2(13), "\\misscon\\mc85.wav"},
    {LM2(2), "\\misscon\\mc93.wav"},   {LM2(1), "\\misscon\\mc94.wav"},
    {LM1(8), "\\misscon\\mc95.wav"},   {LM1(4), "\\misscon\\mc96.wav"},
    {LM1(3), "\\misscon\\mc97.wav"},   {LM1(5), "\\misscon\\mc98.wav"},
    {LM2(11), "\\misscon\\mc100.wav"}, {LM3(9), "\\misscon\\mc102.wav"},
    {LM3(14), "\\misscon\\mc102.wav"}, {LM3(18), "\\misscon\\mc103.wav"},
    {LM2(16), "\\misscon\\mc104.wav"}, {LM3(30), "\\misscon\\mc106.wav"},
};

constexpr HoldPrompt kAscentHold[] = {
    {LM2(10), "\\misscon\\mc125.wav"}, {LM2(1), "\\misscon\\mc126.wav"},
    {LM1(6), "\\misscon\\mc127.wav"},  {LM2(6), "\\misscon\\mc129.wav"},
    {LM3(14), "\\misscon\\mc131.wav"}, {LM3(9), "\\misscon\\mc132.wav"},
    {LM3(18), "\\misscon\\mc133.wav"}, {LM3(29), "\\misscon\\mc134.wav"},
    {LM3(33), "\\misscon\\mc135.wav"}, {LM1(3), "\\misscon\\mc138.wav"},
    {LM1(5), "\\misscon\\mc139.wav"},  {LM3(30), "\\misscon\\mc140.wav"},
};

// A held configuration by HoldReason: its prompts, the link they are called over, and the flag
// its completion raises.
struct HoldList {
    std::span<const HoldPrompt> prompts;
    Gate gate;
    int16_t& (*released)(Program&);
};

const HoldList kHoldLists[] = {
    {kDockingHold, Gate::Second, [](Program& p) -> int16_t& { return p.S.DockingPending; }},
    {kDescentHold, Gate::None, [](Program& p) -> int16_t& { return p.timeline.DescentConfigOK; }},
    {kAscentHold, Gate::None, [](Program& p) -> int16_t& { return p.timeline.AscentConfigOK; }},
};

const HoldList* holdList(int16_t reason) {
    if (reason < 0 || reason >= static_cast<int16_t>(std::size(kHoldLists))) return nullptr;
    return &kHoldLists[reason];
}

// Only a switch that is on counts; a used-up one does not.
bool allOn(Program& prog, std::span<const SwitchRef> switches) {
    return std::all_of(switches.begin(), switches.end(),
                       [&](SwitchRef sw) { return switchCell(prog, sw) == kSwitchOn; });
}

bool allOn(Program& prog, std::span<const HoldPrompt> prompts) {
    return std::all_of(prompts.begin(), prompts.end(),
                       [&](const HoldPrompt& p) { return switchCell(prog, p.sw) == kSwitchOn; });
}

} // namespace

void Timeline::LaunchProfile() {
    if (allOn(prog_, kLaunchConfiguration)) return;
    endMission(prog_.S, 0, Crew::Unchanged);
    timeline::Step(prog_).voice("\\noconfig.wav");
}

void Timeline::goForBurn() {
    prog_.S.BurnConfigOK = allOn(prog_, kBurnConfiguration) ? -1 : 0;
}

void Timeline::landProfile() {
    MissionState& S = prog_.S;
    if (allOn(prog_, kDescentHold)) {
        DescentConfigOK = -1;
        S.LandingPending = -1;
        return;
    }
    DescentConfigOK = 0;
    timeline::Step(prog_).driveVoice("\\warnings\\warnabrt.wav", Gate::None, 1, kPlayLoop);
    S.ClockOnHold = -1;
    S.HoldReason = 1;
}

void Timeline::liftOffProfile() {
    MissionState& S = prog_.S;
    if (allOn(prog_, kAscentHold)) {
        AscentConfigOK = -1;
        return;
    }
    AscentConfigOK = 0;
    timeline::Step(prog_).driveVoice("\\misscon\\doucopy3.wav");
    S.ClockOnHold = -1;
    S.HoldReason = 2;
}

// One prompt of a hold (the run loop spaces them): the first switch still missing is named, a
// complete configuration releases the clock, and the sixth prompt of one hold ends the mission.
void Timeline::MainAlternate() {
    MissionState& S = prog_.S;
    const HoldList* list = holdList(S.HoldReason);
    if (list == nullptr) return;

    if (++holdPrompts_ > 5) {
        holdPrompts_ = 0;
        endMission(S, 8, Crew::Lost);
        return;
    }
    S.ClockRunning = 0;
    for (const HoldPrompt& p : list->prompts) {
        if (switchCell(prog_, p.sw) == kSwitchOn) continue;
        timeline::Step(prog_).driveVoice(p.call, list->gate);
        return;
    }
    holdPrompts_ = 0;
    S.ClockRunning = 1;
    S.ClockOnHold = 0;
    list->released(prog_) = -1;
}

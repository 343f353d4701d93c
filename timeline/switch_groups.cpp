// The switch groups the script turns back off after their step, so that the crew must press
// them again for the next one: only the cell and the picture change; no click, no effect, and
// no wait hears of it.
#include <span>

#include "frame/program.h"
#include "timeline/steps.h"

namespace {

constexpr SwitchRef kLaunchGroup[] = {CSM1(8), CSM1(9), CSM1(10), CSM2(1), CSM3(1), CSM3(6)};
constexpr SwitchRef kSaturnGroup[] = {CSM1(8), CSM1(9), CSM1(10), CSM2(1)};
constexpr SwitchRef kSpsGroup[] = {CSM1(8), CSM1(11), CSM1(10), CSM2(1)};
constexpr SwitchRef kLmGroup[] = {
    LM1(3), LM1(8), LM1(0), LM1(5), LM1(4), LM2(1),  LM2(21), LM2(22), LM2(11), LM2(9),
    LM2(7), LM2(6), LM3(3), LM3(8), LM3(9), LM3(14), LM3(18), LM3(29), LM3(33), LM3(30),
};
constexpr SwitchRef kRendezvousGroup[] = {CSM1(8), CSM1(11), CSM1(10), CSM2(1), CSM3(1), CSM3(26)};
constexpr SwitchRef kSpsRcsGroup[] = {CSM1(8), CSM1(11), CSM1(10), CSM2(1), CSM1(13)};
constexpr SwitchRef kEntryGroup[] = {CSM2(25), CSM2(37)};

struct SwitchGroup {
    int16_t index;
    std::span<const SwitchRef> switches;
};

// Group 8 has never existed.
constexpr SwitchGroup kGroups[] = {
    {0, kLaunchGroup},     {1, kSaturnGroup}, {2, kSpsGroup},    {3, kSpsGroup},   {4, kLmGroup},
    {5, kRendezvousGroup}, {6, kSpsRcsGroup}, {7, kSpsRcsGroup}, {9, kEntryGroup},
};

} // namespace

void Timeline::Recycle(int16_t Index) {
    timeline::Step step(prog_);
    for (const SwitchGroup& group : kGroups) {
        if (group.index != Index) continue;
        for (SwitchRef sw : group.switches)
            if (step.isOn(sw)) step.reset(sw);
        return;
    }
}

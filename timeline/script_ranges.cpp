// Which phase script owns a clock value: each range runs from its first value to the next
// range's.
#include "timeline/timeline.h"

namespace {

struct ScriptRange {
    int16_t from;
    Timeline::Script script;
};
// From the latest range on, so the first whose start the clock has reached is its own.
constexpr ScriptRange kScripts[] = {
    {2825, &Timeline::main7}, {2335, &Timeline::main6}, {1500, &Timeline::main5},
    {965, &Timeline::main4},  {415, &Timeline::main3},  {10, &Timeline::main2},
};

} // namespace

Timeline::Script Timeline::scriptOf(int16_t clock) {
    for (const ScriptRange& r : kScripts)
        if (clock >= r.from) return r.script;
    return nullptr;
}

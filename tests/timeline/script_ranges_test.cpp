// The clock ranges of the phase scripts: at each boundary the value below still belongs to the
// earlier script and the boundary itself to the next.
#include <gtest/gtest.h>

#include "timeline/timeline.h"

namespace {

// Asks Timeline::scriptOf which script owns a clock value and compares the answer by name. Each
// constant pairs a member function pointer with a readable name, and nameOf turns the returned
// pointer back into such a name, so a failure prints words and not a pointer. Nothing is run here:
// no step is dispatched and no Timeline object is needed.
struct Named {
    Timeline::Script script;
    const char* name;
};
// The countdown is known by a null pointer, so scriptOf has to return null for its clocks, such as
// 9 or -32768.
constexpr Named kCountdown{nullptr, "the countdown's steps"};
constexpr Named kMain2{&Timeline::main2, "main2"};
constexpr Named kMain3{&Timeline::main3, "main3"};
constexpr Named kMain4{&Timeline::main4, "main4"};
constexpr Named kMain5{&Timeline::main5, "main5"};
constexpr Named kMain6{&Timeline::main6, "main6"};
constexpr Named kMain7{&Timeline::main7, "main7"};

const char* nameOf(Timeline::Script s) {
    for (const Named& n : {kCountdown, kMain2, kMain3, kMain4, kMain5, kMain6, kMain7})
        if (n.script == s) return n.name;
    return "an unknown script";
}

TEST(ScriptRanges, EachBoundaryHandsTheClockToTheNextScript) {
    struct Case {
        int16_t below; // the last value of the earlier range
        Named before, after;
    };
    const Case cases[] = {
        {9, kCountdown, kMain2}, {414, kMain2, kMain3},  {964, kMain3, kMain4},
        {1499, kMain4, kMain5},  {2334, kMain5, kMain6}, {2824, kMain6, kMain7},
    };
    for (const Case& c : cases) {
        // The sum is an int and is cast back to the clock's 16 bits: 414 gives 415, the first
        // value main3 must own.
        const int16_t at = static_cast<int16_t>(c.below + 1);
        EXPECT_STREQ(nameOf(Timeline::scriptOf(c.below)), c.before.name) << "clock " << c.below;
        EXPECT_STREQ(nameOf(Timeline::scriptOf(at)), c.after.name) << "clock " << at;
    }
}

TEST(ScriptRanges, TheEndsOfTheClockStayWithTheFirstAndLastRanges) {
    struct Case {
        int16_t clock;
        Named owner;
    };
    const Case cases[] = {
        {-360, kCountdown}, {-1, kCountdown}, {0, kCountdown},      {5, kCountdown},
        {2990, kMain7},     {32767, kMain7},  {-32768, kCountdown},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(nameOf(Timeline::scriptOf(c.clock)), c.owner.name) << "clock " << c.clock;
}

} // namespace

// The attitude counters' targets and the trajectory dot's error: random draws after a reseed,
// each within its table for every seed.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

TEST_F(SystemsFixture, TheCounterTargetsAreOneRowOfTheirTable) {
    const std::set<std::tuple<int, int, int>> rows = {
        {1000, 150, 1050},  {2000, 1075, 2050}, {3000, 2550, 2575}, {4000, 3000, 3000},
        {5000, 3550, 3550}, {6000, 4050, 4050}, {7000, 4575, 4550}};
    std::set<std::tuple<int, int, int>> seen;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        h.platform().random.seed(seed * 40503u);
        sys.launchrates();
        const std::tuple<int, int, int> t{S.PitchCountTarget, S.YawCountTarget, S.RollCountTarget};
        EXPECT_TRUE(rows.count(t)) << "seed " << seed;
        seen.insert(t);
    }
    EXPECT_EQ(seen, rows) << "every row comes up";
}

TEST_F(SystemsFixture, AWrongGimbalEntryOffsetsTheDotByMinusTwoToThree) {
    std::set<int> tops, lefts;
    int same = 0;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        h.platform().random.seed(seed * 7919u);
        sys.gimbalError();
        EXPECT_GE(S.GimbalErrorTop, -2);
        EXPECT_LE(S.GimbalErrorTop, 3);
        EXPECT_GE(S.GimbalErrorLeft, -2);
        EXPECT_LE(S.GimbalErrorLeft, 3);
        tops.insert(S.GimbalErrorTop);
        lefts.insert(S.GimbalErrorLeft);
        same += S.GimbalErrorTop == S.GimbalErrorLeft;
    }
    EXPECT_EQ(tops.size(), 6u);
    EXPECT_EQ(lefts.size(), 6u);
    EXPECT_LT(same, 150) << "the two draws are not one";

    S.GimbalErrorTop = S.GimbalErrorLeft = 9;
    S.ConsoleView = 7;
    sys.gimbalError();
    EXPECT_EQ(S.GimbalErrorTop, 9);
    EXPECT_EQ(S.GimbalErrorLeft, 9);
}

} // namespace

// The attitude counters (their targets, counting, drawing and reset) and the trajectory dot's
// error: random draws after a reseed, each within its table for every seed.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::Digits;
using systems_test::SystemsFixture;

// The three targets are compared as one tuple, so a mixture such as 1000 with the yaw of another
// row fails even though each number occurs in the table. The multiplier only spreads the seeds;
// they are the same in every run.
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
    // The loop has already ruled out strangers, so a difference here means that a row did not come
    // up in 400 seeds.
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
    // Two independent draws from six values agree about once in six, or 50 times in 300. One draw
    // used for both would agree 300 times.
    EXPECT_LT(same, 150) << "the two draws are not one";

    // 9 lies outside the range of the draw, so it survives only if view 7 leaves both errors
    // alone.
    S.GimbalErrorTop = S.GimbalErrorLeft = 9;
    S.ConsoleView = 7;
    sys.gimbalError();
    EXPECT_EQ(S.GimbalErrorTop, 9);
    EXPECT_EQ(S.GimbalErrorLeft, 9);
}

struct AttitudeCounters : SystemsFixture {
    void targets(int16_t pitch, int16_t yaw, int16_t roll) {
        S.PitchCountTarget = pitch;
        S.YawCountTarget = yaw;
        S.RollCountTarget = roll;
    }
    void adjust(int times) {
        for (int i = 0; i < times; ++i) sys.attitudeAdjust();
    }
};

// The digits are stored units first: a count of 150 is {0, 5, 1, 0, 0}. Each adjustment moves a
// counter by one until it meets its own target, so after 999 calls yaw has long stopped while
// pitch and roll still run.
TEST_F(AttitudeCounters, CountUpToTheirTargetsCarryingThroughEveryPlace) {
    targets(1000, 150, 1050);
    adjust(999);
    EXPECT_EQ(S.PitchCount, 999);
    EXPECT_EQ(S.PitchCountDigits, (std::array<int16_t, 5>{9, 9, 9, 0, 0}));
    EXPECT_EQ(S.YawCount, 150) << "yaw stops at its target";
    EXPECT_EQ(S.YawCountDigits, (std::array<int16_t, 5>{0, 5, 1, 0, 0}));

    adjust(1);
    EXPECT_EQ(S.PitchCountDigits, (std::array<int16_t, 5>{0, 0, 0, 1, 0})) << "carry to 1000";
    // This makes 1100 calls in all. Pitch had already arrived and must stay at 1000, while roll
    // needs 50 more to reach 1050 and then stops too.
    adjust(100);
    EXPECT_EQ(S.PitchCount, 1000);
    EXPECT_EQ(S.PitchCountDigits, (std::array<int16_t, 5>{0, 0, 0, 1, 0}));
    EXPECT_EQ(S.RollCount, 1050);
    EXPECT_EQ(S.RollCountDigits, (std::array<int16_t, 5>{0, 5, 0, 1, 0}));
}

TEST_F(AttitudeCounters, TheThousandsPlaceWrapsAloneAtTenThousand) {
    targets(10005, 0, 0);
    // Count and digits are kept separately, so both have to be set to the same starting number.
    S.PitchCount = 9999;
    S.PitchCountDigits = {9, 9, 9, 9, 0};
    adjust(1);
    EXPECT_EQ(S.PitchCount, 10000);
    // The carry out of the thousands is dropped: the count reads 10000, but the fifth digit stays
    // 0 and the four places start again from zero.
    EXPECT_EQ(S.PitchCountDigits, (std::array<int16_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(S.YawCount, 0) << "a target of 0 is never counted to";
}

TEST_F(AttitudeCounters, AreDrawnThousandsFirstOnPanelOneOfTheConsoleInFront) {
    // Units first in store, so {4, 3, 2, 1, 0} must appear as 1234. The fifth digit has no image.
    S.PitchCountDigits = {4, 3, 2, 1, 0};
    S.YawCountDigits = {0, 5, 1, 0, 0};
    S.RollCountDigits = {9, 0, 0, 7, 0};
    for (int16_t view : {1, 3}) {
        S.ConsoleView = view;
        // Filling the images with 8, a digit in none of the three counts, shows up a place that
        // was not redrawn, and clears what the previous view drew.
        fill(csm.imgCSM1pr, 4, 8);
        sys.UpdateAttitude();
        EXPECT_EQ(shown(csm.imgCSM1pr, 4), (Digits{1, 2, 3, 4})) << view;
        EXPECT_EQ(shown(csm.imgCSM1yr, 4), (Digits{0, 1, 5, 0})) << view;
        EXPECT_EQ(shown(csm.imgCSM1rr, 4), (Digits{7, 0, 0, 9})) << view;
    }
    EXPECT_EQ(shown(lm.imgLM1pr, 4), (Digits{-1, -1, -1, -1})) << "the LM is not in front";

    S.ConsoleView = 5;
    sys.UpdateAttitude();
    EXPECT_EQ(shown(lm.imgLM1pr, 4), (Digits{1, 2, 3, 4}));
    EXPECT_EQ(shown(lm.imgLM1rr, 4), (Digits{7, 0, 0, 9}));

    S.ConsoleView = 7;
    fill(csm.imgCSM1pr, 4, 8);
    sys.UpdateAttitude();
    EXPECT_EQ(shown(csm.imgCSM1pr, 4), (Digits{8, 8, 8, 8})) << "nothing on the flight screen";
}

// Each array ends in a nonzero digit that the reset must not touch: it clears four of the five
// attitude digits and six of the seven in EndSaturnDigits.
TEST_F(AttitudeCounters, TheResetShowsTheSpeedUnitsOnBothReadoutsAndClearsTheDigits) {
    S.VelocityDigits = {6, 1, 2, 3, 4, 5, 0};
    S.PitchCountDigits = S.YawCountDigits = S.RollCountDigits = {1, 2, 3, 4, 5};
    S.EndSaturnDigits = {1, 1, 1, 1, 1, 1, 1};

    S.ConsoleView = 4;
    sys.EndSaturn();
    EXPECT_EQ(S.PitchCountDigits[0], 1) << "the LM in front: nothing";

    S.ConsoleView = 2;
    sys.EndSaturn();
    // Velocity digit 0 is copied to all six places of both readouts; the other velocity digits
    // differ from it, so using one of them would show.
    EXPECT_EQ(shown(csm.imgCSM1vel, 6), (Digits{6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(shown(csm.imgCSM1alt, 6), (Digits{6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(S.EndSaturnDigits, (std::array<int16_t, 7>{0, 0, 0, 0, 0, 0, 1}));
    for (const auto* d : {&S.PitchCountDigits, &S.YawCountDigits, &S.RollCountDigits})
        EXPECT_EQ(*d, (std::array<int16_t, 5>{0, 0, 0, 0, 5}));
    EXPECT_EQ(S.VelocityDigits[0], 6);
}

} // namespace

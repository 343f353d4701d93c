/*
 * Pins down the number sequence of a random generator with a 24-bit state: where it starts, how it
 * steps, what the argument of Rnd selects and how Randomize mixes a time into it. Known values are
 * compared with a small tolerance, two generators exactly, because equal states must give equal
 * floats.
 */
#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RandomTest, StartsWhereTheOldRuntimeStarted) {
    plat::Random rng;
    // The first numbers the old runtime gave without Randomize.
    for (double expected : {0.7055475, 0.533424, 0.5795186, 0.2895625, 0.301948})
        EXPECT_NEAR(rng.Rnd(), expected, 5e-8);
}

TEST(RandomTest, SameSeedSameSequenceInUnitInterval) {
    plat::Random a(12345), b(12345), other(12346);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        float x = a.Rnd();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        ASSERT_EQ(x, b.Rnd());
        differs |= x != other.Rnd();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, StateIsTwentyFourBitsWithFullPeriod) {
    plat::Random rng(0);
    const uint32_t first = rng.state();
    uint32_t steps = 0;
    // A do-while, since the state equals first before the first draw. If it never came back, the
    // step bound would end the loop at 2^24 + 1 and the count below would fail.
    do {
        rng.Rnd();
        ++steps;
        ASSERT_LE(rng.state(), 0xFFFFFFu);
    } while (rng.state() != first && steps <= (1u << 24));
    EXPECT_EQ(steps, 1u << 24);
    plat::Random masked(0x1FFFFFF);
    EXPECT_EQ(masked.state(), 0xFFFFFFu);
}

TEST(RandomTest, ArgumentSelectsRepeatNextOrRestart) {
    plat::Random rng;
    float first = rng.Rnd();
    EXPECT_EQ(rng.Rnd(0), first);
    EXPECT_EQ(rng.Rnd(0), first);
    float second = rng.Rnd(2.5f);
    EXPECT_NEAR(second, 0.533424, 5e-8);

    // A negative argument restarts from a state set by the argument alone: the five draws in
    // between do not change what the second Rnd(-1) or the draws after it return.
    EXPECT_NEAR(rng.Rnd(-1), 0.224007, 5e-7);
    std::vector<float> after;
    for (int i = 0; i < 5; ++i) after.push_back(rng.Rnd());
    EXPECT_NEAR(rng.Rnd(-1), 0.224007, 5e-7);
    for (float x : after) EXPECT_EQ(rng.Rnd(), x);
    EXPECT_NE(plat::Random().Rnd(-2), plat::Random().Rnd(-1));
}

TEST(RandomTest, RandomizeMixesTheTimeIntoTheState) {
    plat::Random rng(0xABCDEF);
    rng.Randomize(43200.25);
    EXPECT_EQ(rng.state() & 0xFF, 0xEFu) << "the low byte of the state is kept";
    EXPECT_NE(rng.state(), 0xABCDEFu);

    plat::Random same(0xABCDEF);
    same.Randomize(43200.25);
    EXPECT_EQ(same.state(), rng.state());

    plat::Random later(0xABCDEF);
    later.Randomize(43201.0);
    EXPECT_NE(later.state(), rng.state());

    // Two reseeds at the same Timer with a draw between them must not repeat the draw.
    float x = rng.Rnd();
    rng.Randomize(43200.25);
    EXPECT_NE(rng.Rnd(), x);
    // Both seeds end in 0x11, the byte Randomize keeps, so they would draw alike if the time
    // replaced the upper bits.
    plat::Random a(0x123411), b(0x567811);
    a.Randomize(43200.25);
    b.Randomize(43200.25);
    EXPECT_NE(a.Rnd(), b.Rnd()) << "the time is mixed into the state, not put in its place";
}

} // namespace

/*
 * Checks the two clocks: VirtualClock moves only when told to and can be tested to the exact
 * value, RealClock follows the system and is tested within margins.
 */
#include "platform/system/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(VirtualClockTest, TimerFollowsVirtualTimeAndWrapsAtMidnight) {
    plat::VirtualClock clock(86399.5);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.5);
    clock.advance(250000);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.75);
    // The target is absolute: from 250000 this moves 0.75 s, so 86399.75 becomes 86400.5 and wraps
    // to 0.5, while nowMicros does not wrap.
    clock.sleepUntil(1000000);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 0.5);
    EXPECT_EQ(clock.nowMicros(), 1000000);
    clock.sleepUntil(10);
    EXPECT_EQ(clock.nowMicros(), 1000000) << "virtual time never goes back";
}

TEST(RealClockTest, MonotonicAndSleepsToTheTarget) {
    plat::RealClock clock;
    int64_t t0 = clock.nowMicros();
    EXPECT_GE(t0, 0);
    clock.sleepUntil(t0 + 20000);
    int64_t t1 = clock.nowMicros();
    EXPECT_GE(t1, t0 + 20000);
    // Two seconds are slack for a busy machine; only the lower bound is exact.
    EXPECT_LT(t1, t0 + 2000000);
    clock.sleepUntil(0); // a target in the past returns at once
    EXPECT_GE(clock.nowMicros(), t1);
}

TEST(RealClockTest, TimerIsLocalSecondsSinceMidnight) {
    plat::RealClock clock;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    double expected = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    double timer = clock.secondsSinceMidnight();
    ASSERT_GE(timer, 0.0);
    ASSERT_LT(timer, 86400.0);
    // Midnight may pass between the two readings, leaving them almost a whole day apart.
    if (expected > 86398.0) GTEST_SKIP() << "too close to midnight to compare";
    EXPECT_NEAR(timer, expected, 2.0);
}

} // namespace

// A long run of the systems with malfunctions armed all the time: every problem strikes, runs
// on every view, is fixed or kills the crew, while the gauges, stages, read-outs and re-entry
// models run beside it. Whatever the order, the cells stay in their ranges.
#include <gtest/gtest.h>

#include "platform/system/random.h"
#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

constexpr int16_t kArmable[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

TEST_F(SystemsFixture, ALongRunWithMalfunctionsArmedKeepsEveryCellInRange) {
    // The seed is fixed, so the test's own rolls are the same in every run and a failure can be
    // followed again from the same inputs.
    plat::Random dice(12345);
    // Truncation makes roll(n) a whole number from 0 to n - 1 as long as Rnd stays below 1;
    // roll(20) relies on that to stay inside kArmable.
    const auto roll = [&dice](int n) { return static_cast<int>(n * dice.Rnd()); };
    S.HdAudioPath = "C:\\hdaudio";
    S.RunState = 1;
    S.OnPad = 0;
    S.ReentryVelocity = 25000;
    int strikes = 0, fixes = 0, deaths = 0;
    for (int tick = 0; tick < 20000; ++tick) {
        if (tick % 37 == 0) S.ConsoleView = static_cast<int16_t>(1 + roll(7));
        // A new number is drawn only once the armed flag has been cleared further down, so a
        // running problem keeps its number while the views, switches and replies change around it.
        if (S.ProblemArmed == 0) {
            S.ProblemArmed = -1;
            S.ProblemNumber = kArmable[roll(20)];
        }
        S.EngineBurning = static_cast<int16_t>(roll(3) == 0 ? -1 : 0);
        if (roll(4) == 0) {
            SwitchCells* banks[] = {&S.CSMPanel1Switches, &S.CSMPanel2Switches,
                                    &S.CSMPanel3Switches, &S.LMPanel1Switches,
                                    &S.LMPanel2Switches,  &S.LMPanel3Switches};
            banks[roll(6)]->set(roll(40), static_cast<int16_t>(roll(2) * 6));
        }
        if (roll(8) == 0) S.ProblemReplied = -1;
        S.ReentryAttitude = static_cast<int16_t>(roll(21));
        S.DockingRCSPulses = roll(160);
        S.StageStates[1 + roll(4)] = static_cast<int16_t>(roll(4));

        // The flag is read before the call because strikes and fixes are counted from its change
        // across the call: 0 to -1 is a strike, -1 to 0 a fix. On view 7 the call is skipped and
        // neither count moves.
        const int16_t before = S.ProblemActive;
        if (S.ConsoleView != 7) sys.WhatProblem(S.ProblemActive);
        if (before == 0 && S.ProblemActive == -1) ++strikes;
        if (before == -1 && S.ProblemActive == 0) ++fixes;
        if (S.ProblemActive == 0) S.ProblemArmed = 0;
        sys.EngineBurn();
        sys.UpdateBatt();
        sys.UpdateEngines();
        sys.updateGauge();
        sys.UpdateVelocity();
        sys.REENTRY();
        sys.reentAlt();
        sys.reentvel();
        sys.ReEntryDot();
        sys.altitude();
        sys.velocity();
        sys.lmUP();
        sys.lmDown();
        // Putting RunState back to 1 keeps one death from being counted again on the next tick.
        // The range checks below run after this reset, so on such a tick they see the cleared
        // problem cells.
        if (S.RunState == 0) {
            ++deaths;
            // Start again from the death: the crew flies on in the soak.
            S.RunState = 1;
            S.ProblemActive = 0;
            S.ProblemArmed = 0;
            S.ProblemSeconds = 0;
            S.ReentryTemperature = 0;
            csm.Geez.setCaption("0.0");
        }
        for (int16_t lamp : S.CSMPanel2Lights) ASSERT_TRUE(lamp >= 0 && lamp <= 2);
        for (int16_t lamp : S.LMPanel1Lights) ASSERT_TRUE(lamp >= 0 && lamp <= 2);
        ASSERT_TRUE(S.ProblemActive == 0 || S.ProblemActive == -1);
        ASSERT_GE(S.ProblemSeconds, 0);
        ASSERT_LE(S.ProblemSeconds, 60) << "a running problem ends within its allowance";
        ASSERT_TRUE(S.ProblemNumber == 999 || (S.ProblemNumber >= 0 && S.ProblemNumber <= 19));
        ASSERT_LE(S.CSMSupplies[3], 200) << "the bus totals are rebuilt, not grown";
        for (int i = 0; i <= 5; ++i)
            ASSERT_TRUE(S.VelocityDigits[i] >= 0 && S.VelocityDigits[i] <= 10);
    }
    // The range checks would prove little if no problem had struck, so the run must have seen at
    // least one of each outcome.
    EXPECT_GT(strikes, 0);
    EXPECT_GT(fixes, 0);
    EXPECT_GT(deaths, 0);
    RecordProperty("strikes", strikes);
    RecordProperty("fixes", fixes);
    RecordProperty("deaths", deaths);
}

} // namespace

// The LM's supplies once a second: the tanks that feed and their gauges, the propellant the
// engines burn, and the cabin oxygen with its grace and its end.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tests/systems/systems_fixture.h"

namespace {

// Checks the LM supply routines by setting the shared state S by hand, running sys.lmfuel,
// lmEngines and lmAtmosphere, and reading back levels, feeding flags, gauges and lamps. lmfuel
// turns switches into feeding flags, lmEngines draws from the tanks those flags name, and
// lmAtmosphere counts the oxygen and its failures. Tests of one routine call it alone and set its
// inputs directly; those about several seconds go through second(), because the result depends on
// the order. A switch counts as on at 6, and flags are -1 for true.
constexpr int16_t kOn = 6;

struct LmSupplies : systems_test::SystemsFixture {
    void SetUp() override {
        S.ConsoleView = 5;
        S.RunState = 1;
        S.MissionClock = 1400;
    }
    // Both switches are needed before any tank can feed; with either one off, lmfuel clears the
    // three feeding flags whatever valves are selected.
    void powerAndFeed() {
        S.LMPanel3Switches.set(17, kOn);
        S.LMPanel2Switches.set(1, kOn);
    }
    // Only turns valves on: 7 is the descent tank, 10 the ascent tank and 13 the RCS tank. A test
    // that wants a valve off again must reset the panel.
    void select(std::initializer_list<int> valves) {
        for (int v : valves) S.LMPanel2Switches.set(v, kOn);
    }
    // One second of the master tick's LM supplies, in its order.
    void second() {
        // lmfuel has to come first: it sets the flags that lmEngines draws by and draws the gauges
        // from the levels the previous second left. Swapping the two would move each gauge reading
        // by a second.
        sys.lmfuel();
        sys.lmEngines();
        sys.lmAtmosphere();
    }
    std::array<int16_t, 3> tanks() const {
        return {S.LMTankLevels[0], S.LMTankLevels[1], S.LMTankLevels[2]};
    }
    std::array<int, 3> tankGauges() {
        return {lm.gLM1(0).Value(), lm.gLM1(1).Value(), lm.gLM1(2).Value()};
    }
};

// ---- Which tanks feed, and their gauges ----

TEST_F(LmSupplies, WithoutMainPowerOrTheFeedNoTankFeedsButTheFloorsStillHold) {
    for (int missing : {0, 1}) {
        SCOPED_TRACE(missing == 0 ? "main power off" : "feed off");
        S.LMPanel3Switches.set(17, missing == 0 ? 0 : kOn);
        S.LMPanel2Switches.set(1, missing == 1 ? 0 : kOn);
        select({7, 10, 13});
        // The ascent tank at 0 and the RCS tank at -9 must both come back as 1, while 2500 is left
        // alone. The panel-2 gauge values get the same floor.
        S.LMTankLevels = {2500, 0, -9, 0};
        S.LMPanel2GaugeValues = {0, 50, -3, 0};
        // Starts as feeding, so the zero expected below proves that the flag was cleared and not
        // merely left unset.
        S.DescentTankFeeding = -1;
        for (int k = 0; k < 3; ++k) {
            lm.gLM1(k).setValue(55);
            lm.gLM2(k).setValue(55);
        }
        sys.lmfuel();
        EXPECT_EQ(S.DescentTankFeeding, 0);
        EXPECT_EQ(S.AscentTankFeeding, 0);
        EXPECT_EQ(S.RCSTankFeeding, 0);
        EXPECT_EQ(tanks(), (std::array<int16_t, 3>{2500, 1, 1}));
        EXPECT_EQ(tankGauges(), (std::array<int, 3>{55, 1, 1})) << "only the floored ones drawn";
        EXPECT_EQ(S.LMPanel2GaugeValues[0], 1);
        EXPECT_EQ(S.LMPanel2GaugeValues[1], 50);
        EXPECT_EQ(S.LMPanel2GaugeValues[2], 1);
        EXPECT_EQ(lm.gLM2(0).Value(), 1);
        EXPECT_EQ(lm.gLM2(1).Value(), 55);
    }
}

TEST_F(LmSupplies, ASelectedTankFeedsAndShowsItsLevelAsAShareOfFull) {
    const struct {
        const char* name;
        int16_t clock;
        std::array<int16_t, 3> levels;
        std::initializer_list<int> valves;
        std::array<int16_t, 3> feeding;
        std::array<int, 3> gauges; // -1: not drawn
    } cases[] = {
        {"all full", 1400, {2500, 750, 800}, {7, 10, 13}, {-1, -1, -1}, {100, 100, 100}},
        {"worked levels", 1400, {2493, 743, 796}, {7, 10, 13}, {-1, -1, -1}, {100, 99, 100}},
        {"half", 1400, {1250, 375, 400}, {10}, {0, -1, 0}, {-1, 50, -1}},
        {"an empty tank still feeds", 1400, {0, 750, 800}, {7}, {-1, 0, 0}, {0, -1, -1}},
        {"the descent stage stays behind",
         1675,
         {2500, 750, 800},
         {7, 13},
         {-1, 0, -1},
         {0, -1, 100}},
        {"left behind, not selected", 1675, {2500, 750, 800}, {13}, {0, 0, -1}, {1, -1, 100}},
        {"after the docking", 2020, {2500, 750, 800}, {10, 13}, {0, -1, -1}, {1, 0, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        S.MissionClock = c.clock;
        // Clears the valves of the previous case. This wipes the feed switch as well, so
        // powerAndFeed() must follow it.
        S.LMPanel2Switches = SwitchCells{0, 24};
        powerAndFeed();
        select(c.valves);
        S.LMTankLevels = {c.levels[0], c.levels[1], c.levels[2], 0};
        for (int k = 0; k < 3; ++k) {
            // No level gives -1, so a gauge that lmfuel should have left alone can be told from
            // one it drew.
            lm.gLM1(k).setValue(-1);
            lm.gLM1(k).setVisible(false);
        }
        sys.lmfuel();
        EXPECT_EQ(S.DescentTankFeeding, c.feeding[0]);
        EXPECT_EQ(S.AscentTankFeeding, c.feeding[1]);
        EXPECT_EQ(S.RCSTankFeeding, c.feeding[2]);
        for (int k = 0; k < 3; ++k) {
            if (c.gauges[k] < 0) {
                EXPECT_FALSE(lm.gLM1(k).Visible()) << k;
                continue;
            }
            // The share is rounded to a whole percent of 2500, 750 or 800: 743 of 750 is 99.07 and
            // shows 99, 796 of 800 is 99.5 and shows 100. A tank left behind shows 0 when
            // selected, but the plain floor value 1 when not.
            EXPECT_EQ(lm.gLM1(k).Value(), c.gauges[k]) << k;
            // Drawing a value and showing the gauge are separate: the floor writes 1 into the
            // gauge of a tank that isn't feeding, and that gauge stays hidden.
            EXPECT_EQ(lm.gLM1(k).Visible(), c.feeding[k] != 0) << k;
        }
    }
}

TEST_F(LmSupplies, NothingMovesWhileNoLmPanelIsInFront) {
    powerAndFeed();
    select({7});
    S.LMEngineFiring = -1;
    S.LMPanel1Switches.set(4, kOn);
    // The level starts at 0 so that even the floor would be noticed: had lmfuel done its work, the
    // tank would read 1.
    S.LMTankLevels = {0, 750, 800, 0};
    for (int16_t view : {3, 7}) {
        S.ConsoleView = view;
        sys.lmfuel();
        sys.lmEngines();
        EXPECT_EQ(S.LMTankLevels[0], 0) << view;
        EXPECT_EQ(S.DescentTankFeeding, 0) << view;
    }
}

// ---- The engines' draw ----

TEST_F(LmSupplies, TheEnginesDrawFromTheFeedingTanksByTheirArmSwitches) {
    // Switch 4 takes 15 from the descent or ascent tank alone, or 7 and 3 when both feed. Switch 6
    // takes 8 from the ascent or RCS tank alone, or 4 from each. The draws add up: with everything
    // on, the ascent tank loses 3 + 4 = 7.
    const struct {
        bool first, second;        // LM panel-1 switches 4 and 6
        bool descent, ascent, rcs; // feeding
        std::array<int, 3> drawn;
    } cases[] = {
        {true, false, true, true, false, {7, 3, 0}},
        {true, false, true, false, false, {15, 0, 0}},
        {true, false, false, true, false, {0, 15, 0}},
        {true, false, false, false, true, {0, 0, 0}},
        {false, true, false, true, true, {0, 4, 4}},
        {false, true, false, true, false, {0, 8, 0}},
        {false, true, false, false, true, {0, 0, 8}},
        {false, true, true, false, false, {0, 0, 0}},
        {true, true, true, true, true, {7, 7, 4}},
        {true, true, true, false, true, {15, 0, 8}},
        {false, false, true, true, true, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.first << c.second << " feeding " << c.descent << c.ascent << c.rcs);
        S.LMPanel1Switches.set(4, c.first ? kOn : 0);
        S.LMPanel1Switches.set(6, c.second ? kOn : 0);
        S.DescentTankFeeding = c.descent ? -1 : 0;
        S.AscentTankFeeding = c.ascent ? -1 : 0;
        S.RCSTankFeeding = c.rcs ? -1 : 0;
        S.LMTankLevels = {1000, 1000, 1000, 0};
        S.LMEngineFiring = -1;
        sys.lmEngines();
        EXPECT_EQ(tanks(), (std::array<int16_t, 3>{static_cast<int16_t>(1000 - c.drawn[0]),
                                                   static_cast<int16_t>(1000 - c.drawn[1]),
                                                   static_cast<int16_t>(1000 - c.drawn[2])}));
        // Only an engine firing as -1 draws.
        S.LMEngineFiring = 1;
        sys.lmEngines();
        EXPECT_EQ(S.LMTankLevels[0], 1000 - c.drawn[0]);
    }
}

TEST_F(LmSupplies, TheFlowGaugesShowTheMeanOfTheTankGaugesBeforeTheDraw) {
    const struct {
        double descent, ascent;
        // Halves go to the even neighbour: 97 and 100 average 98.5 and give 98, while 99 and 100
        // average 99.5 and give 100. Rounding halves up would fail the first, third and last
        // cases.
        int16_t mean;
    } cases[] = {{97, 100, 98}, {99, 100, 100}, {98, 99, 98}, {99.72, 100, 100}, {0, 1, 0}};
    S.LMEngineFiring = -1;
    for (const auto& c : cases) {
        lm.gLM1(0).setValue(c.descent);
        lm.gLM1(1).setValue(c.ascent);
        sys.lmEngines();
        EXPECT_EQ(S.LMPanel2GaugeValues[1], c.mean) << c.descent << " " << c.ascent;
        EXPECT_EQ(S.LMPanel2GaugeValues[2], c.mean) << c.descent << " " << c.ascent;
    }
}

TEST_F(LmSupplies, BurningSecondsDrainTheTanksAndTheGaugesFollowASecondBehind) {
    powerAndFeed();
    select({7, 10, 13});
    S.LMPanel1Switches.set(4, kOn);
    S.LMPanel1Switches.set(6, kOn);
    S.LMEngineFiring = -1;
    const struct {
        int seconds;
        std::array<int16_t, 3> levels;
        std::array<int, 3> gauges; // drawn before the second's draw
        int16_t flow;
    } checkpoints[] = {
        {1, {2493, 743, 796}, {100, 100, 100}, 100},
        {2, {2486, 736, 792}, {100, 99, 100}, 100},
        {10, {2430, 680, 760}, {97, 92, 96}, 94},
    };
    int done = 0;
    for (const auto& c : checkpoints) {
        while (done < c.seconds) {
            second();
            ++done;
        }
        EXPECT_EQ(tanks(), c.levels) << c.seconds;
        EXPECT_EQ(tankGauges(), c.gauges) << c.seconds;
        EXPECT_EQ(S.LMPanel2GaugeValues[1], c.flow) << c.seconds;
    }
}

TEST_F(LmSupplies, AnEmptyTankMayGoBelowOneForASecondAndIsPutBackToOne) {
    powerAndFeed();
    select({7});
    S.LMPanel1Switches.set(4, kOn);
    S.LMEngineFiring = -1;
    // The descent tank feeds alone, so it gives the full 15 and ends at 1 - 15 = -14. The draw has
    // no floor of its own; the next lmfuel supplies it.
    S.LMTankLevels[0] = 1;
    second();
    EXPECT_EQ(S.LMTankLevels[0], -14);
    sys.lmfuel();
    EXPECT_EQ(S.LMTankLevels[0], 1);
    EXPECT_EQ(S.DescentTankFeeding, -1);
}

// ---- The cabin oxygen ----

struct CabinOxygen : LmSupplies {
    void SetUp() override {
        LmSupplies::SetUp();
        S.LMOxygenModelOn = -1;
        supply(true, true);
    }
    // Each switch has its own lamp: losing the main one lights panel-2 lamp 11, losing the second
    // lights lamp 9. Either loss alone is a failure.
    void supply(bool main, bool second) {
        S.LMPanel3Switches.set(25, main ? kOn : 0);
        S.LMPanel2Switches.set(19, second ? kOn : 0);
    }
    // Runs up to `limit` seconds and returns the second in which `happened` first held; 0 if
    // it never did.
    int secondWhen(const std::function<bool()>& happened, int limit) {
        for (int n = 1; n <= limit; ++n) {
            second();
            if (happened()) return n;
        }
        return 0;
    }
};

TEST_F(CabinOxygen, TheSupplyUsesAFifthOfAPercentASecondCountedInSinglePrecision) {
    for (int n = 0; n < 5; ++n) second();
    EXPECT_EQ(S.LMPanel2GaugeValues[0], 99) << "in double precision this would read 98";
    EXPECT_EQ(S.LMOxygenProblem, 0);
    const int empty = secondWhen([&] { return S.LMPanel2GaugeValues[0] == 0; }, 600);
    // After 496 seconds 99.2 percent is used; the 0.8 left shows as 0 because the gauge drops the
    // fraction. A second earlier it still shows 1.
    EXPECT_EQ(empty + 5, 496);
    // Both switches are on: the failure it raises is over within the same second.
    EXPECT_EQ(S.LMOxygenProblem, 0);
    second();
    EXPECT_EQ(S.LMOxygenProblem, -1);
}

TEST_F(CabinOxygen, NothingRunsBeforeTheModelIsOn) {
    S.LMOxygenModelOn = 0;
    supply(false, false);
    // A hundred seconds is well past the 61 in which a failure with the model on ends the mission.
    for (int n = 0; n < 100; ++n) second();
    EXPECT_EQ(S.LMPanel2Lights[9], 0);
    EXPECT_EQ(S.LMOxygenProblem, 0);
    EXPECT_EQ(S.RunState, 1);
}

TEST_F(CabinOxygen, AFailureLeftAloneLightsItsWarningAndEndsTheMission) {
    supply(true, false);
    second();
    EXPECT_EQ(S.LMPanel2Lights[9], 1);
    EXPECT_EQ(S.LMPanel2Lights[11], 0);
    EXPECT_EQ(S.LMSystemStates[3], 0);
    EXPECT_EQ(S.LMOxygenProblem, -1);
    // One second has already run, so the warning comes 31 seconds later, at 32, and the end
    // another 29 after that, at 61. Had either never come, the 0 returned would miss the expected
    // sum.
    EXPECT_EQ(secondWhen([&] { return S.LMPanel2Lights[4] != 0; }, 100) + 1, 32);
    EXPECT_EQ(secondWhen([&] { return S.RunState == 0; }, 100) + 32, 61);
    EXPECT_EQ(S.EndReason, 9);
    EXPECT_EQ(S.CrewLost, -1);
}

TEST_F(CabinOxygen, AFailureMendedInTimeRunsItsCountBackAndEnds) {
    supply(false, true);
    // Twenty seconds stay short of the warning at 32, so lamp 4 must still be dark once the
    // failure is over.
    for (int n = 0; n < 20; ++n) second();
    EXPECT_EQ(S.LMPanel2Lights[11], 1);
    supply(true, true);
    const int over = secondWhen([&] { return S.LMOxygenProblem == 0; }, 100);
    EXPECT_EQ(over + 20, 41) << "twenty seconds up, twenty back";
    EXPECT_EQ(S.LMPanel2Lights[4], 0);
    EXPECT_EQ(S.LMPanel2Lights[11], 0);
    EXPECT_EQ(S.LMSystemStates[3], -1);
    EXPECT_EQ(S.LMOxygenRestored, 0);
    // Long enough for a count that was still running to reach its end at 61.
    for (int n = 0; n < 200; ++n) second();
    EXPECT_EQ(S.RunState, 1);
    EXPECT_EQ(S.LMOxygenProblem, 0);

    // The count stays at one after a failure, so the next one runs out a second sooner.
    supply(false, true);
    EXPECT_EQ(secondWhen([&] { return S.LMPanel2Lights[4] != 0; }, 100), 31);
    EXPECT_EQ(secondWhen([&] { return S.RunState == 0; }, 100) + 31, 60);
    EXPECT_EQ(S.EndReason, 9);
}

TEST_F(CabinOxygen, AnEmptyCabinWithBothSwitchesOnIsAFailureOnEveryOtherSecond) {
    for (int n = 0; n < 496; ++n) second();
    ASSERT_EQ(S.LMPanel2GaugeValues[0], 0);
    int failing = 0;
    // An unbroken failure would end the mission in 61 seconds. Here every failing second is
    // followed by a good one, so the count never builds up to the warning.
    for (int n = 0; n < 200; ++n) {
        second();
        failing += S.LMOxygenProblem != 0;
    }
    EXPECT_EQ(failing, 100);
    EXPECT_EQ(S.RunState, 1);
    EXPECT_EQ(S.LMPanel2Lights[4], 0);
}

TEST_F(CabinOxygen, DuringALampTestAGoodSupplyLeavesItsLampsAlone) {
    supply(true, false);
    second();
    supply(true, true);
    // The lamp test holds back only the lamps: the system state returns to -1 at once, and lamp 9
    // goes out in the first second after the test ends.
    S.LampTestOn = 1;
    second();
    EXPECT_EQ(S.LMPanel2Lights[9], 1);
    EXPECT_EQ(S.LMSystemStates[3], -1);
    S.LampTestOn = 0;
    second();
    EXPECT_EQ(S.LMPanel2Lights[9], 0);
}

} // namespace

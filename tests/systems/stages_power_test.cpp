// The launch-vehicle stages and the CSM power: the propellant burn, the engine lamps, the
// gauges of each panel with the bus totals, the battery states and the two supply failures.
#include <gtest/gtest.h>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

struct Stages : SystemsFixture {
    void SetUp() override {
        S.ConsoleView = 1;
        S.EngineBurning = -1;
    }
};

// The burn takes 115 a call and tests for empty only on the call after, so the propellant can be
// -15 while the state is still 2. States are numbered one above propellant cells: state 1 belongs
// to cell 0.
TEST_F(Stages, ALaunchStageBurnsBelowZeroThenGoesOffAndItsGaugeShowsZero) {
    S.StageStates[1] = 2;
    S.StagePropellant[0] = 100;
    sys.EngineBurn();
    EXPECT_EQ(S.StagePropellant[0], -15);
    EXPECT_EQ(S.StageStates[1], 2);
    sys.EngineBurn();
    EXPECT_EQ(S.StageStates[1], 0);
    sys.updateGauge();
    EXPECT_EQ(S.StagePropellant[0], 0);
    EXPECT_EQ(csm.gCSM1(0).Value(), 0);
}

// The stages burn 115, 220 and 185 a second. A jettison count of k empties the cell of stage k
// alone, whatever its state, and leaves lower cells as they were; that is why the S-IC cell still
// holds 10500 at count 2.
struct BurnCase {
    int16_t jettisoned;
    std::array<int16_t, 3> states; // S-IC, S-II, S-IVB
    std::array<int16_t, 3> after;  // propellant after one second from 10500 each
};

struct StageBurn : Stages, ::testing::WithParamInterface<BurnCase> {};

TEST_P(StageBurn, EachStageBurnsOnlyWhileTheStagesBelowAllowIt) {
    const BurnCase& c = GetParam();
    for (int k = 0; k < 3; ++k) {
        S.StageStates[k + 1] = c.states[k];
        S.StagePropellant[k] = 10500;
    }
    S.StagesJettisoned = c.jettisoned;
    sys.EngineBurn();
    EXPECT_EQ(
        (std::array<int16_t, 3>{S.StagePropellant[0], S.StagePropellant[1], S.StagePropellant[2]}),
        c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Order, StageBurn,
    ::testing::Values(BurnCase{0, {2, 0, 0}, {10385, 10500, 10500}},
                      BurnCase{1, {2, 2, 0}, {0, 10280, 10500}},
                      BurnCase{1, {0, 0, 2}, {0, 10500, 10500}},   // S-IVB waits for both
                      BurnCase{2, {0, 2, 2}, {10500, 0, 10315}},   // the S-II went with its stage
                      BurnCase{3, {0, 0, 1}, {10500, 10500, 0}})); // the S-IVB is gone

// Cell 3 holds a percentage worked out from SPSPropellant: 1786 of 1800 is 99.2, kept as 99. The
// second call finds that percentage at 0 and turns the engine off without working it out again
// from the propellant left.
TEST_F(Stages, TheSPSBurnsFourteenASecondAndShowsItsPercentage) {
    S.StageStates[4] = 2;
    S.StagePropellant[3] = 100;
    sys.EngineBurn();
    EXPECT_EQ(S.SPSPropellant, 1786.0F);
    EXPECT_EQ(S.StagePropellant[3], 99);
    S.StagePropellant[3] = 0;
    sys.EngineBurn();
    EXPECT_EQ(S.StageStates[4], 0);
    EXPECT_EQ(S.StagePropellant[3], 0);
}

// The burn flag counts as set only at -1, so the 1 here is no burn. The view is changed after the
// flag is restored, to test the two conditions apart.
TEST_F(Stages, NothingBurnsOnTheFlightScreenOrWithoutTheBurnFlag) {
    S.StageStates[1] = 2;
    S.StagePropellant[0] = 500;
    S.EngineBurning = 1;
    sys.EngineBurn();
    S.EngineBurning = -1;
    S.ConsoleView = 7;
    sys.EngineBurn();
    EXPECT_EQ(S.StagePropellant[0], 500);
}

// EnginesRunning[0] has no lamp; engines 1 to 5 match the five images. With the burn flag at 0 the
// lamps are not updated at all, so they stay lit although the engines have stopped.
TEST_F(Stages, TheLampsFollowTheEnginesOnlyWhileABurnRuns) {
    S.EnginesRunning = {0, 1, 1, 0, 1, 1};
    sys.UpdateEngines();
    plat::Image* lamps[] = {&csm.imgEngine1, &csm.imgEngine2, &csm.imgEngine3, &csm.imgEngine4,
                            &csm.imgEngine5};
    const bool lit[] = {true, true, false, true, true};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(lamps[k]->Visible(), lit[k]) << k;
    S.EngineBurning = 0;
    S.EnginesRunning = {};
    sys.UpdateEngines();
    EXPECT_TRUE(csm.imgEngine1.Visible()) << "kept after the burn";
}

struct RCSGauge {
    int16_t view;
    int32_t pulses;
    int16_t surface;
    int shows; // -1: not drawn
    bool ends;
};

struct RCS : SystemsFixture, ::testing::WithParamInterface<RCSGauge> {};

// The gauge shows the pulses up to 100 and holds there until 150; at 151 it drops to 0 and the run
// ends. Once the surface phase is reached it shows the re-entry fuel instead, cut from 29.95 to
// 29, and the pulses no longer end the run. The 77 reveals a gauge that was not drawn.
TEST_P(RCS, TheDockingPulsesFillTheGaugeAndPastTheLimitLoseTheCrew) {
    const RCSGauge& c = GetParam();
    S.RunState = 1;
    S.ConsoleView = c.view;
    S.DockingRCSPulses = c.pulses;
    S.SurfacePhaseReached = c.surface;
    S.ReentryRCSFuel = 29.95F;
    csm.gCSM1(4).setValue(77);
    sys.updateGauge();
    EXPECT_EQ(csm.gCSM1(4).Value(), c.shows < 0 ? 77 : c.shows);
    EXPECT_EQ(S.RunState, c.ends ? 0 : 1);
    if (c.ends) {
        EXPECT_EQ(S.EndReason, 4);
        EXPECT_EQ(S.CrewLost, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RCS,
    ::testing::Values(RCSGauge{1, 99, 0, 99, false}, RCSGauge{1, 120, 0, 100, false},
                      RCSGauge{1, 150, 0, 100, false}, RCSGauge{1, 151, 0, 0, true},
                      RCSGauge{2, 151, 0, -1, false}, RCSGauge{1, 200, -1, 29, false}));

// Cells 0 to 2 are the fuel cells, 3 to 5 the bus totals and 9 to 11 the batteries. The gauges
// show percentages, so 1800 of 3600 reads 50. The value 9999 marks a failed supply.
struct Panel3 : SystemsFixture {
    void SetUp() override {
        S.ConsoleView = 3;
        S.CSMSupplies = {100, 100, 100, 0, 0, 0, 3600, 1800, 9999, 300, 300, 300, 0};
    }
    int gauge(int i) { return csm.gCSM3(i).Value(); }
};

TEST_F(Panel3, RunningFuelCellsWithTheBatteriesOffGiveNinetyNineNinetyNineAndZero) {
    for (int pass = 0; pass < 3; ++pass) sys.updateGauge();
    EXPECT_EQ(S.CSMSupplies[3], 99);
    EXPECT_EQ(S.CSMSupplies[4], 99);
    EXPECT_EQ(S.CSMSupplies[5], 0);
    EXPECT_EQ(gauge(3), 99) << "rebuilt, not grown, on every pass";
    EXPECT_EQ(gauge(6), 100);
    EXPECT_EQ(gauge(7), 50);
    EXPECT_EQ(gauge(8), 0) << "a failed supply";
    EXPECT_EQ(gauge(9), 0) << "a battery that is off";
}

// Thirds are rounded before they are added, so two cells give 33 + 33 = 66 and not 67. The
// battery's 300 is a full charge and reads 100.
TEST_F(Panel3, AFailedFuelCellCountsNothingAndADischargingBatteryFeedsBusesAAndC) {
    S.CSMSupplies[0] = 9999;
    S.CSMBatteryStates[0] = 1;
    sys.updateGauge();
    EXPECT_EQ(gauge(0), 0);
    EXPECT_EQ(gauge(9), 100);
    EXPECT_EQ(S.CSMSupplies[4], 66) << "bus B from cells 2 and 3, each third rounded on the way";
    EXPECT_EQ(S.CSMSupplies[5], 33);
    EXPECT_EQ(S.CSMSupplies[3], 99) << "33 from battery A and 33 from each other cell";
    EXPECT_EQ(S.CSMSuppliesShown[0], 0);
}

TEST_F(SystemsFixture, TheLMGaugesShowOnlyWhatIsEnabled) {
    S.ConsoleView = 5;
    S.LMPanel2GaugeValues = {80, 60, 40, 0};
    S.LMPanel2GaugeEnables = {1, 0, 1, 0};
    sys.updateGauge();
    EXPECT_EQ(lm.gLM2(0).Value(), 80);
    EXPECT_EQ(lm.gLM2(1).Value(), 0);
    EXPECT_EQ(lm.gLM2(2).Value(), 40);
}

struct BattCase {
    int16_t fuelCell, fuelCellSwitch, switch11, switch6, batterySwitch;
    int16_t state; // from a kept state of 7
};

struct Batteries : SystemsFixture, ::testing::WithParamInterface<BattCase> {};

// State 3 is the result with the fuel cell running and 1 the result when it has failed or is
// switched off. A reading of 0 or 9998 counts as failed, while 1 still runs. Panel 2 switch 6 at 0
// gives 3 even with a failed cell, and a battery that is switched off keeps its earlier state,
// here the 7.
TEST_P(Batteries, EachSwitchedOnBatteryDischargesExactlyWhenItsFuelCellFails) {
    const BattCase& c = GetParam();
    S.CSMSupplies[0] = c.fuelCell;
    S.CSMPanel3Switches.set(17, c.fuelCellSwitch);
    S.CSMPanel3Switches.set(11, c.switch11);
    S.CSMPanel2Switches.set(6, c.switch6);
    S.CSMPanel3Switches.set(18, c.batterySwitch);
    S.CSMBatteryStates[0] = 7;
    sys.UpdateBatt();
    EXPECT_EQ(S.CSMBatteryStates[0], c.state);
}

INSTANTIATE_TEST_SUITE_P(Cases, Batteries,
                         ::testing::Values(BattCase{100, 6, 6, 6, 6, 3},
                                           BattCase{9998, 6, 6, 6, 6, 1},
                                           BattCase{0, 6, 6, 6, 6, 1}, BattCase{1, 6, 6, 6, 6, 3},
                                           BattCase{100, 0, 6, 6, 6, 1},
                                           BattCase{100, 6, 0, 6, 6, 1},  // the bus tie is off
                                           BattCase{9999, 0, 0, 0, 6, 3}, // fuel-cell power off
                                           BattCase{9999, 6, 6, 6, 0, 7}));

// The old propellant is copied to the shown values before the cells are cut to 1. A cell already
// at 0 stays there, so an empty tank gains nothing. The supplies are treated differently: their
// shown values become 9999, not the old 100.
TEST_F(SystemsFixture, TheFuelPumpFailureKeepsWhatWasShownAndLeavesTrickles) {
    S.ConsoleView = 1;
    S.StagePropellant = {10500, 10500, 5000, 100, 30, 0};
    S.CSMSupplies[0] = S.CSMSupplies[1] = S.CSMSupplies[2] = 100;
    S.EnginesRunning = {0, 1, 1, 1, 1, 1};
    sys.UpdateFuelPump();
    EXPECT_EQ(S.StagePropellantShown, (std::array<int16_t, 6>{10500, 10500, 5000, 100, 30, 0}));
    EXPECT_EQ(S.StagePropellant, (std::array<int16_t, 6>{1, 1, 1, 1, 1, 0}));
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(S.CSMSupplies[i], 1);
        EXPECT_EQ(S.CSMSuppliesShown[i], 9999);
    }
    EXPECT_EQ(S.EnginesRunning, (std::array<int16_t, 6>{}));
    EXPECT_EQ(S.CSMPanel3Lights[7], 1);
    S.ConsoleView = 4;
    S.EnginesRunning[1] = 1;
    sys.UpdateFuelPump();
    EXPECT_EQ(S.EnginesRunning[1], 1) << "nothing on the LM";
}

} // namespace

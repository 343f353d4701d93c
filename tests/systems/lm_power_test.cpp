// The LM electrical model: the switched loads of each powered panel rounded as they add up, the
// drain of the feeding batteries, the reserve's top-ups, the gauges and the panels' power, and
// the console switching a panel dark a second after its battery ran out.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/systems/systems_fixture.h"

namespace {

// These are the ConsoleView numbers of the LM panels. The helpers also subtract kLM1 from them to
// get an array index, so they must stay consecutive.
constexpr int16_t kLM1 = 4, kLM2 = 5, kLM3 = 6;

struct LmPower : systems_test::SystemsFixture {
    // An LM panel must be in front or the model does nothing. This is done in the constructor, so
    // a derived fixture that replaces SetUp without calling the base still starts from three
    // charged batteries and an empty reserve.
    LmPower() {
        S.ConsoleView = kLM3;
        S.LMBatteryCharges = {20000, 20000, 20000, 0, 0, 0, 0};
    }
    void on(int16_t panel, int16_t i) {
        SwitchCells* cells[] = {&S.LMPanel1Switches, &S.LMPanel2Switches, &S.LMPanel3Switches};
        // The value 6 is a switch that is on. Panel must be one of the three constants above, as
        // the index is not checked.
        cells[panel - kLM1]->set(i, 6);
    }
    // Only panel `k` (1..3) has power.
    void poweredOnly(size_t k) {
        // Place 0 belongs to no panel, and -1 means powered. The model works these flags out anew
        // at its end, so a test has to set them again before each call whose loads depend on them.
        S.LMPanelsPowered = {0, 0, 0, 0};
        S.LMPanelsPowered[k] = -1;
    }
    // Places 0 to 2 are batteries 1 to 3, and place 3 is the reserve. Place 5 of the same array is
    // no battery: the model keeps the remaining percentage there.
    std::array<int32_t, 4> charges() const {
        return {S.LMBatteryCharges[0], S.LMBatteryCharges[1], S.LMBatteryCharges[2],
                S.LMBatteryCharges[3]};
    }
};

// switches holds pairs of panel and switch number, because a panel's load also depends on switches
// that sit on other panels.
struct LoadCase {
    const char* name;
    size_t panel; // 1..3, fed by battery panel - 1
    std::vector<std::pair<int16_t, int16_t>> switches;
    int16_t load;
};

struct Loads : LmPower, ::testing::WithParamInterface<LoadCase> {};

// The running sum is rounded after every addition, halves going to the even number, so the order
// of the additions matters. Adding 0.5 twice to 2, for instance, gives 2 each time and not 3.
TEST_P(Loads, RoundEachAdditionHalvesToEven) {
    const LoadCase& c = GetParam();
    poweredOnly(c.panel);
    for (auto [panel, i] : c.switches) on(panel, i);
    sys.lmBattDep2();
    const int16_t loads[] = {S.LMPanel1Load, S.LMPanel2Load, S.LMPanel3Load};
    EXPECT_EQ(loads[c.panel - 1], c.load);
    // The battery loses the rounded load, so an error in the rounding would add up second by
    // second.
    EXPECT_EQ(S.LMBatteryCharges[c.panel - 1], 20000 - c.load);
}

// Some loads depend on others: the radar switch counts only with a mode switch on, giving 8 or 0,
// and the two arming switches together still give 4. Switch 20 of panel 3 appears in the full
// lists of panels 1 and 2, while panel 3 draws 2 with no switch on.
INSTANTIATE_TEST_SUITE_P(
    ThreePanels, Loads,
    ::testing::Values(LoadCase{"Panel3ItsOwnDraw", 3, {}, 2},
                      LoadCase{"Panel3EveryLoad",
                               3,
                               {{kLM3, 5},
                                {kLM3, 8},
                                {kLM3, 21},
                                {kLM3, 9},
                                {kLM3, 14},
                                {kLM3, 18},
                                {kLM3, 26},
                                {kLM3, 30},
                                {kLM3, 34}},
                               20},
                      LoadCase{"Panel2EveryLoad",
                               2,
                               {{kLM2, 2},
                                {kLM2, 20},
                                {kLM2, 21},
                                {kLM3, 20},
                                {kLM3, 29},
                                {kLM3, 33},
                                {kLM3, 25},
                                {kLM2, 3},
                                {kLM2, 0},
                                {kLM2, 5},
                                {kLM2, 8},
                                {kLM2, 15},
                                {kLM2, 1},
                                {kLM2, 22}},
                               34},
                      LoadCase{"Panel2RadarInAMode", 2, {{kLM2, 2}, {kLM2, 20}}, 8},
                      LoadCase{"Panel2RadarWithoutAMode", 2, {{kLM2, 2}}, 0},
                      LoadCase{"Panel1ArmingCountedOnce", 1, {{kLM1, 4}, {kLM1, 6}}, 4},
                      LoadCase{"Panel1EveryLoad",
                               1,
                               {{kLM1, 4}, {kLM1, 6}, {kLM1, 8}, {kLM2, 4}, {kLM1, 0}, {kLM3, 20}},
                               10},
                      LoadCase{"Panel1Nothing", 1, {{kLM1, 7}, {kLM3, 5}}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LmPower, OneShotLoadsCountOnceAndWaitForPanel3sPower) {
    // A pulse is a load for a single second. The model clears the flag when it counts the load, so
    // a flag still at -1 means that the load has not been taken yet.
    S.LMPanel3Pulse16 = -1;
    poweredOnly(1);
    sys.lmBattDep2();
    EXPECT_EQ(S.LMPanel3Pulse16, -1) << "panel 3 dark: the load waits";
    EXPECT_EQ(S.LMBatteryCharges[2], 20000);

    // The first call has worked out the power flags again from the charges, so panel 3 alone is
    // selected once more. The pulse left waiting is now counted together with the two new ones.
    poweredOnly(3);
    S.LMPanel3Pulse11 = S.LMPanel3Pulse22 = -1;
    sys.lmBattDep2();
    // The sum is 22502 against a charge of 20000, so the battery stops at 0 instead of going
    // negative.
    EXPECT_EQ(S.LMPanel3Load, 2 + 8500 + 4000 + 10000);
    EXPECT_EQ(S.LMPanel3Pulse11, 0);
    EXPECT_EQ(S.LMPanel3Pulse16, 0);
    EXPECT_EQ(S.LMPanel3Pulse22, 0);
    EXPECT_EQ(S.LMBatteryCharges[2], 0) << "a battery with less than the load is emptied";
    // The call before found the battery empty and took panel 3's power away, so even its own draw
    // of 2 is gone.
    sys.lmBattDep2();
    EXPECT_EQ(S.LMPanel3Load, 0) << "no power left, no load";
}

TEST_F(LmPower, TwoPanelsOnOneBatteryBothDrainIt) {
    S.LMPanelsPowered = {0, -1, -1, 0};
    // The battery of a panel is counted from 0, so panel 2 now hangs on battery 1 beside panel 1.
    // Their loads of 8 and 2 leave 20000 - 10 = 19990.
    S.LMPanel2Battery = 0;
    on(kLM1, 0); // 2
    on(kLM2, 2); // with a mode, 8
    on(kLM2, 20);
    sys.lmBattDep2();
    EXPECT_EQ(charges(), (std::array<int32_t, 4>{19990, 20000, 20000, 0}));
}

// used stands for the battery's flag that it has been switched on at some time, and state and lamp
// are the values expected after one second.
struct DrainCase {
    const char* name;
    int32_t before;
    bool used;
    int16_t lampTest;
    int16_t state;
    int16_t lamp;
};

struct Drain : LmPower, ::testing::WithParamInterface<DrainCase> {};

// Panel 3 draws 2 a second from battery 3.
TEST_P(Drain, BelowZeroWarnsExactlyZeroClears) {
    const DrainCase& c = GetParam();
    poweredOnly(3);
    S.LMBatteryCharges[2] = c.before;
    S.LMBattery3Used = c.used ? -1 : 0;
    S.LampTestOn = c.lampTest;
    // The lamps start at 2 and the state at 7, values that neither way produces, so "left alone"
    // can be told from "set".
    S.LMPanel2Lights[2] = S.LMPanel1Lights[0] = 2;
    S.LMSystemStates[2] = 7;
    sys.lmBattDep2();
    EXPECT_EQ(S.LMBatteryCharges[2], 0);
    EXPECT_EQ(S.LMSystemStates[2], c.state);
    EXPECT_EQ(S.LMPanel2Lights[2], c.lamp);
    EXPECT_EQ(S.LMPanel1Lights[0], c.lamp);
    EXPECT_EQ(S.LMPanelsPowered[3], 0) << "either way the panel loses its power";
}

INSTANTIATE_TEST_SUITE_P(Battery3, Drain,
                         ::testing::Values(DrainCase{"BelowZeroUsed", 1, true, 0, 0, 1},
                                           DrainCase{"BelowZeroNeverUsed", 1, false, 0, 0, 2},
                                           DrainCase{"ExactlyZero", 2, true, 0, -1, 0},
                                           DrainCase{"ExactlyZeroDuringALampTest", 2, true, 1, -1,
                                                     2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LmPower, TheLampsFollowThePanelNotItsBattery) {
    poweredOnly(1);
    on(kLM1, 0); // 2
    // Panel 1 now draws on battery 3. The shortfall is still reported in place 0, the panel's own,
    // and the flag asked is that of battery 1, although battery 3 is the one that ran dry and was
    // used.
    S.LMPanel1Battery = 2;
    S.LMBatteryCharges[2] = 1;
    S.LMBattery3Used = -1;
    sys.lmBattDep2();
    EXPECT_EQ(S.LMSystemStates[0], 0);
    EXPECT_EQ(S.LMPanel2Lights[0], 0) << "battery 1 was never used";
    S.LMBattery1Used = -1;
    // The first call emptied the battery and took the panel's power, so both are put back to run
    // into the same shortfall again, this time with battery 1 marked as used.
    S.LMBatteryCharges[2] = 1;
    S.LMPanelsPowered[1] = -1;
    sys.lmBattDep2();
    EXPECT_EQ(S.LMPanel2Lights[0], 1);
    EXPECT_EQ(S.LMPanel2Lights[2], 0);
    EXPECT_EQ(S.LMPanel1Lights[0], 1);
}

TEST_F(LmPower, AClearedBatteryLampClearsTheCommonLampOnlyWhenAllThreeAre) {
    // Panel 1 has no switch on. It is panel 3's own draw of 2 that lets the lamps be cleared in
    // this second, as without any load none is.
    S.LMPanelsPowered = {0, -1, 0, -1};
    S.LMPanel2Lights[0] = 1;
    S.LMPanel2Lights[1] = 1;
    S.LMPanel1Lights[0] = 1;
    sys.lmBattDep2();
    EXPECT_EQ(S.LMPanel2Lights[0], 0);
    EXPECT_EQ(S.LMPanel1Lights[0], 1) << "battery 2's lamp still lit";
    S.LMPanelsPowered[2] = -1;
    // Panel 2 has power in this second, so its lamp goes out as well, and with the last of the
    // three the common lamp follows.
    sys.lmBattDep2();
    EXPECT_EQ(S.LMPanel1Lights[0], 0);
}

// Panel 1 has power but no switch on, so the total load is 0 and the part of the model that drains
// batteries and clears lamps is not entered.
TEST_F(LmPower, WithNoLoadNothingDrainsAndNoLampClears) {
    S.LMPanelsPowered = {0, -1, 0, 0};
    S.LMPanel2Lights[0] = 1;
    sys.lmBattDep2();
    EXPECT_EQ(S.LMPanel2Lights[0], 1);
    EXPECT_EQ(S.LMBatteryCharges[0], 20000);
}

// The four places are batteries 1 to 3 and the reserve, before and after one second, with the
// gauge readings in per cent.
struct ReserveCase {
    const char* name;
    int16_t connected;
    std::array<int32_t, 4> before, after;
    std::array<int, 4> gauges;
};

struct Reserve : LmPower, ::testing::WithParamInterface<ReserveCase> {};

// With no loads, only transfers change the charges. A connected reserve fills a low battery up to
// 11000, but gives an empty one a share of 10000. With batteries at 0 and 5000 it gives 10000 +
// 6000, and 30000 falls to 14000.
TEST_P(Reserve, TopsUpLowBatteriesAndCollectsTheExcess) {
    const ReserveCase& c = GetParam();
    S.LMPanelsPowered = {0, 0, 0, 0}; // no loads
    S.LMReserveBatteryOn = c.connected;
    for (size_t k = 0; k < 4; ++k) S.LMBatteryCharges[k] = c.before[k];
    sys.lmBattDep2();
    EXPECT_EQ(charges(), c.after);
    // A full battery is 35000, so one per cent is 350: 11000 gives 31.4 and reads 31, while 29990
    // gives 85.7 and reads 86.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(lm.gLM3(k).Value(), c.gauges[static_cast<size_t>(k)]) << k;
}

// Charge above 35000 goes to the reserve even when that is not connected. The reserve has the same
// limit: 34000 plus two excesses of 35000 still ends at 35000, and the rest is lost.
INSTANTIATE_TEST_SUITE_P(Seconds, Reserve,
                         ::testing::Values(ReserveCase{"TopsUpToTheLevel",
                                                       -1,
                                                       {10990, 20000, 20000, 30000},
                                                       {11000, 20000, 20000, 29990},
                                                       {31, 57, 57, 86}},
                                           ReserveCase{"AtTheLevelTakesNothing",
                                                       -1,
                                                       {11000, 20000, 20000, 30000},
                                                       {11000, 20000, 20000, 30000},
                                                       {31, 57, 57, 86}},
                                           ReserveCase{"AnEmptyBatteryTakesAShare",
                                                       -1,
                                                       {0, 20000, 20000, 30000},
                                                       {10000, 20000, 20000, 20000},
                                                       {29, 57, 57, 57}},
                                           ReserveCase{"TwoLowBatteries",
                                                       -1,
                                                       {0, 5000, 20000, 30000},
                                                       {10000, 11000, 20000, 14000},
                                                       {29, 31, 57, 40}},
                                           ReserveCase{"OverFullGivesItsExcess",
                                                       -1,
                                                       {36000, 20000, 20000, 0},
                                                       {35000, 20000, 20000, 1000},
                                                       {100, 57, 57, 3}},
                                           ReserveCase{"OverFullNotConnected",
                                                       0,
                                                       {36000, 20000, 20000, 100},
                                                       {35000, 20000, 20000, 1100},
                                                       {100, 57, 57, 3}},
                                           ReserveCase{"TheReserveNeverAboveFull",
                                                       0,
                                                       {70000, 70000, 20000, 34000},
                                                       {35000, 35000, 20000, 35000},
                                                       {100, 100, 57, 100}},
                                           ReserveCase{"NotConnectedTopsNothingUp",
                                                       0,
                                                       {5000, 20000, 20000, 30000},
                                                       {5000, 20000, 20000, 30000},
                                                       {14, 57, 57, 86}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LmPower, RemainingPowerCountsTheLoadAgainAndLeavesTheReserveOut) {
    S.LMPanelsPowered = {0, 0, 0, 0};
    // Three full batteries hold 105000, so one per cent of the whole is 1050 and 2625 gives 2.5.
    // The full reserve in place 3 would raise this to far more if it were counted.
    S.LMBatteryCharges = {2625, 0, 0, 35000, 0, 0, 0};
    sys.lmBattDep2();
    EXPECT_EQ(S.LMBatteryCharges[5], 2) << "2.5 to even";
    EXPECT_EQ(lm.gLM3(4).Value(), 2);
    EXPECT_EQ(lm.gLM3(5).Value(), 2);

    // 10000 drained from 5000: the percent goes below 0; the gauges show empty.
    S.LMBatteryCharges = {0, 0, 5000, 0, 0, 0, 0};
    S.LMPanelsPowered = {0, 0, 0, -1};
    // The pulse of 10000 and the panel's own 2 empty the battery, and the same load is then taken
    // off once more for the percentage: (0 - 10002) / 1050 = -9.5, rounded to -10. The stored
    // value keeps its sign; only the gauges stop at 0.
    S.LMPanel3Pulse16 = -1;
    sys.lmBattDep2();
    EXPECT_EQ(S.LMBatteryCharges[5], -10);
    EXPECT_EQ(lm.gLM3(4).Value(), 0);
    EXPECT_EQ(lm.gLM3(5).Value(), 0);

    S.LMBatteryCharges = {35000, 35000, 35000, 0, 0, 0, 0};
    S.LMPanelsPowered = {0, 0, 0, 0};
    sys.lmBattDep2();
    EXPECT_EQ(S.LMBatteryCharges[5], 100);
    EXPECT_EQ(lm.gLM3(5).Value(), 100);
}

TEST_F(LmPower, APanelHasPowerWhileTheBatteryFeedingItHoldsCharge) {
    S.LMBatteryCharges = {0, 20000, 0, 0, 0, 0, 0};
    S.LMPanel1Battery = 1;
    S.LMPanel2Battery = 0;
    S.LMPanel3Battery = 2;
    sys.lmBattDep2();
    // Panel 1 is fed by battery 2, the only one with charge, and is the only one with power.
    // Battery 1, which feeds panel 2 here, is empty.
    EXPECT_EQ(S.LMPanelsPowered, (std::array<int16_t, 4>{0, -1, 0, 0}));
}

TEST_F(LmPower, RunsOnlyWithAnLmPanelInFront) {
    for (int16_t view : {1, 3, 7}) {
        // Two CSM panels and the flight screen stand for the views in which the model must leave
        // the LM alone.
        S.ConsoleView = view;
        S.LMPanelsPowered = {0, -1, -1, -1};
        sys.lmBattDep2();
        EXPECT_EQ(S.LMBatteryCharges[0], 20000) << view;
        EXPECT_EQ(S.LMPanelsPowered[1], -1) << view;
    }
}

// The console acts on a change of power a second after the model found it, once.
TEST_F(LmPower, ThePanelGoesDarkTheNextSecondAndComesBackWithItsSwitches) {
    // The order within a second makes the delay: the console first acts on the power flags left by
    // the second before, and only then does the model work out new ones. The other way round, the
    // panel would go dark in the same second.
    const auto second = [&] {
        sys.lmPanels();
        sys.lmBattDep2();
    };
    // The charge of 2 is exactly one second of panel 3's own draw, so the battery lasts for a
    // single powered second.
    S.LMBatteryCharges = {0, 0, 2, 0, 0, 0, 0};
    on(kLM3, 13);
    on(kLM3, 17);
    second(); // battery 3 first feeds panel 3
    EXPECT_EQ(S.LMPanelsPowered[3], -1);
    second(); // panel 3 lit (nothing saved); its own draw empties the battery
    EXPECT_EQ(S.LMBatteryCharges[2], 0);
    EXPECT_EQ(S.LMPanelsPowered[3], 0);
    EXPECT_EQ(S.LMPanel3Switches.get(13), 6) << "dark only the next second";
    // The console now sees the loss found a second ago: switch 13 is copied to the saved cells and
    // set to 0, so that it can be put back later.
    second();
    EXPECT_EQ(S.LMPanel3Switches.get(13), 0);
    EXPECT_EQ(S.SavedLMPanel3Switches.get(13), 6);
    EXPECT_EQ(S.LMPanel3Switches.get(17), 6) << "main power is out of the loss's reach";
    S.LMPanel3Switches.set(13, 6); // a second kill would save it again
    second();
    EXPECT_EQ(S.LMPanel3Switches.get(13), 6) << "a panel already dark is not switched dark again";
    // The switch is put back to 0, so that the 6 found at the end can only come from the saved
    // cell.
    S.LMPanel3Switches.set(13, 0);

    S.LMBatteryCharges[2] = 20000; // battery 3 switched on again
    // As with the loss, the model finds the power in this second and the console acts on it in the
    // next, so switch 13 is still off here.
    second();
    EXPECT_EQ(S.LMPanelsPowered[3], -1);
    EXPECT_EQ(S.LMPanel3Switches.get(13), 0);
    second();
    EXPECT_EQ(S.LMPanel3Switches.get(13), 6);
    // Bringing the switch back also brings back what it controls, and the saved cell is emptied so
    // that it cannot be restored a second time.
    EXPECT_EQ(S.OmniBandOn, -1);
    EXPECT_EQ(S.SavedLMPanel3Switches.get(13), 0);
}

// The second form of the model: batteries 1..3 and the reserve, each with its switch.
struct DepleteCase {
    const char* name;
    std::array<int32_t, 4> before;
    std::array<bool, 4> switchOn;
    std::array<int, 4> gaugeBefore;
    int16_t load; // panel 1's load this second
    std::array<int32_t, 4> after;
    int32_t percent;
};

struct Deplete : LmPower, ::testing::WithParamInterface<DepleteCase> {
    void SetUp() override {
        const DepleteCase& c = GetParam();
        // These are the panel-3 switches of batteries 1 to 3 and the reserve, in the order of the
        // charges.
        constexpr int16_t kSwitches[] = {24, 28, 32, 36};
        for (size_t k = 0; k < 4; ++k) {
            S.LMBatteryCharges[k] = c.before[k];
            if (c.switchOn[k]) on(kLM3, kSwitches[k]);
            lm.gLM3(static_cast<int>(k)).setValue(c.gaugeBefore[k]);
        }
        S.LMPanel1Load = c.load;
        // Both flags are needed for any charge to be drawn.
        sys.DepleteLoadOn = sys.DepleteDrainOn = -1;
    }
};

// The load is divided evenly among the connected batteries: 900 over three takes 300 from each,
// the reserve included. A battery with less than its part goes to 0, and the missing amount is not
// collected elsewhere.
TEST_P(Deplete, TheConnectedBatteriesShareTheLoad) {
    const DepleteCase& c = GetParam();
    sys.lmBattDeplete();
    EXPECT_EQ(charges(), c.after);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(lm.gLM3(k).Value(),
                  static_cast<int>(std::lround(c.after[static_cast<size_t>(k)] / 350.0)))
            << k;
    // The percentage is the mean of the batteries still carrying load. For 19700, 19700 and 34700
    // that is 24700 / 350 = 70.6, so 71; when one of three drops out, the other two at 19700 give
    // 56. With no battery left it is 0 instead of a division by zero.
    EXPECT_EQ(S.LMBatteryCharges[5], c.percent);
    EXPECT_EQ(lm.gLM3(5).Value(), c.percent);
    EXPECT_EQ(lm.gLM3(4).Value(), c.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Batteries, Deplete,
    ::testing::Values(
        // Battery 2 has no switch on, battery 3's gauge shows nothing: battery 1 alone.
        DepleteCase{"OneCarriesItAll",
                    {20000, 20000, 20000, 0},
                    {true, false, true, false},
                    {57, 57, 0, 0},
                    700,
                    {19300, 20000, 20000, 0},
                    55},
        DepleteCase{"ThreeShareEvenly",
                    {20000, 20000, 0, 35000},
                    {true, true, false, true},
                    {57, 57, 0, 100},
                    900,
                    {19700, 19700, 0, 34700},
                    71},
        // Battery 1 cannot carry its 300: emptied, it drops out of the percent; its part is
        // not laid on the others.
        DepleteCase{"TheWeakOneDropsOut",
                    {100, 20000, 0, 20000},
                    {true, true, false, true},
                    {1, 57, 0, 57},
                    900,
                    {0, 19700, 0, 19700},
                    56},
        DepleteCase{"AllDropOut",
                    {100, 200, 0, 0},
                    {true, true, false, false},
                    {1, 1, 0, 0},
                    900,
                    {0, 0, 0, 0},
                    0},
        DepleteCase{"NoneConnected",
                    {20000, 20000, 20000, 20000},
                    {false, false, false, false},
                    {57, 57, 57, 57},
                    900,
                    {20000, 20000, 20000, 20000},
                    0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LmPower, TheSecondFormDrainsNothingUnlessBothItsFlagsAreSet) {
    on(kLM3, 24);
    lm.gLM3(0).setValue(57);
    S.LMPanel1Load = 700;
    // Neither flag and each flag alone are tried. Nothing is drained, but the gauges are still
    // worked out: 20000 / 350 gives 57.
    for (auto [load, drain] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{0, -1}}) {
        sys.DepleteLoadOn = static_cast<int16_t>(load);
        sys.DepleteDrainOn = static_cast<int16_t>(drain);
        sys.lmBattDeplete();
        EXPECT_EQ(S.LMBatteryCharges[0], 20000) << load << drain;
        EXPECT_EQ(lm.gLM3(5).Value(), 57);
    }
}

TEST_F(LmPower, TheSecondFormsPercentStopsAtFullAndReadsNothingWhilePanel3LostPower) {
    S.LMBatteryCharges[0] = 36000; // 103 per cent
    on(kLM3, 24);
    lm.gLM3(0).setValue(100);
    sys.lmBattDeplete();
    // The stored percentage keeps the 103, from 36000 / 350 = 102.9, and only the two gauges are
    // held at 100.
    EXPECT_EQ(S.LMBatteryCharges[5], 103);
    EXPECT_EQ(lm.gLM3(5).Value(), 100);
    EXPECT_EQ(lm.gLM3(4).Value(), 100);

    // Lamp 6 of panel 2 affects only gauge 4, which reads nothing. Gauge 5 goes on showing the
    // percentage.
    S.LMPanel2Lights[6] = 2;
    sys.lmBattDeplete();
    EXPECT_EQ(lm.gLM3(5).Value(), 100);
    EXPECT_EQ(lm.gLM3(4).Value(), 0);

    S.ConsoleView = 3;
    S.LMBatteryCharges[0] = 0;
    sys.lmBattDeplete();
    EXPECT_EQ(S.LMBatteryCharges[5], 103) << "runs only with an LM panel in front";
}

TEST_F(LmPower, TheSystemsPageSaysNormOrWarnForEachState) {
    S.LMSystemStates = {-1, 0, -1, 0, 1, -1, -1, -1, 0, -1, 0};
    sys.lmSysData();
    for (int k = 0; k <= 9; ++k) {
        // Any value but 0 counts as normal, so the 1 in place 4 reads NORM just as -1 does. There
        // are eleven states, of which the page shows the first ten.
        const bool normal = S.LMSystemStates[static_cast<size_t>(k)] != 0;
        EXPECT_EQ(lm.LMD(k).Caption(), normal ? "NORM" : "WARN") << k;
        // Label 0 reads NORM and label 1 WARN here, so each label is compared with the one of the
        // opposite kind and must differ from it in colour.
        EXPECT_NE(lm.LMD(k).ForeColor(), lm.LMD(normal ? 1 : 0).ForeColor()) << k;
    }
    S.ConsoleView = 3;
    S.LMSystemStates[0] = 0;
    sys.lmSysData();
    EXPECT_EQ(lm.LMD(0).Caption(), "NORM") << "drawn only with an LM panel in front";
}

TEST_F(LmPower, TheComputerStatusPageSaysOnOrNoForEachFlag) {
    // The flags mix -1, 1 and 7 to show that any value other than 0 reads ON.
    S.LMCompStatFlags = {0, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    sys.LMCompStat();
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(lm.LMCS(k).Caption(),
                  S.LMCompStatFlags[static_cast<size_t>(k)] != 0 ? "ON" : "NO")
            << k;
    S.ConsoleView = 7;
    // The flag changes from 0 to -1, so a page drawn from the flight screen would turn this label
    // to ON.
    S.LMCompStatFlags[0] = -1;
    sys.LMCompStat();
    EXPECT_EQ(lm.LMCS(0).Caption(), "NO") << "drawn only with an LM panel in front";
}

} // namespace

// The crew-action gate: the switch check, the queue of switch requests, and the gate inside the
// master tick.
#include <gtest/gtest.h>

#include "tests/timeline/timeline_fixture.h"

namespace {

using timeline_test::TimelineFixture;

// One row is a switch address, the value put in its cell, and whether checkBut should end the wait
// for it.
struct CheckCase {
    const char* name;
    int16_t panel, index;
    int16_t cell; // set when the cell exists
    bool ends;
};

struct CheckBut : TimelineFixture, ::testing::WithParamInterface<CheckCase> {};

// The wait starts at 12 seconds with the clock stopped, so both outcomes are visible: ending it
// resets the flag and the seconds and restarts the clock, and anything else leaves all three
// alone.
TEST_P(CheckBut, EndsTheWaitOnlyOnASwitchThatIsOn) {
    const CheckCase& c = GetParam();
    // A panel without a bank is skipped here, but checkBut is still called with its number and has
    // to cope with it.
    if (const auto bank = switchBank(*prog, c.panel)) bank->cells.set(c.index, c.cell);
    S().AwaitingCrewAction = 1;
    S().AwaitSeconds = 12;
    S().ClockRunning = 0;
    prog->frmTime.checkBut(c.panel, c.index);
    EXPECT_EQ(S().AwaitingCrewAction, c.ends ? 0 : 1);
    EXPECT_EQ(S().AwaitSeconds, c.ends ? 0 : 12);
    EXPECT_EQ(S().ClockRunning, c.ends ? 1 : 0) << "the clock the tick stopped runs again";
}

// A cell holding 6 is on, 7 is used up and 0 is off. The rows with a bad address ask for 6 too, so
// their failure comes from the address, not the value. Panel 1 shows the edge: index 14 ends the
// wait, 15 does not.
INSTANTIATE_TEST_SUITE_P(Cells, CheckBut,
                         ::testing::Values(CheckCase{"On", 2, 23, 6, true},
                                           CheckCase{"UsedUp", 2, 23, 7, false},
                                           CheckCase{"Off", 3, 17, 0, false},
                                           CheckCase{"LMOn", 5, 10, 6, true},
                                           CheckCase{"LMUsedUp", 6, 36, 7, false},
                                           CheckCase{"SpareCellOn", 1, 14, 6, true},
                                           CheckCase{"PanelZero", 0, 3, 6, false},
                                           CheckCase{"PanelSeven", 7, 3, 6, false},
                                           CheckCase{"IndexPastTheArray", 1, 15, 6, false},
                                           CheckCase{"NegativeIndex", 2, -1, 6, false},
                                           CheckCase{"FarIndex", 6, 32000, 6, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The pair (3, 23) takes its panel from slot 1 and its button from slot 0, so matching either
// field alone would wrongly clear a slot. After (2, 23) the second request stays in slot 1 and
// does not move up.
TEST_F(TimelineFixture, TheQueueClearsOnlyTheMatchingSlot) {
    S().QueuedPanels = {2, 3, 0};
    S().QueuedButtons = {23, 4, 0};
    prog->timeline.miss_dQAbort(3, 23); // matches neither slot in both fields
    EXPECT_EQ(S().QueuedPanels, (std::array<int16_t, 3>{2, 3, 0}));
    EXPECT_EQ(S().QueuedButtons, (std::array<int16_t, 3>{23, 4, 0}));
    prog->timeline.miss_dQAbort(2, 23);
    EXPECT_EQ(S().QueuedPanels, (std::array<int16_t, 3>{0, 3, 0}));
    EXPECT_EQ(S().QueuedButtons, (std::array<int16_t, 3>{0, 4, 0}));
}

// Two requests fill the queue, although the arrays have three elements and the last stays 0. The
// third is not stored: it plays the warning and ends the mission.
TEST_F(TimelineFixture, AThirdRequestEndsTheMissionWithTheCrewAlive) {
    S().RunState = 1;
    prog->timeline.miss_Abort(2, 23);
    prog->timeline.miss_Abort(6, 13);
    EXPECT_EQ(S().QueuedPanels, (std::array<int16_t, 3>{2, 6, 0}));
    EXPECT_EQ(S().QueuedButtons, (std::array<int16_t, 3>{23, 13, 0}));
    EXPECT_EQ(S().RunState, 1);
    prog->timeline.miss_Abort(1, 9);
    EXPECT_EQ(plays(1, "noconfig.wav"), 1);
    EXPECT_EQ(S().ChannelPlays[1].FileName, "d:\\misscon\\noconfig.wav");
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 0);
    EXPECT_EQ(S().CrewLost, 0);
    EXPECT_EQ(S().QueuedPanels[0], 2) << "a full queue keeps its requests";
}

// The tick's gate, around the switch wait of a CSM panel.
struct TickGate : TimelineFixture {
    void SetUp() override {
        TimelineFixture::SetUp();
        S().RunState = 1;
        S().ConsoleView = 3;
        S().AwaitingCrewAction = 1;
        // Switch 17 on panel 3 stays off unless a test turns it on, so by default nothing ends the
        // wait but its deadline.
        S().AwaitPanel = 3;
        S().AwaitButton = 17;
    }
    void tick() { prog->frmTime.masterTimer_Timer(); }
};

// Twenty ticks bring the count from 0 to 20 with the mission still running, and the twenty-first
// ends it. Tests that start at 20 are therefore one tick from the deadline.
TEST_F(TickGate, AnyWaitCountsDownToItsDeadline) {
    S().AwaitSeconds = 0;
    for (int second = 0; second < 20; ++second) tick();
    EXPECT_EQ(S().ClockRunning, 0) << "stopped at five seconds";
    EXPECT_EQ(S().RunState, 1);
    tick();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 0);
    EXPECT_EQ(S().CrewLost, 0);
}

// Both endings fall due in the same tick. If the gate still ran after the oxygen ending, it would
// replace reason 99 and the lost crew with 0 and 0.
TEST_F(TickGate, AnEndEarlierInTheTickKeepsItsVerdict) {
    S().AwaitSeconds = 20;  // this tick's reminder would end the mission, crew alive
    S().CSMSupplies[6] = 1; // and the oxygen runs out first
    tick();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 99);
    EXPECT_EQ(S().CrewLost, -1);
    EXPECT_EQ(S().AwaitSeconds, 20) << "the gate stood still";
}

// Panel 0 has no switches, so no cell can satisfy the wait, yet the deadline applies as usual.
TEST_F(TickGate, AWaitForNoPanelTimesOutOnTheCSM) {
    S().AwaitPanel = 0;
    S().AwaitSeconds = 20;
    tick();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 0);
}

// The click makes the clicked switch the awaited one, as the next test shows through AwaitButton.
// The tick then finds switch 5 on, although 17 is still off.
TEST_F(TickGate, AnySwitchTurnedOnEndsTheWaitAtTheNextTick) {
    S().CSMMainPowerOn = -1;
    S().AwaitSeconds = 7;
    S().ClockRunning = 0;
    prog->frmLunar.imgCSM3bf_Click(5); // not the one named
    tick();
    EXPECT_EQ(S().AwaitingCrewAction, 0);
    EXPECT_EQ(S().ClockRunning, 1);
}

TEST_F(TickGate, APanelChangeRetargetsTheWaitToItself) {
    S().CSMMainPowerOn = -1;
    // Without the retarget this tick would find 17 on and end the wait, so a wait still open
    // proves that it now looks at 19.
    S().CSMPanel3Switches.set(17, 6); // the named switch is already on
    prog->frmLunar.imgCSM3bf_Click(19);
    tick();
    EXPECT_EQ(S().AwaitButton, 19);
    EXPECT_EQ(S().AwaitingCrewAction, 1) << "the momentary switch is never found on";
}

} // namespace

// The master tick, driven one tick at a time on a mission the run loop would have started.
#include <gtest/gtest.h>

#include <string>

#include "mission_fixture.h"

namespace {

using frame_test::MissionFixture;

// Calls the master timer's handler by hand, one call per tick, on a mission set up as running, and
// checks the clock, sounds, supplies and waits after it. Each test first writes the mission state
// that steers the tick, then ticks, then reads the same state back or counts plays on a mixer
// channel. The mission starts at clock -360 with the display at six minutes. ConsoleView matters
// throughout, because several parts of the tick depend on the panel in front.
struct Tick : ::testing::Test, MissionFixture {
    void SetUp() override { runningMission(); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) prog.frmTime.masterTimer_Timer();
    }
    // The digits are stored lowest first, so the hours are cells 6 and 5, the minutes 4 and 3, the
    // seconds 2 and 1. Cell 0 is not displayed.
    std::string display() const {
        const auto& d = S.ClockDigits;
        return std::to_string(d[6]) + std::to_string(d[5]) + ":" + std::to_string(d[4]) +
               std::to_string(d[3]) + ":" + std::to_string(d[2]) + std::to_string(d[1]);
    }
};

// The tick that finds RunState at 0 must disable the timer and return before it counts anything.
TEST_F(Tick, WithTheMissionOverOnlySwitchesItselfOff) {
    S.RunState = 0;
    prog.frmTime.masterTimer.setEnabled(true);
    tick();
    EXPECT_FALSE(prog.frmTime.masterTimer.Enabled());
    EXPECT_EQ(S.TickCount, 0);
    EXPECT_EQ(S.MissionClock, -360);
}

TEST_F(Tick, CountsTheDisplayDownToLiftoffAndUpAfterIt) {
    tick();
    EXPECT_EQ(S.MissionClock, -359);
    EXPECT_EQ(display(), "00:05:59");
    // With the first tick this makes 360, which brings the clock from -360 to exactly 0. From
    // there the display turns and counts up.
    tick(359);
    EXPECT_EQ(S.MissionClock, 0);
    EXPECT_EQ(display(), "00:00:00");
    EXPECT_EQ(S.StageTick, 5);
    tick();
    EXPECT_EQ(S.MissionClock, 1);
    EXPECT_EQ(display(), "00:00:01");
    EXPECT_EQ(S.StageTick, 1);
    tick(4);
    EXPECT_EQ(S.StageTick, 5) << "StageTick is 5 on the multiples of five";
}

TEST_F(Tick, DisplayCarriesIntoTheHours) {
    S.MissionClock = 100;
    // Stored lowest first, this reads 09:59:59, so one tick carries through every place. The
    // positive clock makes the display count up.
    S.ClockDigits = {0, 9, 5, 9, 5, 9, 0};
    tick();
    EXPECT_EQ(display(), "10:00:00");
}

// The two clocks part here: MissionClock and StageTick hold at 20 and 5 while the display moves
// from 20 to 21 seconds.
TEST_F(Tick, AMalfunctionStopsTheClockButNotTheDisplay) {
    S.MissionClock = 20;
    S.StageTick = 5;
    S.ClockDigits = {0, 0, 2, 0, 0, 0, 0};
    S.ProblemActive = -1;
    S.ProblemArmed = -1;
    S.ConsoleView = 7; // keeps the malfunction manager from clearing it
    tick();
    EXPECT_EQ(S.MissionClock, 20);
    EXPECT_EQ(S.StageTick, 5);
    EXPECT_EQ(display(), "00:00:21");
}

// Unlike a malfunction, the announcement holds the display as well. The tenth tick clears the flag
// and moves the clock within the same tick, giving -359.
TEST_F(Tick, AnAbortAnnouncementHoldsTheClockNineTicks) {
    S.AbortPending = -1;
    for (int i = 1; i <= 9; ++i) {
        tick();
        EXPECT_EQ(S.MissionClock, -360) << "tick " << i;
        EXPECT_EQ(S.AbortPending, -1);
    }
    EXPECT_EQ(display(), "00:06:00");
    tick();
    EXPECT_EQ(S.AbortPending, 0);
    EXPECT_EQ(S.MissionClock, -359);
    EXPECT_EQ(plays(1, "aborted.wav"), 10) << "the call starts afresh on each tick";
}

// The closed link silences the call but does not change the hold: after ten ticks the clock stands
// at -359, as it does with the link open.
TEST_F(Tick, TheAbortCallNeedsAnOpenLink) {
    S.AbortPending = -1;
    S.PrimeStationRequired = 3; // the primary dial is off its station, no BRAVO band
    tick(10);
    EXPECT_EQ(plays(1, "aborted.wav"), 0);
    EXPECT_EQ(S.MissionClock, -359);
}

// A loop number, its wave and how often it must start within 12 ticks.
struct AmbienceCase {
    int16_t loop;
    const char* file;
    int restartsIn12Ticks;
};

struct Ambience : Tick, ::testing::WithParamInterface<AmbienceCase> {};

TEST_P(Ambience, RestartsOnItsCount) {
    const AmbienceCase& c = GetParam();
    S.AmbienceLoop = c.loop;
    tick(12);
    EXPECT_EQ(plays(0, c.file), c.restartsIn12Ticks);
}

// A loop restarted every 4 ticks starts 12 / 4 = 3 times. Loops 0 and 999 play no ambience at all.
INSTANTIATE_TEST_SUITE_P(Loops, Ambience,
                         ::testing::Values(AmbienceCase{4, "landspy.wav", 3},
                                           AmbienceCase{1, "csm10sec.wav", 2},
                                           AmbienceCase{5, "2sateng.wav", 2},
                                           AmbienceCase{0, ".wav", 0},
                                           AmbienceCase{999, ".wav", 0}));

// One tick is enough when the flag is set, and that tick uses the flag up, so the restart happens
// once.
TEST_F(Tick, RestartAmbienceRestartsTheCabinLoopAtOnce) {
    S.AmbienceLoop = 1;
    S.RestartAmbience = -1;
    tick();
    EXPECT_EQ(plays(0, "csm10sec.wav"), 1);
    EXPECT_EQ(S.RestartAmbience, 0);
}

TEST_F(Tick, ALoopTakenOverPastItsCountIsStillRestarted) {
    S.AmbienceLoop = 2;
    tick(4); // the count stands at 4, one short of the engine loop's restart
    S.AmbienceLoop = 4;
    // The first of these ticks finds the count already past 4 and restarts at once; four ticks
    // later it restarts again, making 2 plays.
    tick(8);
    // Exact equality would leave the docking loop unrestarted for the rest of the run.
    EXPECT_EQ(plays(0, "landspy.wav"), 2);
}

TEST_F(Tick, TheLaunchEscapeAlarmSoundsAtTheFifthTickOfAnOpenCoverOnly) {
    S.AmbienceLoop = 999;
    S.LESCoverClosed = 0;
    S.LESJettisonDue = -1;
    // Four ticks must stay silent, so that the single play is known to come from the fifth.
    tick(4);
    EXPECT_EQ(plays(5, "lesAlarm.wav"), 0);
    tick();
    EXPECT_EQ(plays(5, "lesAlarm.wav"), 1);
}

// A supply cell with its level before and after one tick, and whether that tick ends the mission.
struct SupplyCase {
    const char* name;
    int cell;
    int16_t start;
    int16_t view;
    bool burning;
    int16_t after;
    bool ends;
};

struct Supplies : Tick, ::testing::WithParamInterface<SupplyCase> {};

TEST_P(Supplies, RunOutEndsTheMissionWith99) {
    const SupplyCase& c = GetParam();
    S.CSMSupplies[static_cast<size_t>(c.cell)] = c.start;
    S.ConsoleView = c.view;
    S.EngineBurning = c.burning ? -1 : 0;
    tick();
    EXPECT_EQ(S.CSMSupplies[static_cast<size_t>(c.cell)], c.after);
    EXPECT_EQ(S.RunState, c.ends ? 0 : 1);
    if (c.ends) {
        EXPECT_EQ(S.EndReason, 99);
        EXPECT_EQ(S.CrewLost, -1);
    }
}

// A burning engine takes 5 in a tick: hydrogen at 7 reaches 2, which ends the mission and sets the
// cell to 0, while 6 goes to 1 and the run continues. Oxygen ends it on the step from 1 to 0, but
// a cell that starts at 0 does not end it again. On the flight screen nothing is drawn from the
// oxygen.
INSTANTIATE_TEST_SUITE_P(
    Cells, Supplies,
    ::testing::Values(SupplyCase{"OxygenLast", 6, 1, 3, false, 0, true},
                      SupplyCase{"OxygenEmpty", 6, 0, 3, false, 0, false},
                      SupplyCase{"OxygenOnTheLM", 6, 1, 5, false, 0, true},
                      SupplyCase{"OxygenOnTheFlightScreen", 6, 1, 7, false, 1, false},
                      SupplyCase{"HydrogenToTwo", 7, 7, 3, true, 0, true},
                      SupplyCase{"HydrogenPastTwo", 7, 6, 3, true, 1, false},
                      SupplyCase{"OxidizerFull", 8, 9998, 3, true, 9998, false},
                      SupplyCase{"OxidizerAtTwoUnburnt", 8, 2, 3, false, 0, true}),
    [](const auto& p) { return std::string(p.param.name); });

// A wait at a given second, with the call it must bring and its effect on the clock and the
// mission.
struct ReminderCase {
    int16_t view;  // panel in front
    int16_t panel; // awaited switch's panel
    int16_t linkUp;
    int16_t seconds; // AwaitSeconds at the tick
    const char* call;
    bool stopsClock;
    bool ends;
};

struct Reminders : Tick, ::testing::WithParamInterface<ReminderCase> {};

TEST_P(Reminders, FollowTheWaitSecondBySecond) {
    const ReminderCase& c = GetParam();
    S.ConsoleView = c.view;
    S.AwaitingCrewAction = 1;
    S.AwaitPanel = c.panel;
    S.AwaitButton = 3; // off
    S.AwaitSeconds = c.seconds;
    S.MCLinkUp = c.linkUp;
    S.PrimeStationRequired = c.linkUp ? 0 : 3; // the tick's link check keeps MCLinkUp
    tick();
    EXPECT_EQ(plays(1, c.call), c.linkUp ? 1 : 0);
    EXPECT_EQ(S.ClockRunning, c.stopsClock ? 0 : 1);
    EXPECT_EQ(S.RunState, c.ends ? 0 : 1);
    if (c.ends) {
        EXPECT_EQ(S.EndReason, 0);
        EXPECT_EQ(S.CrewLost, 0);
    }
    // The count goes on even in the tick that ends the mission.
    EXPECT_EQ(S.AwaitSeconds, c.seconds + 1);
}

// The panel in front chooses the schedule. A CSM panel calls at 5, 10 and 15 seconds and aborts at
// 20; an LM panel calls from 5 to 25 and aborts at 30. So a wait of 20 seconds ends the mission in
// view 2 but not in view 6. A link that is down removes only the sound: the clock still stops at 5
// and the abort still comes.
INSTANTIATE_TEST_SUITE_P(Table, Reminders,
                         ::testing::Values(ReminderCase{3, 2, -1, 5, "doucopy1.wav", true, false},
                                           ReminderCase{3, 2, -1, 10, "doucopy1.wav", false, false},
                                           ReminderCase{1, 3, -1, 15, "doucopy2.wav", false, false},
                                           ReminderCase{2, 1, -1, 20, "EMGabort.wav", false, true},
                                           ReminderCase{2, 1, 0, 20, "EMGabort.wav", false, true},
                                           ReminderCase{3, 2, 0, 5, "doucopy1.wav", true, false},
                                           ReminderCase{4, 4, -1, 5, "doucopy3.wav", true, false},
                                           ReminderCase{5, 5, -1, 10, "doucopy4.wav", false, false},
                                           ReminderCase{6, 1, -1, 20, "doucopy4.wav", false, false},
                                           ReminderCase{4, 6, -1, 25, "doucopy4.wav", false, false},
                                           ReminderCase{5, 4, -1, 30, "lmAbort.wav", false, true},
                                           ReminderCase{6, 4, 0, 30, "lmAbort.wav", false, true}));

// The wait is frozen, not dropped, while a CSM panel is in front of an awaited LM switch. The
// reverse does count, as the reminder row with view 6 and panel 1 shows.
TEST_F(Tick, AnLMWaitDoesNotCountOnACSMPanel) {
    S.ConsoleView = 3;
    S.AwaitingCrewAction = 1;
    S.AwaitPanel = 5;
    S.AwaitSeconds = 5;
    tick();
    EXPECT_EQ(S.AwaitSeconds, 5);
    EXPECT_EQ(S.ClockRunning, 1);
}

// At 5 seconds a reminder would sound and stop the clock, so the switch has to be tested before
// the reminder is considered.
TEST_F(Tick, TheAwaitedSwitchOnEndsTheWaitBeforeAnyReminder) {
    S.ConsoleView = 3;
    S.AwaitingCrewAction = 1;
    S.AwaitPanel = 3;
    S.AwaitButton = 8; // on since the start
    S.AwaitSeconds = 5;
    S.MCLinkUp = -1;
    tick();
    EXPECT_EQ(S.AwaitingCrewAction, 0);
    EXPECT_EQ(S.AwaitSeconds, 0);
    EXPECT_EQ(S.ClockRunning, 1);
    EXPECT_EQ(plays(1, "doucopy1.wav"), 0);
}

TEST_F(Tick, TheFlightScreenKeepsTheClockButNotTheWait) {
    S.ConsoleView = 7;
    S.AwaitingCrewAction = 1;
    S.AwaitPanel = 1;
    // At 20 seconds a CSM panel would abort; the flight screen leaves the count alone, so the
    // mission runs on.
    S.AwaitSeconds = 20;
    tick();
    EXPECT_EQ(S.MissionClock, -359);
    EXPECT_EQ(S.AwaitSeconds, 20);
    EXPECT_EQ(S.RunState, 1);
}

TEST_F(Tick, BatteriesDischargeOnceATickDownToOne) {
    // The first three states go with supplies 9 to 11. State 1 discharges, taking 300 to 299, and
    // state 3 does not. The third battery is also in state 1 but is already at the floor of 1.
    S.CSMBatteryStates = {1, 3, 1, 0};
    S.CSMSupplies[9] = 300;
    S.CSMSupplies[10] = 300;
    S.CSMSupplies[11] = 1;
    tick();
    EXPECT_EQ(S.CSMSupplies[9], 299);
    EXPECT_EQ(S.CSMSupplies[10], 300);
    EXPECT_EQ(S.CSMSupplies[11], 1);
}

// An armed problem with none active must be disarmed by the tick, or it would stay armed.
TEST_F(Tick, AMalfunctionWindowThatStrikesNothingCloses) {
    S.ProblemArmed = -1;
    tick();
    EXPECT_EQ(S.ProblemArmed, 0);
    EXPECT_EQ(S.ProblemActive, 0);
}

TEST_F(Tick, CountersThatOnlyGrowStopAtTheirTop) {
    // One more increment here would overflow a signed integer, which is undefined behaviour, so
    // the counter must stay at its top.
    S.TickCount = INT32_MAX;
    S.AmbienceLoop = 999;
    tick(3);
    EXPECT_EQ(S.TickCount, INT32_MAX);
    EXPECT_EQ(S.RunState, 1);
}

TEST_F(Tick, TheAscentPicturesShowOnlyInTheirWindowWithTheSwitchOn) {
    prog.frmLander.load();
    prog.frmLander.Show();
    S.ConsoleView = 5;
    struct Case {
        int16_t clock;
        int16_t lm22;
        bool shown;
    };
    // After the tick's own step the clocks are 1899, 1900, 2065 and 2066, so the window is 1900 to
    // 2065 with both ends included. The last case is inside it at 1951 but has the switch at 0,
    // which hides the pictures.
    for (const Case& c : {Case{1898, 6, false}, Case{1899, 6, true}, Case{2064, 6, true},
                          Case{2065, 6, false}, Case{1950, 0, false}}) {
        S.MissionClock = c.clock; // the tick moves it on by one first
        S.LMPanel2Switches.set(2, c.lm22);
        tick();
        EXPECT_EQ(prog.frmLander.AscentPics.Visible(), c.shown) << "clock " << S.MissionClock;
    }
}

} // namespace

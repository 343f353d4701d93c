// The malfunction manager: the draw, the strike of each problem with its announcement, switches
// and lamps, the fix in time and the death when it comes too late.
#include <gtest/gtest.h>

#include "platform/system/random.h"
#include "systems/malfunction_table.h"
#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

// Drives the malfunction manager, sys.WhatProblem, one second at a time and checks what a problem
// does to switches, lamps, supplies and the crew. arm() opens a window, picks a seed that gives
// the wanted draw and runs one tick, in which the problem strikes or the window closes; later
// ticks run the strike towards a fix or a death. EachProblem puts the listed problems through
// strike, fix and death using their table rows, Starts tries the conditions for striking, and the
// remaining tests cover single effects. ProblemRollSkip carries over from strike to strike, so a
// test that arms twice must reckon with it.
struct Malfunctions : SystemsFixture {
    void SetUp() override {
        S.HdAudioPath = "C:\\hdaudio";
        S.RunState = 1;
        S.ConsoleView = 1;
        S.OnPad = 0;
    }
    // The generator's next draw of Int(17 Rnd) gives `d`.
    void nextDrawIs(int d) {
        for (uint32_t state = 0;; ++state) {
            plat::Random probe(state);
            if (static_cast<int>(17 * probe.Rnd()) == d) {
                h.platform().random.seed(state);
                return;
            }
        }
    }
    // A draw of 1 lets the problem strike, hence the default. The tick is part of arming, so on
    // return the strike has already succeeded or failed, and callers count their own ticks from
    // there.
    void arm(int16_t number, int draw = 1) {
        S.ProblemArmed = -1;
        S.ProblemNumber = number;
        nextDrawIs(draw);
        tick();
    }
    // The window stays open as long as a problem is active; once none is, whether it was fixed,
    // cancelled or never drawn, the window closes here.
    void tick() {
        sys.WhatProblem(S.ProblemActive);
        if (S.ProblemActive == 0) S.ProblemArmed = 0;
    }
    // Panels 1 to 3 are the CSM's and 4 to 6 the LM's; any other number would fall through to LM
    // panel 3. set() below must keep the same mapping, or tests would write one panel and read
    // another.
    int16_t cell(ProblemSwitch sw) {
        const int16_t p = sw.panel;
        SwitchCells& c = p == 1   ? S.CSMPanel1Switches
                         : p == 2 ? S.CSMPanel2Switches
                         : p == 3 ? S.CSMPanel3Switches
                         : p == 4 ? S.LMPanel1Switches
                         : p == 5 ? S.LMPanel2Switches
                                  : S.LMPanel3Switches;
        return c.get(sw.index);
    }
    void set(ProblemSwitch sw, int16_t v) {
        const int16_t p = sw.panel;
        SwitchCells& c = p == 1   ? S.CSMPanel1Switches
                         : p == 2 ? S.CSMPanel2Switches
                         : p == 3 ? S.CSMPanel3Switches
                         : p == 4 ? S.LMPanel1Switches
                         : p == 5 ? S.LMPanel2Switches
                                  : S.LMPanel3Switches;
        c.set(sw.index, v);
    }
    int16_t lamp(ProblemLamp l) {
        switch (l.panel) {
        case LampPanel::CSM2:
            return S.CSMPanel2Lights[l.index];
        case LampPanel::CSM3:
            return S.CSMPanel3Lights[l.index];
        case LampPanel::LM1:
            return S.LMPanel1Lights[l.index];
        case LampPanel::LM2:
            return S.LMPanel2Lights[l.index];
        }
        // Matches neither 0 nor 1, so a lamp on a panel not handled above fails its check.
        return -1;
    }
    // The last file given to channel 5, or empty if nothing was played. Names come back in lower
    // case, which is why tests expect "c:" although the path was set with "C:".
    std::string voice() const { return S.ChannelPlays[5].FileName; }
};

struct ProblemCase {
    int16_t number;
    int16_t view;
    int16_t engineBurning;
    int16_t allowance;
    int16_t endCode;
    const char* announcement; // "" for none
    int deathTick;            // calls after the strike, with no fix
};

struct EachProblem : Malfunctions, ::testing::WithParamInterface<ProblemCase> {
    // The row is used without a check for null, so a number may join the list below only if the
    // table has a row for it.
    const ProblemRow& row() { return *problemRow(GetParam().number); }
    void strike() {
        const ProblemCase& c = GetParam();
        S.ConsoleView = c.view;
        S.EngineBurning = c.engineBurning;
        // Turns on the switches the strike should turn off, since otherwise a zero afterwards
        // would prove nothing. View and engine are set first because the strike depends on them.
        for (ProblemSwitch sw : row().off) set(sw, 6);
        for (ProblemSwitch sw : row().fix) set(sw, 6);
        arm(c.number);
    }
};

TEST_P(EachProblem, StrikesAnnouncedWithItsSwitchesOffAndItsLampsLit) {
    const ProblemCase& c = GetParam();
    strike();
    ASSERT_EQ(S.ProblemActive, -1);
    EXPECT_EQ(S.ProblemArmed, -1);
    EXPECT_EQ(S.ProblemAllowance, c.allowance);
    EXPECT_EQ(voice(), std::string(c.announcement).empty()
                           ? std::string()
                           : "c:\\hdaudio\\" + std::string(c.announcement));
    for (ProblemSwitch sw : row().off) EXPECT_EQ(cell(sw), 0) << sw.panel << "/" << sw.index;
    for (ProblemLamp l : row().lamps) EXPECT_EQ(lamp(l), 1) << l.index;
}

TEST_P(EachProblem, TheRightSwitchesAndAReplyFixItAtTheNextTick) {
    const ProblemCase& c = GetParam();
    strike();
    // Most rows want their switches on, but a row marked fixedOff wants them off. The reply alone
    // isn't enough: with wrong switches it counts as a failed check.
    for (ProblemSwitch sw : row().fix) set(sw, row().fixedOff ? 0 : 6);
    S.ProblemReplied = -1;
    tick();
    if (c.number == 2) {
        EXPECT_EQ(S.ProblemActive, -1) << "no fix but the escape tower";
        return;
    }
    EXPECT_EQ(S.ProblemActive, 0);
    EXPECT_EQ(S.ProblemArmed, 0);
    EXPECT_EQ(S.ProblemNumber, 999);
    EXPECT_EQ(voice(), "c:\\hdaudio\\fixpb.wav");
    EXPECT_EQ(S.ProblemReplied, -1) << "a fix leaves the reply standing";
    for (ProblemLamp l : row().cleared) EXPECT_EQ(lamp(l), 0) << l.index;
}

TEST_P(EachProblem, WithoutAFixTheCrewDiesWithTheProblemsCode) {
    const ProblemCase& c = GetParam();
    strike();
    int calls = 0;
    // The limit of 100 only stops the loop if the crew survives; calls would then differ from
    // deathTick and fail the test.
    while (S.RunState == 1 && calls < 100) {
        tick();
        ++calls;
        // Problem 11 has no announcement, and taking 5 from the size of an empty name would wrap
        // round to a position far outside it.
        if (calls == 10 && c.number != 11) {
            std::string reminder = c.announcement;
            // Fifth from the end is the letter before ".wav", so "pbcsm12a.wav" becomes
            // "pbcsm12b.wav" whatever the length of the number.
            reminder.replace(reminder.size() - 5, 1, "b");
            EXPECT_EQ(voice(), "c:\\hdaudio\\" + reminder);
        }
        // With an allowance of 10 this is call 35, a few seconds before the death at call 40 or
        // 39.
        if (calls == c.allowance + 25 && c.number != 2) {
            EXPECT_EQ(voice(), "c:\\hdaudio\\nofixpb.wav");
        }
    }
    EXPECT_EQ(calls, c.deathTick);
    EXPECT_EQ(S.EndReason, c.endCode);
    EXPECT_EQ(S.CrewLost, -1);
}

// Death comes 30 calls after the allowance for numbers up to 9, and 29 for those from 11 on. The
// end codes run from 120 to 137 without a gap, though 8 and 10 are absent, so a code can't be
// worked out by adding 120 to the number.
INSTANTIATE_TEST_SUITE_P(Problems, EachProblem,
                         ::testing::Values(ProblemCase{0, 1, 0, 10, 120, "pbcsm0a.wav", 40},
                                           ProblemCase{1, 2, 0, 15, 121, "pbcsm1a.wav", 45},
                                           ProblemCase{2, 1, -1, 5, 122, "pbcsm2a.wav", 35},
                                           ProblemCase{3, 1, 0, 10, 123, "pbcsm3a.wav", 40},
                                           ProblemCase{4, 1, -1, 10, 124, "pbcsm4a.wav", 40},
                                           ProblemCase{5, 3, 0, 10, 125, "pbcsm5a.wav", 40},
                                           ProblemCase{6, 2, 0, 15, 126, "pbcsm6a.wav", 45},
                                           ProblemCase{7, 3, 0, 15, 127, "pbcsm7a.wav", 45},
                                           ProblemCase{9, 1, 0, 20, 128, "pbcsm9a.wav", 50},
                                           ProblemCase{11, 2, 0, 15, 129, "", 44},
                                           ProblemCase{12, 1, 0, 15, 130, "pbcsm12a.wav", 44},
                                           ProblemCase{13, 1, 0, 15, 131, "pbcsm13a.wav", 44},
                                           ProblemCase{14, 4, 0, 10, 132, "pblm14a.wav", 39},
                                           ProblemCase{15, 5, 0, 15, 133, "pblm15a.wav", 44},
                                           ProblemCase{16, 6, 0, 15, 134, "pblm16a.wav", 44},
                                           ProblemCase{17, 4, 0, 10, 135, "pblm17a.wav", 39},
                                           ProblemCase{18, 5, 0, 15, 136, "pblm18a.wav", 44},
                                           ProblemCase{19, 6, 0, 10, 137, "pblm19a.wav", 39}),
                         [](const auto& p) { return "Problem" + std::to_string(p.param.number); });

TEST_F(Malfunctions, ADrawOtherThanOneClosesTheWindow) {
    arm(5, 8);
    EXPECT_EQ(S.ProblemActive, 0);
    EXPECT_EQ(S.ProblemArmed, 0);
    EXPECT_EQ(S.ProblemNumber, 999);
    // A window lost on the draw isn't a strike, so it doesn't use up the turn that cancels the
    // next one.
    EXPECT_EQ(S.ProblemRollSkip, 0);
}

TEST_F(Malfunctions, EverySecondStrikeIsCancelledWhateverItsProblem) {
    S.ConsoleView = 2;
    arm(14); // the LM's problem with the CSM in front: cancelled, but it counts
    EXPECT_EQ(S.ProblemActive, 0);
    EXPECT_EQ(S.ProblemRollSkip, -1);
    EXPECT_EQ(voice(), "");
    // ProblemRollSkip is -1 from the first strike, so this one is cancelled and the flag returns
    // to 0, which lets the third through. Problem 5 itself is able to strike, as the last arm
    // shows.
    arm(5);
    EXPECT_EQ(S.ProblemActive, 0) << "the second strike";
    EXPECT_EQ(S.ProblemRollSkip, 0);
    arm(5);
    EXPECT_EQ(S.ProblemActive, -1) << "the third";
}

struct StartCase {
    int16_t number, onPad, les, burning;
    bool strikes;
};

struct Starts : Malfunctions, ::testing::WithParamInterface<StartCase> {};

// Problem 2 needs the tower still on and the pad left behind; 4 needs a burning engine and 12 an
// idle one. For problem 9 only -1 counts as on the pad, so 1 lets it strike. Numbers 8 and 10
// don't strike even here, yet still count.
TEST_P(Starts, AProblemWhoseConditionFailsClosesItsWindow) {
    const StartCase& c = GetParam();
    S.OnPad = c.onPad;
    S.LESJettisoned = c.les;
    S.EngineBurning = c.burning;
    arm(c.number);
    EXPECT_EQ(S.ProblemActive, c.strikes ? -1 : 0);
    EXPECT_EQ(S.ProblemRollSkip, -1) << "the strike counted either way";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Starts,
    ::testing::Values(StartCase{2, 0, 0, -1, true}, StartCase{2, 0, -1, -1, false},
                      StartCase{2, -1, 0, -1, false}, StartCase{4, 0, 0, 0, false},
                      StartCase{12, 0, 0, -1, false}, StartCase{13, -1, 0, 0, false},
                      StartCase{9, -1, 0, 0, false}, StartCase{9, 1, 0, 0, true},
                      StartCase{8, 0, 0, 0, false}, StartCase{10, 0, 0, 0, false}));

TEST_F(Malfunctions, AReplyOnTheNinthSecondIsCheckedAfterTheReminder) {
    arm(5);
    for (int i = 0; i < 9; ++i) tick();
    S.ProblemReplied = -1;
    // The tenth tick belongs to the reminder, so the reply waits. The eleventh checks it, finds
    // the switches still wrong and clears it, whereas a successful fix leaves it set.
    tick();
    EXPECT_EQ(voice(), "c:\\hdaudio\\pbcsm5b.wav");
    tick();
    EXPECT_EQ(voice(), "c:\\hdaudio\\nofixpb.wav");
    EXPECT_EQ(S.ProblemReplied, 0);
}

TEST_F(Malfunctions, AFailedCheckHastensTheLaterProblems) {
    arm(12);
    S.ProblemReplied = -1;
    tick();
    EXPECT_EQ(S.ProblemSeconds, 2) << "one tick and one second for the failed check";
}

TEST_F(Malfunctions, ProblemOneHalvesTheSecondStageDownwards) {
    S.StagePropellant[1] = -15;
    S.StagePropellantShown[1] = 7;
    arm(1);
    // Half of -15 is -7.5 and must become -8, while half of 7 is 3.5 and becomes 3. Plain integer
    // division would cut towards zero and give -7.
    EXPECT_EQ(S.StagePropellant[1], -8);
    EXPECT_EQ(S.StagePropellantShown[1], 3);
}

TEST_F(Malfunctions, ProblemSevenDischargesOnlyTheBatteriesSwitchedOn) {
    // Switch 32 belongs to the battery at index 2, so only that entry may change. The view is
    // still 1, so this problem doesn't depend on its own panel being in front.
    S.CSMPanel3Switches.set(32, 6);
    arm(7);
    EXPECT_EQ(S.CSMBatteryStates, (std::array<int16_t, 4>{0, 0, 1, 0}));
}

TEST_F(Malfunctions, ProblemZeroFailsThePumpAndWithTheCellsFeedingTheOxygen) {
    S.CSMSupplies[0] = S.CSMSupplies[1] = S.CSMSupplies[2] = 100;
    S.CSMSupplies[6] = 3600;
    arm(0);
    EXPECT_EQ(S.CSMSupplies[0], 1);
    EXPECT_EQ(S.CSMSuppliesShown[0], 9999);
    EXPECT_EQ(S.CSMSupplies[6], 3600);
    // Without this the second strike would be cancelled in its turn. ProblemActive is cleared too,
    // so that arm() starts a fresh problem and doesn't carry on the running one.
    S.ProblemRollSkip = 0;
    S.ProblemActive = 0;
    S.CSMPanel2Switches.set(6, 6);
    arm(0);
    EXPECT_EQ(S.CSMSupplies[0], 9999);
    EXPECT_EQ(S.CSMSupplies[6], 9999);
}

TEST_F(Malfunctions, ProblemSixSweepsThePanelsAndSavesWhatWasOn) {
    S.ConsoleView = 2;
    S.CSMMainPowerOn = -1;
    // Everything starts on, so whatever reads 0 later was turned off by the strike. The order is
    // the row's own switches first, then the saving, then the sweep: switch 37 on panel 2 goes off
    // in the sweep, while switch 7 is already off in the saved copy.
    for (int i = 0; i <= 13; ++i) S.CSMPanel1Switches.set(i, 6);
    for (int i = 0; i <= 39; ++i) S.CSMPanel2Switches.set(i, 6);
    for (int i = 0; i <= 32; ++i) S.CSMPanel3Switches.set(i, 6);
    arm(6);
    EXPECT_EQ(S.CSMMainPowerOn, 0);
    EXPECT_EQ(S.CSMPanel1Switches.get(0), 6);
    for (int i : {0, 38, 39}) EXPECT_EQ(S.CSMPanel2Switches.get(i), 6) << i;
    EXPECT_EQ(S.CSMPanel3Switches.get(0), 6);
    EXPECT_EQ(S.CSMPanel3Switches.get(3), 6);
    EXPECT_EQ(S.SavedCSMPanel3Switches.get(3), 6);
    for (int i : {16, 18, 20, 21, 25, 27, 28, 32}) {
        EXPECT_EQ(S.CSMPanel3Switches.get(i), 6) << i;
        EXPECT_EQ(S.SavedCSMPanel3Switches.get(i), 6) << i;
    }
    EXPECT_EQ(S.CSMPanel2Switches.get(37), 0);
    EXPECT_EQ(S.SavedCSMPanel2Switches.get(7), 0) << "saved after the row's switches went off";
    EXPECT_EQ(S.SavedCSMPanel3Switches.get(8), 0);
    EXPECT_EQ(S.SavedCSMPanel1Switches.get(5), 6);
}

TEST_F(Malfunctions, OnTheFlightScreenARunningProblemStandsStill) {
    arm(5);
    S.ConsoleView = 7;
    // Goes through the master timer because tick() calls the manager directly, whatever the view.
    // The view changes only after arm(), so the problem is already running when it is held.
    for (int i = 0; i < 5; ++i) prog.frmTime.masterTimer_Timer();
    EXPECT_EQ(S.ProblemSeconds, 0);
}

} // namespace

// LM panel 2: the landing radar and its modes, the tank valves with and without the override,
// the propulsion start-up, the computers, the gear lock, the cabin oxygen, the undocking, the
// gimbal motor's rate check and the hand-over to the flight screen.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/lm/lm_controls_fixture.h"

namespace {

// Drives the LM panel 2 click handler directly and checks the mission state, the sound last put on
// a channel and the controls of the loaded console. Most tests walk a table inside one fixture, so
// each row first puts back the cells, flags and channels that an earlier row may have changed. A
// press toggles an ordinary switch, while 20, 21 and 22 form a group in which the pressed one ends
// up on. Flags use -1 for true, and a switch that is on holds 6 in its cell.
constexpr int16_t kOn = 6;
// One colour for each strip picture, so that a single pixel tells which file was loaded. None of
// them is 0, the value stripColour gives when there is no picture.
constexpr plat::Pixel kHirez = 0xFF208020u, kLowrez = 0xFF802020u, kStrip = 0xFF202080u;

// Supplies what the panel 2 switches need before they respond: the panel's own feed, switches 17
// and 19 of panel 3, and LM main power. The clock starts at 1500, below the 1900 mark where the
// radar display begins to depend on which switch was pressed.
struct LmPanel2 : lm_test::LmControls {
    void SetUp() override {
        LmControls::SetUp();
        S().LMPanelsPowered[2] = -1;
        S().LMPanel3Switches.set(17, kOn);
        S().LMPanel3Switches.set(19, kOn);
        S().LMMainPowerOn = -1;
        S().OnPad = 0;
        S().MissionClock = 1500;
        showPanel(2);
    }
    void press(int index) { lm().imgLM2bf_Click(static_cast<int16_t>(index)); }
    // Presses run in the order given, each acting on what the one before left, so a pair such as
    // {6, 6} turns a lit switch off and on again.
    void press(std::initializer_list<int> indices) {
        for (int i : indices) press(i);
    }
    int16_t cell(int index) { return S().LMPanel2Switches.get(index); }
    // Writes the cells only. Pictures and flags that a real press would change, such as LMRadarOn
    // or TankOverrideOn, keep their values, so a test that depends on them sets them itself.
    void setCells(std::initializer_list<int> on) {
        for (int i = 0; i <= 22; ++i) S().LMPanel2Switches.set(i, 0);
        for (int i : on) S().LMPanel2Switches.set(i, kOn);
    }
    // The strips must be on the drive before a mode is pressed, since the press is what loads
    // them.
    void writeStrips() {
        csm_test::writeBmp(driveD, "D:\\panels\\radarlm\\hirez.bmp", 154, 40, kHirez);
        csm_test::writeBmp(driveD, "D:\\panels\\radarlm\\lowrez.bmp", 154, 40, kLowrez);
        csm_test::writeBmp(driveD, "D:\\panels\\radarlm\\lunastrp.bmp", 154, 40, kStrip);
    }
    plat::Pixel stripColour() {
        const plat::Picture p = lm().lunastrip.Picture();
        return p ? p->get(1, 1) : 0u;
    }
};

// ---- The landing radar ----

TEST_F(LmPanel2, TheRadarSwitchFollowsItsClockAndAvailability) {
    // The three results are independent. At 1905 the hum starts but the radar stays off and the
    // display goes out; without availability the display still shows, but there is neither radar
    // nor hum; with no mode on, the radar and the hum start without a display.
    const struct {
        int16_t clock, available;
        bool modeOn;
        int16_t radarOn;
        bool shown, hum;
    } cases[] = {
        {1900, -1, true, -1, true, true},
        {1905, -1, true, 0, false, true},
        {1900, 0, true, 0, true, false},
        {1500, -1, false, -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock << " available " << c.available);
        setCells(c.modeOn ? std::initializer_list<int>{20} : std::initializer_list<int>{});
        S().MissionClock = c.clock;
        S().LMRadarAvailable = c.available;
        S().LMRadarOn = 0;
        S().ChannelPlays[7] = {};
        // The display starts in the state opposite to the expected one in the first three rows, so
        // the press itself has to change it: up at 1905, where it must go out, and down at 1900,
        // where it must appear.
        lm().raddisplay.setVisible(c.clock > 1900);
        press(2);
        EXPECT_EQ(cell(2), kOn);
        EXPECT_EQ(S().LMRadarOn, c.radarOn);
        EXPECT_EQ(lm().raddisplay.Visible(), c.shown);
        EXPECT_EQ(S().ChannelPlays[7].FileName == "c:\\hdaudio\\55sfx27.wav", c.hum);
        if (c.hum) {
            EXPECT_NE(S().ChannelPlays[7].Loops, 0);
        }
    }
}

TEST_F(LmPanel2, TheRadarSwitchOffPutsTheDisplayOutAndLeavesItsHum) {
    press({2, 20});
    ASSERT_TRUE(lm().raddisplay.Visible());
    press(2);
    EXPECT_EQ(S().LMRadarOn, 0);
    EXPECT_FALSE(lm().raddisplay.Visible());
    EXPECT_EQ(S().ChannelPlays[7].FileName, "c:\\hdaudio\\55sfx27.wav");
}

TEST_F(LmPanel2, EachModeWithTheRadarOnShowsItsPictureWithItsSoundAndPace) {
    writeStrips();
    const struct {
        int index;
        const char* sound;
        bool loops;
        plat::Pixel picture;
        int interval;
    } cases[] = {
        {20, "c:\\hdaudio\\55sfx27.wav", true, kHirez, 100},
        {21, "c:\\hdaudio\\55sfx27.wav", true, kLowrez, 100},
        {22, "c:\\hdaudio\\electron.wav", false, kStrip, 1000},
    };
    // The radar goes on with no mode chosen. The modes are then pressed in turn without clearing
    // the cells, so each press also has to put out the mode before it.
    press(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        press(c.index);
        for (int m : {20, 21, 22}) EXPECT_EQ(cell(m), m == c.index ? kOn : 0) << m;
        EXPECT_EQ(heard(3), c.sound);
        EXPECT_EQ(S().ChannelPlays[3].Loops != 0, c.loops);
        EXPECT_EQ(stripColour(), c.picture);
        EXPECT_EQ(lm().timer1.Interval(), c.interval);
        EXPECT_TRUE(lm().raddisplay.Visible());
    }
    // At 1900 itself a mode hides the display that the radar switch would still show.
    S().MissionClock = 1900;
    press(21);
    EXPECT_FALSE(lm().raddisplay.Visible());
}

TEST_F(LmPanel2, AModeWithoutTheRadarOnlyTakesItsPlaceInTheGroup) {
    writeStrips();
    // Each row breaks one condition for the mode's picture and sound. The last row concerns switch
    // 22 once SurfacePhaseReached is -1, although the radar is on and available.
    const struct {
        const char* name;
        int16_t available, radarOn, onPad, surface;
        int index;
    } cases[] = {
        {"radar off", -1, 0, 0, 0, 20},
        {"radar not available", 0, -1, 0, 0, 21},
        {"on the pad", -1, -1, -1, 0, 22},
        {"strip after the landing result", -1, -1, 0, -1, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three modes start on, so the press must clear the other two and leave its own on
        // instead of toggling it off.
        setCells({20, 21, 22});
        S().LMRadarAvailable = c.available;
        S().LMRadarOn = c.radarOn;
        S().OnPad = c.onPad;
        S().SurfacePhaseReached = c.surface;
        S().ChannelPlays[3] = {};
        lm().lunastrip.setPicture(nullptr);
        // An interval of 55 is neither the 100 of modes 20 and 21 nor the 1000 of 22, so any
        // change by the press would show.
        lm().timer1.setInterval(55);
        press(c.index);
        for (int m : {20, 21, 22}) EXPECT_EQ(cell(m), m == c.index ? kOn : 0) << m;
        EXPECT_EQ(heard(3), "");
        EXPECT_EQ(stripColour(), 0u);
        EXPECT_EQ(lm().timer1.Interval(), 55);
        EXPECT_EQ(lm().raddisplay.Visible(), c.radarOn == -1) << "shown again with the radar on";
    }
}

TEST_F(LmPanel2, ModesPressedInAnyOrderLeaveTheLastOneOn) {
    writeStrips();
    // The orders include a mode pressed twice running, which must stay on, and radar switch
    // presses in between. In the last order switch 2 goes on, off and on again, and only the mode
    // cells are compared.
    const std::vector<std::vector<int>> orders{
        {20, 21, 22}, {22, 20, 21}, {21, 21, 20}, {22, 22}, {2, 20, 2, 21, 22, 2, 20}};
    for (const auto& order : orders) {
        setCells({});
        S().LMRadarOn = 0;
        for (int i : order) press(i);
        const int last = order.back();
        for (int m : {20, 21, 22}) EXPECT_EQ(cell(m), m == last ? kOn : 0) << m;
        EXPECT_EQ(S().RunState, 1);
    }
}

// ---- The valves and the propulsion start-up ----

struct ValveCase {
    const char* name;
    std::vector<int> on; // switches on before
    int16_t override_;   // TankOverrideOn
    // Starting values of LMEngineSequence, MissionPhase and LMLanded. The same switch-off can be
    // harmless or end the mission depending on them.
    int16_t sequence, phase, landed;
    int press;
    int16_t sequenceAfter;
    // Levels in the order descent, ascent, RCS. Opening gives 2500, 750 and 800 respectively.
    // Closing the descent valve by override or switching the RCS off gives 0, but closing the
    // ascent valve by override leaves 1000, as does closing a valve because the other one opened.
    std::array<int16_t, 3> tanks; // after; from 1000 each
    // Switch 1 going off can give 66, switch 7 gives 68, switch 10 gives 69 and switch 13 gives
    // 70.
    int16_t endReason;            // 0: none
    // Only the switches listed here are checked; one that is left out of both lists may hold
    // either value.
    std::vector<int> onAfter, offAfter;
};

struct LmValves : LmPanel2, ::testing::WithParamInterface<ValveCase> {};

// Steps 3 to 5 depend on the switches together. With 13 open, pressing 7 moves step 3 to 4, and
// pump switch 1 moves 4 to 5. Closing 7 by override drops 4 to 3, unless 13 is still open, in
// which case the step stays 4.
TEST_P(LmValves, PressedValvesFillEmptyAndStepTheStartUp) {
    const ValveCase& c = GetParam();
    setCells({});
    for (int i : c.on) S().LMPanel2Switches.set(i, kOn);
    // The flag is set directly, without pressing switch 4, so that the press under test is the
    // first to use it.
    lm().TankOverrideOn = c.override_;
    S().LMEngineSequence = c.sequence;
    S().MissionPhase = c.phase;
    S().LMLanded = c.landed;
    S().LMTankLevels = {1000, 1000, 1000, 0};
    S().EndReason = 0;
    S().RunState = 1;
    press(c.press);
    EXPECT_EQ(S().LMEngineSequence, c.sequenceAfter);
    EXPECT_EQ(S().LMTankLevels[0], c.tanks[0]);
    EXPECT_EQ(S().LMTankLevels[1], c.tanks[1]);
    EXPECT_EQ(S().LMTankLevels[2], c.tanks[2]);
    EXPECT_EQ(S().EndReason, c.endReason);
    EXPECT_EQ(S().RunState, c.endReason == 0 ? 1 : 0);
    if (c.endReason != 0) {
        EXPECT_EQ(S().CrewLost, -1);
    }
    for (int i : c.onAfter) EXPECT_EQ(cell(i), kOn) << i;
    for (int i : c.offAfter) EXPECT_EQ(cell(i), 0) << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Presses, LmValves,
    ::testing::Values(
        // name                                      on before  ovr seq ph landed press seq  tanks after       end  on     off
        ValveCase{"OpenDescentValveOpensAgainAndFills", {7},       0, 3, 0, 0,   7,  3, {2500, 1000, 1000}, 0, {7},     {}},
        ValveCase{"DescentOpensAndClosesTheAscent",     {10},      0, 3, 0, 0,   7,  3, {2500, 1000, 1000}, 0, {7},     {10}},
        ValveCase{"AscentOpensAndClosesTheDescent",     {7},       0, 4, 0, 0,   10, 4, {1000, 750, 1000},  0, {10},    {7}},
        ValveCase{"DescentWithRCSOpenIsStepFour",       {13},      0, 3, 0, 0,   7,  4, {2500, 1000, 1000}, 0, {7, 13}, {}},
        ValveCase{"RCSWithDescentOpenIsStepFour",       {7},       0, 3, 0, 0,   13, 4, {1000, 1000, 800},  0, {7, 13}, {}},
        ValveCase{"OverrideClosesTheDescentAtStepFour", {7, 4},   -1, 4, 0, 0,   7,  3, {0, 1000, 1000},    0, {},      {7, 4}},
        ValveCase{"OverrideClosingWithRCSOpenKeepsStep",{7, 4, 13},-1, 4, 0, 0,  7,  4, {0, 1000, 1000},    0, {13},    {7, 4}},
        ValveCase{"OverrideClosingAtStepFiveEnds",      {7, 4},   -1, 5, 0, 0,   7,  3, {0, 1000, 1000},   68, {},      {7}},
        ValveCase{"OverrideClosingInTheApproachEnds",   {7, 4},   -1, 4, 6, 0,   7,  3, {0, 1000, 1000},   68, {},      {7}},
        ValveCase{"OverrideClosingTheAscentLandedEnds", {10, 4},  -1, 4, 7, -1,  10, 4, {1000, 1000, 1000},69, {},      {10}},
        ValveCase{"OverrideClosingTheAscentInFlight",   {10, 4},  -1, 4, 0, 0,   10, 4, {1000, 1000, 1000}, 0, {},      {10}},
        ValveCase{"OverrideOpeningClosesTheOtherUnchecked", {7, 4}, -1, 5, 6, 0, 10, 5, {1000, 750, 1000},  0, {10},    {7, 4}},
        ValveCase{"RCSClosedLandedAtStepThree",         {13},      0, 3, 7, -1,  13, 3, {1000, 1000, 0},    0, {},      {13}},
        ValveCase{"RCSClosedInFlightEndsWhateverStep",  {13},      0, 3, 0, 0,   13, 3, {1000, 1000, 0},   70, {},      {13}},
        ValveCase{"RCSClosedLandedAtStepFiveEnds",      {13, 7},   0, 5, 7, -1,  13, 5, {1000, 1000, 0},   70, {7},     {13}},
        ValveCase{"PumpOnIsStepFive",                   {},        0, 4, 0, 0,   1,  5, {1000, 1000, 1000}, 0, {1},     {}},
        ValveCase{"PumpOffAtStepFive",                  {1},       0, 5, 0, 0,   1,  4, {1000, 1000, 1000}, 0, {},      {1}},
        ValveCase{"PumpOffInTheApproachEndsAtStepFive", {1},       0, 5, 6, 0,   1,  4, {1000, 1000, 1000},66, {},      {1}},
        ValveCase{"PumpOffLandedEnds",                  {1},       0, 5, 7, -1,  1,  4, {1000, 1000, 1000},66, {},      {1}},
        ValveCase{"PumpOffBeforeStepFiveEnds",          {1},       0, 4, 0, 0,   1,  4, {1000, 1000, 1000},66, {},      {1}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST_F(LmPanel2, TheOverrideIsUsedUpByTheNextValvePressEvenARefusedOne) {
    press(4);
    EXPECT_EQ(lm().TankOverrideOn, -1);
    EXPECT_EQ(heard(3), "c:\\hdaudio\\abcbus.wav");
    // With main power off the press on 10 does nothing to its own cell, yet it still clears switch
    // 4 and the flag. The override therefore cannot wait for a later press that succeeds.
    S().LMMainPowerOn = 0;
    press(10); // refused: main power is off
    EXPECT_EQ(cell(10), 0);
    EXPECT_EQ(cell(4), 0);
    EXPECT_EQ(lm().TankOverrideOn, 0);
    // Its own switch-off clears it too.
    S().LMMainPowerOn = -1;
    press({4, 4});
    EXPECT_EQ(lm().TankOverrideOn, 0);
}

TEST_F(LmPanel2, TheStartUpRunsFlowsValvesPumpAndBackDown) {
    // The steps share one state. 7 opens the descent valve and 13 the RCS, giving 4; the pump goes
    // on for 5 and off for 4. Switch 4 then arms the override so that 7 closes, and the step holds
    // at 4 because 13 is open. The last press sets LMLanded to -1, since closing the RCS in flight
    // would end the mission, and the step returns to 3.
    S().LMEngineSequence = 3; // the flows of panel 3
    const struct {
        int press;
        int16_t landed;
        int16_t sequence;
    } steps[] = {{7, 0, 3}, {13, 0, 4}, {1, 0, 5}, {1, 0, 4}, {4, 0, 4}, {7, 0, 4}, {13, -1, 3}};
    for (const auto& s : steps) {
        S().LMLanded = s.landed;
        press(s.press);
        EXPECT_EQ(S().LMEngineSequence, s.sequence) << "switch " << s.press;
        EXPECT_EQ(S().RunState, 1) << "switch " << s.press;
    }
}

// ---- The other switches ----

TEST_F(LmPanel2, WrongSwitchOffsEndTheMissionUnlessLanded) {
    // Switches 3 and 15 end the mission only in flight, while 16 ends it with reason 3 landed or
    // not. The last four rows are switches that may go off in flight at no cost.
    const struct {
        int index;
        int16_t landed;
        int16_t endReason; // 0: none
    } cases[] = {
        {3, 0, 67},  {3, -1, 0}, {15, 0, 71}, {15, -1, 0}, {16, 0, 3},
        {16, -1, 3}, {0, 0, 0},  {11, 0, 0},  {6, 0, 0},   {12, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.index << " landed " << c.landed);
        setCells({c.index});
        S().LMLanded = c.landed;
        S().RunState = 1;
        S().EndReason = 0;
        // Cleared for each row, because an ending in one row would otherwise leave -1 behind for a
        // harmless one.
        S().CrewLost = 0;
        press(c.index);
        EXPECT_EQ(cell(c.index), 0);
        EXPECT_EQ(S().EndReason, c.endReason);
        EXPECT_EQ(S().CrewLost, c.endReason == 0 ? 0 : -1);
    }
}

TEST_F(LmPanel2, TurnedOnSwitchesPlayTheirVoiceAndSound) {
    const struct {
        int index;
        const char* voice; // channel 4, "" none
        const char* sound; // channel 3
    } cases[] = {
        {0, "", "9servo1.wav"},
        {3, "", "imuon.wav"},
        {5, "", "compon.wav"},
        {8, "", "compon.wav"},
        {11, "29mesg8.wav", "2elect.wav"},
        {15, "", "electron.wav"},
        {16, "warngear.wav", "imuon.wav"},
        {18, "", "elect7.wav"},
        {19, "", "89sfx51.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // All cells are cleared so that every press is a switch-on, and channels 3 and 4 are
        // emptied so that a missing voice reads as an empty string instead of the previous row's
        // file.
        setCells({});
        S().ChannelPlays[3] = {};
        S().ChannelPlays[4] = {};
        press(c.index);
        EXPECT_EQ(cell(c.index), kOn);
        EXPECT_EQ(heard(3), std::string("c:\\hdaudio\\") + c.sound);
        EXPECT_EQ(heard(4), *c.voice ? std::string("c:\\hdaudio\\") + c.voice : "");
    }
}

TEST_F(LmPanel2, TheImuShowsTheRateAndFlightReadouts) {
    press(3);
    for (auto* readout : {&lm().imgLM1pr, &lm().imgLM1rr, &lm().imgLM1yr, &lm().imgLM1td})
        for (int k = 0; k <= 3; ++k) EXPECT_TRUE((*readout)(k).Visible()) << k;
    for (auto* readout : {&lm().imgLM1vel, &lm().imgLM1alt})
        for (int k = 0; k <= 5; ++k) EXPECT_TRUE((*readout)(k).Visible()) << k;
}

TEST_F(LmPanel2, AComputerGoingOffWarnsAndLightsItsCautionsTheBackupAlsoOnTheMoon) {
    const struct {
        int index;
        int16_t landed;
        bool lamps;
    } cases[] = {{5, 0, true}, {5, -1, false}, {8, 0, true}, {8, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.index << " landed " << c.landed);
        setCells({c.index});
        S().LMLanded = c.landed;
        S().LMSystemStates[8] = -1;
        // The lamps start dark, so the ones found lit come from this press. Both switches clear
        // system state 8 in all four rows; only switch 5 with LMLanded at -1 leaves lamps 1, 2, 4
        // and 5 dark.
        S().LMPanel1Lights.fill(0);
        press(c.index);
        EXPECT_EQ(S().LMSystemStates[8], 0);
        for (size_t lamp = 0; lamp <= 7; ++lamp) {
            const bool lit = c.lamps && (lamp == 1 || lamp == 2 || lamp == 4 || lamp == 5);
            EXPECT_EQ(S().LMPanel1Lights[lamp], lit ? 1 : 0) << lamp;
        }
        EXPECT_EQ(S().RunState, 1);
    }
}

TEST_F(LmPanel2, TheCabinOxygenSwitchFailsOrRestoresTheSupply) {
    setCells({19});
    press(19);
    EXPECT_EQ(S().LMOxygenProblem, -1);
    // The switch went off above, so this press turns it on again. That alone restores nothing
    // while switch 25 of panel 3 is off.
    S().LMOxygenRestored = 0;
    press(19);
    EXPECT_EQ(S().LMOxygenRestored, 0) << "the cabin supply on panel 3 is off";
    S().LMPanel3Switches.set(25, kOn);
    // Switch 19 is on at this point, so it takes an off and an on to try the restore again, now
    // with switch 25 on.
    press({19, 19});
    EXPECT_EQ(S().LMOxygenRestored, -1);
}

TEST_F(LmPanel2, UndockingWorksOnlyWhileDocked) {
    S().CSMLMDocked = -1;
    press(12);
    EXPECT_EQ(S().CSMLMDocked, 0);
    EXPECT_EQ(heard(4), "c:\\hdaudio\\29mesg15.wav");
    EXPECT_EQ(heard(3), "c:\\hdaudio\\dock.wav");
    // Channel 3 is emptied so that the dock sound of the first press cannot be mistaken for a new
    // one. The pair turns 12 off and on, and the second switch-on finds CSMLMDocked at 0.
    S().ChannelPlays[3] = {};
    press({12, 12});
    EXPECT_EQ(heard(3), "");
}

TEST_F(LmPanel2, TheGimbalMotorShowsTheTypedRatesAndChecksThem) {
    // The typed entries equal the assigned pair, so both verdicts read GO. The captions come out
    // in the reverse order of the entries: caption 0 shows the Y entry 1.10 and caption 2 the X
    // entry 0.15.
    S().AssignedGimbalSet = 1; // "0.15" / "1.10"
    S().GimbalBurnIndex = 4;
    S().GimbalEntryX = "0.15";
    S().GimbalEntryY = "1.10";
    press(6);
    EXPECT_EQ(lm().Grates(0).Caption(), "1.10");
    EXPECT_EQ(lm().Grates(1).Caption(), "GO");
    EXPECT_EQ(lm().Grates(2).Caption(), "0.15");
    EXPECT_EQ(lm().Grates(3).Caption(), "GO");
    EXPECT_EQ(S().GimbalRatesOK, -1);
    EXPECT_EQ(S().EnteredGimbalSet, 1);
    EXPECT_EQ(heard(3), "c:\\hdaudio\\119sfx81.wav");
    EXPECT_EQ(heard(4), "c:\\hdaudio\\wangimb.wav");
    EXPECT_EQ(S().RunState, 1);

    // 0.51 no longer matches the assigned 0.15. The first of the two presses turns the motor off,
    // and the second turns it on and repeats the check, which ends the mission with reason 200.
    S().GimbalEntryX = "0.51";
    press({6, 6});
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 200);
}

// ---- The hand-over ----

TEST_F(LmPanel2, SwitchNineHandsOverToTheDockingOrTheLandingApproach) {
    // Docked or on the pad, the press changes only its cell. Otherwise a pending docking comes
    // before a pending landing: it is cleared and a transfer is requested, while the landing stays
    // pending. A landing alone goes through within the press, leaving phase 6, view 7 and no open
    // request.
    const struct {
        const char* name;
        int16_t docked, onPad, docking, landing;
        int16_t requested, phase, dockingAfter, landingAfter, view;
        bool standBy;
    } cases[] = {
        {"docked", -1, 0, -1, -1, 0, 5, -1, -1, 5, false},
        {"on the pad", 0, -1, -1, 0, 0, 5, -1, 0, 5, false},
        {"docking next tick", 0, 0, -1, 0, -1, 5, 0, 0, 5, true},
        {"docking before landing", 0, 0, -1, -1, -1, 5, 0, -1, 5, true},
        {"landing at once", 0, 0, 0, -1, 0, 6, 0, 0, 7, true},
        {"neither", 0, 0, 0, 0, 0, 5, 0, 0, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that hands over at once can leave the LM console unloaded. Transferring from
        // console 3 to console 2 loads it again, so that the next row has its switches and panel.
        if (!lm().isLoaded()) {
            S().CurrentConsole = 3;
            S().NextConsole = 2;
            frmTime().Transfer();
        }
        showPanel(2);
        setCells({});
        S().MissionPhase = 5;
        S().CSMLMDocked = c.docked;
        S().OnPad = c.onPad;
        S().DockingPending = c.docking;
        S().LandingPending = c.landing;
        S().TransferRequested = 0;
        // The text is emptied so that a stand-by caption found afterwards must come from this
        // row's press.
        prog->BackDrop.BackText.setVisible(false);
        prog->BackDrop.BackText.setCaption("");
        press(9);
        EXPECT_EQ(cell(9), kOn);
        EXPECT_EQ(S().TransferRequested, c.requested);
        EXPECT_EQ(S().MissionPhase, c.phase);
        EXPECT_EQ(S().DockingPending, c.dockingAfter);
        EXPECT_EQ(S().LandingPending, c.landingAfter);
        EXPECT_EQ(S().ConsoleView, c.view);
        if (c.standBy) {
            EXPECT_EQ(prog->BackDrop.BackText.Caption(), "Please Stand by...");
        }
        // The route from console 2 to 3 is compared only while the request is still waiting to be
        // carried out.
        if (c.requested != 0) {
            EXPECT_EQ(S().CurrentConsole, 2);
            EXPECT_EQ(S().NextConsole, 3);
        }
    }
}

} // namespace

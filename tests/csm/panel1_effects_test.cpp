// CSM panel 1: the staging order, the velocity display's selectors and what turning each engine
// switch on or off does or costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/csm/radio_console_fixture.h"
#include "tests/support/played_clips.h"

namespace {

// Presses the switches of panel 1 through their click handler and checks what the mission state,
// the clips and the sounds make of it. A press toggles: a switch at 0 goes to 6, lit, and one at 6
// goes back to 0, while a stage that separates leaves its switch at 7. What a press costs depends
// on shared state set beforehand, mainly the pad flag, the phase, the jettison windows and the
// internal power switch on panel 2. An ending sets RunState to 0, so a test that goes on after one
// puts it back to 1 first.
struct Panel1 : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        player = driveD.file("avi/clipshow.exe", "");
        h.backend().processes().addProgram(player, csm_test::kSecond / 10);
        for (const char* clip : {"death/shot10", "death/shot11", "death/shot12", "success/shot41",
                                 "success/shot42", "success/shot43"})
            driveD.file(std::string("avi/") + clip + ".avi", "");
        S().CSMMainPowerOn = -1;
        // Turning several of these switches off without internal power ends the mission, so it is
        // on by default and the power cases clear it themselves.
        S().CSMPanel2Switches.set(6, 6); // INT POWER
        S().OnPad = 0;
        S().MissionPhase = 0;
        S().RunState = 1;
        show(1);
    }
    void show(int16_t panel) {
        S().ConsoleView = panel;
        csm().showPanel(panel);
    }
    void press(int16_t i) { csm().imgCSM1bf_Click(i); }
    std::vector<std::string> clips() { return testing_support::playedClips(h, driveD.path()); }
    // Leaves exactly one of the four windows open, chosen by pointer to member. A test that needs
    // two open sets the second one after this call, since the call closes the others.
    void openWindow(int16_t MissionState::*window) {
        S().S1CJettWindowOpen = S().S2JettWindowOpen = S().S4BJettWindowOpen = 0;
        S().LESJettWindowOpen = 0;
        S().*window = -1;
    }
    std::string player;
};

// ---- The staging order ----

TEST_F(Panel1, TheThreeStagesGoInTheirWindowsInOrder) {
    const struct {
        int16_t sw;
        int16_t MissionState::*window;
        const char* clip;
        // The count expected after the press. It stays at 2 for the third row because the S-4B is
        // recorded in S4BJettisoned instead.
        int16_t jettisoned;
    } stages[] = {
        {1, &MissionState::S1CJettWindowOpen, "success\\shot41.avi", 1},
        {3, &MissionState::S2JettWindowOpen, "success\\shot42.avi", 2},
        {5, &MissionState::S4BJettWindowOpen, "success\\shot43.avi", 2},
    };
    // The passes form one flight with no reset between them: the S-2 separates because the S-1C
    // pass left the count at 1, so the rows cannot be reordered.
    for (const auto& st : stages) {
        openWindow(st.window);
        press(st.sw);
        EXPECT_EQ(S().RunState, 1) << st.sw;
        // Clips pile up over the passes, so the newest one is compared.
        EXPECT_EQ(clips().back(), st.clip);
        EXPECT_EQ(S().StagesJettisoned, st.jettisoned);
        EXPECT_EQ(S().CSMPanel1Switches.get(st.sw), 7) << "used up";
        EXPECT_FALSE(csm().imgCSM1bf(st.sw).Visible());
        EXPECT_TRUE(csm().imgMAlarm.Visible());
        EXPECT_EQ(S().IgnitionAfterClip, 0);
    }
    // 3 is the mark of a stage that has gone; a later test sets it by hand to have a press find
    // its stage already separated.
    EXPECT_EQ(S().StageJettisonMarks[0], 3);
    EXPECT_EQ(S().StageJettisonMarks[2], 3);
    EXPECT_EQ(S().StageStates[3], 3);
    EXPECT_EQ(S().StagePropellant[1], 0);
    EXPECT_EQ(S().S4BJettisoned, -1);
    EXPECT_EQ(S().MissionPhase, 2);
    EXPECT_EQ(S().AltitudeCountStopped, -1);
    EXPECT_EQ(S().RadarTargetPresent, -1);
    EXPECT_EQ(heard(1), "c:\\hdaudio\\s4bjett.wav");
    EXPECT_EQ(heard(3), "c:\\hdaudio\\37sfx9.wav");
}

struct WrongJettison {
    const char* name;
    int16_t sw;
    int16_t MissionState::*window; // the one open window
    // The count set before the press, unlike the field of the same name in the staging table,
    // which is the count expected after it.
    int16_t jettisoned;
    int16_t code;
    const char* clip;
};

struct OutOfOrder : Panel1, ::testing::WithParamInterface<WrongJettison> {};

TEST_P(OutOfOrder, EndsTheMissionWithItsCodeAndClip) {
    const WrongJettison& c = GetParam();
    openWindow(c.window);
    S().StagesJettisoned = c.jettisoned;
    press(c.sw);
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, c.code);
    EXPECT_EQ(S().CrewLost, -1);
    // The whole list is compared, so a second clip would fail as well as a wrong one.
    EXPECT_EQ(clips(), std::vector<std::string>{c.clip});
    EXPECT_EQ(S().CSMPanel1Switches.get(c.sw), 6) << "no separation: the switch stays lit";
}

// In the first row just the S-2 window is open and no stage has gone, so pressing switch 1 gives
// 41 and shot10. Code 43 is missing from the run 41, 42, 44 because it belongs to the escape
// tower's button.
INSTANTIATE_TEST_SUITE_P(
    Jettisons, OutOfOrder,
    ::testing::Values(WrongJettison{"S1CInTheS2Window", 1, &MissionState::S2JettWindowOpen, 0, 41,
                                    "death\\shot10.avi"},
                      WrongJettison{"S2Early", 3, &MissionState::LESJettWindowOpen, 0, 42,
                                    "death\\shot11.avi"},
                      WrongJettison{"S4BInTheTowerWindow", 5, &MissionState::LESJettWindowOpen, 1,
                                    44, "death\\shot12.avi"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Panel1, TheS4BInItsWindowWithAnEarlierWindowStillOpenNamesTheStageMissed) {
    openWindow(&MissionState::S4BJettWindowOpen);
    // The S-4B's own window is open too, so this is not the plain code 44 of a press outside it:
    // the open S-2 window turns the result into 12.
    S().S2JettWindowOpen = -1;
    press(5);
    EXPECT_EQ(S().EndReason, 12);
    S().RunState = 1;
    openWindow(&MissionState::S4BJettWindowOpen);
    S().S1CJettWindowOpen = -1;
    // The last press left the switch at 6; without this the next one would turn it off and try no
    // jettison.
    S().CSMPanel1Switches.set(5, 0);
    press(5);
    EXPECT_EQ(S().EndReason, 11);
    // The tower still on is named first.
    S().RunState = 1;
    // The S-4B and S-1C windows are still open from the step before, so 13 instead of 11 shows
    // that the tower is looked at first.
    S().LESJettWindowOpen = -1;
    S().CSMPanel1Switches.set(5, 0);
    press(5);
    EXPECT_EQ(S().EndReason, 13);
}

TEST_F(Panel1, AnS2PressedBeforeTheS1CInItsOwnWindowOnlyLights) {
    // The window is right, so this is not the early press that costs 42, but the count is still 0,
    // so the stage does not separate either.
    openWindow(&MissionState::S2JettWindowOpen);
    press(3);
    EXPECT_EQ(S().RunState, 1);
    EXPECT_EQ(S().CSMPanel1Switches.get(3), 6);
    EXPECT_TRUE(clips().empty());
    EXPECT_EQ(S().IgnitionAfterClip, 0);
}

TEST_F(Panel1, AStageAlreadyMarkedGoneIsNotSeparatedAgainNorIgnitesTheNext) {
    openWindow(&MissionState::S1CJettWindowOpen);
    // The window and the switch are right for a separation; this mark alone must prevent the clip,
    // the count and the ignition.
    S().StageJettisonMarks[0] = 3;
    press(1);
    EXPECT_TRUE(clips().empty());
    EXPECT_EQ(S().IgnitionAfterClip, 0);
    EXPECT_EQ(S().StagesJettisoned, 0);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(Panel1, AJettisonOnThePadEndsTheLaunchAndOneAfterItsPhaseDoesNothing) {
    S().OnPad = -1;
    press(1);
    EXPECT_EQ(S().EndReason, 3);
    EXPECT_EQ(S().CrewLost, -1);

    S().RunState = 1;
    S().OnPad = 0;
    S().MissionPhase = 3;
    // Makes the press a switch-on, so that the phase is the reason nothing happens.
    S().CSMPanel1Switches.set(3, 0);
    press(3);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(Panel1, AJettisonSwitchTurnedOffWithoutInternalPowerEndsTheMission) {
    S().CSMPanel2Switches.set(6, 0);
    // Each pass starts from a running mission and a lit switch, because the press before ended the
    // one and turned off the other. Switch 1 gives 78, 3 gives 79 and 5 gives 80.
    for (auto [sw, code] : {std::pair{1, 78}, std::pair{3, 79}, std::pair{5, 80}}) {
        S().RunState = 1;
        S().CSMPanel1Switches.set(sw, 6);
        press(static_cast<int16_t>(sw));
        EXPECT_EQ(S().EndReason, code);
    }
}

// ---- The velocity display ----

TEST_F(Panel1, TheTrackSelectorsShowOneDisplayAtATime) {
    press(0); // ASCENT TRACK on the pad
    EXPECT_TRUE(csm().imgVelocityDisplay.Visible());
    EXPECT_TRUE(csm().yellowDot.Visible());
    EXPECT_TRUE(csm().lblALT.Visible());
    press(2); // ENTRY TRACK turns ASCENT off
    EXPECT_EQ(S().CSMPanel1Switches.get(0), 0);
    EXPECT_TRUE(csm().imgVelocityDisplay.Visible());
    EXPECT_FALSE(csm().yellowDot.Visible());
    press(4); // SLOPE WARN clears both
    EXPECT_EQ(S().CSMPanel1Switches.get(2), 0);
    EXPECT_FALSE(csm().imgVelocityDisplay.Visible());
    EXPECT_EQ(heard(3), "c:\\hdaudio\\elect8.wav");

    // The first press of ASCENT TRACK showed the display because the phase was still 0; from here
    // the same press clears the other selectors and leaves the display hidden.
    S().MissionPhase = 1;
    press(0); // past the launch it only clears
    EXPECT_EQ(S().CSMPanel1Switches.get(4), 0);
    EXPECT_FALSE(csm().imgVelocityDisplay.Visible());
}

// ---- The engine group ----

struct EngineOffCase {
    const char* name;
    int16_t sw;
    bool intPower, onPad;
    // Go to MissionPhase and S4BJettisoned, where -1 means the S-4B has gone.
    int16_t phase, s4b;
    int16_t code; // 0: the mission goes on
};

struct EngineOff : Panel1, ::testing::WithParamInterface<EngineOffCase> {};

TEST_P(EngineOff, CostsWhatTheSwitchAndTheMomentSay) {
    const EngineOffCase& c = GetParam();
    S().CSMPanel2Switches.set(6, c.intPower ? 6 : 0);
    S().OnPad = c.onPad ? -1 : 0;
    S().MissionPhase = c.phase;
    S().S4BJettisoned = c.s4b;
    // Lit beforehand, so the press under test is a switch-off.
    S().CSMPanel1Switches.set(c.sw, 6);
    press(c.sw);
    EXPECT_EQ(S().RunState, c.code == 0 ? 1 : 0);
    if (c.code != 0) {
        EXPECT_EQ(S().EndReason, c.code);
        EXPECT_EQ(S().CrewLost, -1);
    }
}

// The pad can outrank the missing power: SaturnOnThePadUnpowered gives 3, while the same switch
// unpowered in phase 2 gives 82. MasterArm is costly either way, 3 with power and 81 without,
// whereas MainSps in flight costs nothing with power and 84 without.
INSTANTIATE_TEST_SUITE_P(
    Switches, EngineOff,
    ::testing::Values(EngineOffCase{"MasterArmPowered", 8, true, false, 1, 0, 3},
                      EngineOffCase{"MasterArmUnpowered", 8, false, false, 1, 0, 81},
                      EngineOffCase{"AutoSeqUnpowered", 10, false, true, 0, 0, 83},
                      EngineOffCase{"SaturnOnThePadUnpowered", 9, false, true, 0, 0, 3},
                      EngineOffCase{"SaturnAfterStagingUnpowered", 9, false, false, 2, -1, 82},
                      EngineOffCase{"SaturnAfterStagingPowered", 9, true, false, 2, -1, 0},
                      EngineOffCase{"MainSpsOnThePad", 11, true, true, 0, 0, 3},
                      EngineOffCase{"MainSpsInFlight", 11, true, false, 1, 0, 0},
                      EngineOffCase{"MainSpsUnpowered", 11, false, false, 1, 0, 84},
                      EngineOffCase{"ManualFireUnpowered", 12, false, false, 1, 0, 85},
                      EngineOffCase{"CsmRcsUnpowered", 13, false, true, 0, 0, 86},
                      EngineOffCase{"CsmRcsPowered", 13, true, false, 1, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Panel1, SaturnOnThePadPutsTheLeverAtFullThrust) {
    S().OnPad = -1;
    press(9);
    EXPECT_EQ(csm().Thrust.Value(), 100);
    EXPECT_EQ(S().CSMThrottle, 100);
    EXPECT_EQ(S().ThrustLevel, 19);
    EXPECT_EQ(heard(3), "c:\\hdaudio\\saturnon.wav");
    // Once the S-4B is gone it does nothing.
    press(9);
    S().S4BJettisoned = -1;
    // The press above turned the switch off, so the next one is a switch-on again; the zero would
    // be overwritten if it still moved the lever.
    S().ThrottleSetting = 0;
    press(9);
    EXPECT_EQ(S().ThrottleSetting, 0);
}

TEST_F(Panel1, ManualFireOffThePadIsNeverAllowed) {
    press(12);
    EXPECT_EQ(S().EndReason, 17);
    EXPECT_EQ(S().CrewLost, -1);
}

TEST_F(Panel1, ManualFireOffStopsTheEngine) {
    // The switch can be lit just on the pad here, since lighting it in flight ends the mission
    // with 17. The pad flag is then cleared so that the switch-off happens in flight.
    S().OnPad = -1;
    press(12);
    S().OnPad = 0;
    S().EngineBurning = -1;
    press(12);
    EXPECT_EQ(S().EngineBurning, 0);
    EXPECT_EQ(S().AmbienceLoop, 1);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(Panel1, CsmRcsWorksOnlyThePanelThreeSwitchesThatNeedIt) {
    // Already lit, so it must be left at 6; a plain toggle of the four switches would turn it off.
    S().CSMPanel3Switches.set(4, 6);
    press(13);
    for (int i : {0, 4, 5, 10}) EXPECT_EQ(S().CSMPanel3Switches.get(i), 6) << i;
    EXPECT_EQ(S().AwaitPanel, 3);
    // Panel 3, button 10 is the last of the four switches worked.
    EXPECT_EQ(S().AwaitButton, 10);
    // The same check the other way: a switch already off must not be turned on when the others go
    // off.
    S().CSMPanel3Switches.set(5, 0);
    press(13);
    for (int i : {0, 4, 5, 10}) EXPECT_EQ(S().CSMPanel3Switches.get(i), 0) << i;

    S().OnPad = -1;
    press(13);
    EXPECT_EQ(S().CSMPanel3Switches.get(0), 0) << "on the pad it works nothing";
}

TEST_F(Panel1, AutoSeqConvertsTheThrottle) {
    // A setting of 35 becomes level 6; the full lever, 100, gives 19 in the Saturn test.
    S().ThrottleSetting = 35;
    press(10);
    EXPECT_EQ(S().ThrustLevel, 6);
    EXPECT_EQ(heard(4), "c:\\hdaudio\\29mesg9.wav");
}

} // namespace

// The launch-escape button in each moment of the flight, the master alarm raised and
// acknowledged, and the service-module jettison.
#include <gtest/gtest.h>

#include <string>

#include "tests/csm/radio_console_fixture.h"

namespace {

// Calls the launch-escape, alarm and jettison handlers on a ready console and reads the outcome
// from the mission state they share. A test sets the flags that describe the moment, with 0 for no
// and -1 for yes, runs the handler, and then compares the ending fields, the lamps, the processes
// started and the mixer calls. SetUp starts from a running mission off the pad in phase 0 with
// panel 1 in front, so a test changes just the flags its case is about.
struct EscapeAndAlarm : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        player = driveD.file("avi/clipshow.exe", "");
        // A clip is seen as a start of this registered program, which is what clipsPlayed()
        // counts.
        h.backend().processes().addProgram(player, csm_test::kSecond / 10);
        driveD.file("avi/death/shot12.avi", "");
        for (const char* wav : {"buttons/csmclick.wav", "sfx/123sfx85.wav"})
            driveD.file(wav, frame_test::silentWav());
        driveC.file("hdaudio/cwtest.wav", frame_test::silentWav());
        S().RunState = 1;
        S().OnPad = 0;
        S().MissionPhase = 0;
        S().ConsoleView = 1;
        csm().showPanel(1);
    }
    // Counts process starts whatever the program was, so comparing with 1 also catches a clip
    // started twice.
    size_t clipsPlayed() { return h.backend().processes().starts().size(); }
    std::string player;
};

struct LesCase {
    const char* name;
    // These five are written to the state before the press; the fields below are what the press
    // must produce.
    int16_t onPad, phase, due, window, problem;
    bool ends;
    // Both are compared just when ends is true, so rows where the mission goes on leave them at 0.
    int16_t code, crewLost;
    bool clip, towerJettisoned;
};

struct LesButton : EscapeAndAlarm, ::testing::WithParamInterface<LesCase> {};

TEST_P(LesButton, DoesWhatTheMomentCallsFor) {
    const LesCase& c = GetParam();
    S().OnPad = c.onPad;
    S().MissionPhase = c.phase;
    S().LESJettisonDue = c.due;
    S().LESJettWindowOpen = c.window;
    S().ProblemActive = c.problem;
    csm().lesabort_Click();
    EXPECT_EQ(S().RunState == 0, c.ends);
    if (c.ends) {
        EXPECT_EQ(S().EndReason, c.code);
        EXPECT_EQ(S().CrewLost, c.crewLost);
    }
    EXPECT_EQ(clipsPlayed(), c.clip ? 1u : 0u);
    // Checked for endings too: DueBeforeTheWindow ends with 43 and still loses the tower, while
    // MalfunctionInTheWindow ends with the tower on although the window is open.
    EXPECT_EQ(S().LESJettisoned, c.towerJettisoned ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LesButton,
    ::testing::Values(
        // On the pad the crew walks away.
        LesCase{"OnThePad", -1, 0, 0, 0, 0, true, 0, 0, false, false},
        // Jettison due and the window open: the tower goes, the mission goes on.
        LesCase{"InTheWindow", 0, 0, -1, -1, 0, false, 0, 0, false, true},
        // Due, window not yet open: the tower goes, too early.
        LesCase{"DueBeforeTheWindow", 0, 0, -1, 0, 0, true, 43, -1, true, true},
        // Not due at all, in the launch or later.
        LesCase{"InTheLaunch", 0, 0, 0, 0, 0, true, 43, -1, true, false},
        LesCase{"InOrbit", 0, 1, 0, 0, 0, true, 43, -1, true, false},
        // A malfunction running: the abort, crew alive, no clip.
        LesCase{"DuringAMalfunction", 0, 1, 0, 0, -1, true, 0, 0, false, false},
        LesCase{"MalfunctionInTheWindow", 0, 0, -1, -1, -1, true, 0, 0, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EscapeAndAlarm, AJettisonedTowerLeavesTheButtonArmedAndAnotherPressAfterTheWindowKills) {
    S().LESJettisonDue = -1;
    S().LESJettWindowOpen = -1;
    csm().lesabort_Click();
    // The jettison must leave this at 0, because a nonzero value makes later presses do nothing
    // but stop the alarm, and the second press below has to reach the ending.
    EXPECT_EQ(S().LESAbortPressed, 0);
    EXPECT_EQ(heard(3), "d:\\sfx\\123sfx85.wav");
    S().LESJettWindowOpen = 0;
    csm().lesabort_Click();
    EXPECT_EQ(S().EndReason, 43);
    EXPECT_EQ(S().CrewLost, -1);
}

TEST_F(EscapeAndAlarm, APressAfterAnAbortOnlySilencesTheEscapeAlarm) {
    S().LESAbortPressed = 1;
    // Without the earlier abort this would let the press throw the tower off, so LESJettisoned
    // staying 0 proves that branch was skipped.
    S().LESJettisonDue = -1;
    csm().lesabort_Click();
    EXPECT_EQ(S().RunState, 1);
    EXPECT_EQ(S().LESJettisoned, 0);
    const auto& calls = h.backend().mixer().calls();
    // Taking back() of an empty list is undefined, so the test has to stop here if no call was
    // made.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().op, plat::MixerCall::Op::Stop);
    EXPECT_EQ(calls.back().channel, 5);
}

TEST_F(EscapeAndAlarm, TheMasterAlarmSoundsAndIsAcknowledged) {
    S().ConsoleView = 2;
    csm().showPanel(2);
    // Lamp values are 0 dark, 1 blinking and 2 steady. One lamp of each kind shows that
    // acknowledging turns 1 into 2 and leaves 2 and 0 alone.
    S().CSMPanel2Lights[4] = 1;
    S().CSMPanel2Lights[7] = 2;
    S().CSMPanel3Lights[11] = 1;
    prog->systems.ringbell();
    EXPECT_TRUE(csm().imgMAlarm.Visible());
    EXPECT_EQ(S().MasterAlarmSounding, -1);
    EXPECT_EQ(heard(4), "c:\\hdaudio\\cwtest.wav");

    // The click is sent by form and control name, not by calling the handler, and time is run
    // before the result is read.
    ASSERT_TRUE(h.click("frmLunar", "imgMAlarm"));
    h.runFor(csm_test::kSecond / 10);
    EXPECT_FALSE(csm().imgMAlarm.Visible());
    EXPECT_EQ(S().MasterAlarmSounding, 0);
    EXPECT_EQ(S().CSMPanel2Lights[4], 2) << "blinking lamps turn steady";
    EXPECT_EQ(S().CSMPanel2Lights[7], 2);
    EXPECT_EQ(S().CSMPanel3Lights[11], 2);
    EXPECT_EQ(S().CSMPanel2Lights[0], 0);
    EXPECT_EQ(h.backend().mixer().playing(4), "");
}

TEST_F(EscapeAndAlarm, AfterTheServiceModuleGoesTheFirstAcknowledgementPutsEveryLampOut) {
    // Starts steady, so that finding 1 after the jettison shows the lamp test overwrote it.
    S().CSMPanel2Lights[9] = 2;
    S().ConsoleView = 2;
    for (int i : {9, 11}) S().CSMPanel1Switches.set(i, 6);
    S().CSMPanel3Switches.set(32, 6);
    csm().SPSJett();
    EXPECT_EQ(S().SPSJettisoned, -1);
    EXPECT_EQ(S().CSMPanel1Switches.get(11), 0);
    EXPECT_EQ(S().CSMPanel3Switches.get(32), 0);
    EXPECT_FALSE(csm().gCSM1(0).Visible());
    EXPECT_FALSE(csm().gCSM3(8).Visible());
    EXPECT_TRUE(csm().gCSM3(5).Visible());
    EXPECT_EQ(S().LampTestOn, 1);
    EXPECT_EQ(S().CSMPanel2Lights[9], 1) << "the lamp test lights every lamp";
    // With the lamp test on, acknowledging sets both lamp rows to 0 and ends the test, where the
    // ordinary alarm above would have turned each 1 into 2.
    csm().imgMAlarm_Click();
    for (int i = 0; i <= 19; ++i) EXPECT_EQ(S().CSMPanel2Lights[static_cast<size_t>(i)], 0);
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(S().CSMPanel3Lights[static_cast<size_t>(i)], 0);
    EXPECT_EQ(S().LampTestOn, 0);
}

} // namespace

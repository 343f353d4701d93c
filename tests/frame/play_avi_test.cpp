// Clips: the player process started with its arguments, the clock and the sound stood still
// while it runs, the stage ignition after a separation clip and the screen brought back.
#include <gtest/gtest.h>

#include "tests/csm/console_fixture.h"

namespace {

using csm_test::kSecond;
using plat::MixerCall;

// Runs PlayAVI in virtual time against a scripted player process and checks what it does to the
// clock, the mixer, the stages and the window order. SetUp puts the player and the clips on drive
// D, gives the player a run of three seconds and shows the CSM console. PlayAVI blocks until the
// clip is over, so whatever must be seen or done during a clip is scheduled with h.at before the
// call. State after the call shows what was restored.
struct PlayAviTest : csm_test::ConsoleFixture {
    std::string player;

    // The player is an empty file: its path is the key under which the process table finds the
    // scripted run time, so the same string is used later to make starts fail or to let the player
    // hang. The clips are empty too, as nothing decodes them here.
    void SetUp() override {
        ConsoleFixture::SetUp();
        player = driveD.file("avi/ClipShow.EXE", "");
        driveD.file("avi/success/shot41.avi", "");
        driveD.file("avi/success/shot42.avi", "");
        driveD.file("avi/death/shot11.avi", "");
        h.backend().processes().addProgram(player, 3 * kSecond);
        prog->frmLunar.load();
        prog->frmLunar.Show();
        prog->frmTime.TopperOn(3);
    }
    int count(MixerCall::Op op) {
        int n = 0;
        for (const MixerCall& c : h.backend().mixer().calls()) n += c.op == op;
        return n;
    }
};

TEST_F(PlayAviTest, StartsThePlayerWithItsArgumentsAndWaitsUntilItHasExited) {
    MissionState& S = prog->S;
    bool clockStoodStill = false;
    bool mixerClosed = false;
    bool backdropOnTop = false;
    // Looks one second into the three-second clip. By the time PlayAVI returns, the clock runs
    // again and the mixer is open, so checks placed after the call could not see the pause.
    h.at(h.now() + kSecond, [&] {
        clockStoodStill = S.ClockRunning == 0;
        mixerClosed = !h.backend().mixer().isOpen();
        backdropOnTop = prog->BackDrop.topmost();
    });
    // Drops the calls made during set-up, so that the one Close and one Open counted below belong
    // to this clip.
    h.backend().mixer().clearCalls();
    const int64_t start = h.now();
    prog->frmTime.PlayAVI("success\\shot41.avi", 3);

    const auto& starts = h.backend().processes().starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, player);
    ASSERT_EQ(starts[0].args.size(), 3u);
    EXPECT_EQ(starts[0].args[0], "-pfx");
    EXPECT_EQ(starts[0].args[1], "-f4");
    // The clip name is relative to the avi folder of drive D: "success\shot41.avi" reaches the
    // player as the full host path ending in avi/success/shot41.avi.
    EXPECT_EQ(starts[0].args[2], (driveD.path() / "avi/success/shot41.avi").string());
    // The id is kept after the player has exited; the hung-player test depends on this to learn
    // which process to ask about.
    EXPECT_NE(S.PlayerProcessId, 0);

    EXPECT_GE(h.now() - start, 3 * kSecond) << "returns only after the player exited";
    EXPECT_TRUE(clockStoodStill);
    EXPECT_TRUE(mixerClosed);
    EXPECT_TRUE(backdropOnTop);
    EXPECT_EQ(S.ClockRunning, 1);
    EXPECT_EQ(count(MixerCall::Op::Close), 1);
    EXPECT_EQ(count(MixerCall::Op::Open), 1);
    EXPECT_TRUE(h.backend().mixer().isOpen());
    EXPECT_TRUE(prog->frmLunar.topmost()) << "the CSM console comes back on top";
    EXPECT_FALSE(prog->BackDrop.topmost());
}

// One separation and what must follow it. Engine cells 1 to 5 all start at 1: with one stage
// jettisoned they stay so and StageStates[2] becomes 1, with two only cell 5 stays 1 and
// StageStates[3] becomes 1.
struct IgnitionRow {
    int16_t stagesJettisoned;
    std::array<int16_t, 6> engines; // cells 1..5
    int readyStage;                 // StageStates cell set to 1 (0: none)
};

TEST_F(PlayAviTest, ASeparationClipIgnitesTheNextStage) {
    const IgnitionRow rows[] = {
        {1, {0, 1, 1, 1, 1, 1}, 2},
        {2, {0, 0, 0, 0, 0, 1}, 3},
    };
    for (const IgnitionRow& r : rows) {
        SCOPED_TRACE(r.stagesJettisoned);
        MissionState& S = prog->S;
        // Both rows share one program, so each puts back whatever the clip before it changed.
        // Without this the second row would find the shake, the loop number and the ignition
        // picture already as expected and prove nothing.
        S.EnginesRunning = {0, 1, 1, 1, 1, 1};
        S.StageStates = {};
        S.PanelShake = 0;
        S.AmbienceLoop = 1;
        S.StagesJettisoned = r.stagesJettisoned;
        S.IgnitionAfterClip = -1;
        prog->frmLunar.imgStageIgnition.setVisible(false);
        prog->frmTime.PlayAVI("success\\shot42.avi", 3);

        EXPECT_EQ(S.EnginesRunning, r.engines);
        EXPECT_EQ(S.StageStates[r.readyStage], 1);
        EXPECT_EQ(S.PanelShake, 1);
        EXPECT_EQ(S.AmbienceLoop, 5);
        EXPECT_TRUE(prog->frmLunar.imgStageIgnition.Visible());
        EXPECT_TRUE(h.backend().mixer().playing(0).ends_with("2sateng.wav"));
        EXPECT_TRUE(h.backend().mixer().looping(0));
    }
}

TEST_F(PlayAviTest, AClipWithoutSeparationOrAfterTheMissionChangesNoStage) {
    MissionState& S = prog->S;
    // The first pair asks for no ignition; the second asks for one, but with the mission over,
    // which must win. StagesJettisoned is 1 in both, so a wrong ignition would show in
    // StageStates[2].
    for (auto [ignition, over] : {std::pair<int16_t, int16_t>{0, 0}, {-1, -1}}) {
        S.IgnitionAfterClip = ignition;
        S.MissionOver = over;
        S.StagesJettisoned = 1;
        S.StageStates = {};
        // Silences channel 0 first, so that a sound found there after the clip could only have
        // been started by it.
        h.backend().mixer().stop(0);
        prog->frmTime.PlayAVI("death\\shot11.avi", 3);
        EXPECT_EQ(S.StageStates[2], 0);
        EXPECT_EQ(h.backend().mixer().playing(0), "");
    }
    // MissionOver is still -1 from the second pair, which is the case this line checks.
    EXPECT_TRUE(prog->BackDrop.topmost()) << "after the mission the backdrop stays on top";
}

// The mission is not marked as over here, so view 7 alone must keep the backdrop up, although
// SetUp has shown the CSM console.
TEST_F(PlayAviTest, FromTheFlightScreenTheBackdropStaysOnTop) {
    prog->S.ConsoleView = 7;
    prog->frmTime.PlayAVI("death\\shot11.avi", 3);
    EXPECT_TRUE(prog->BackDrop.topmost());
}

TEST_F(PlayAviTest, FromAnLmPanelTheLmConsoleComesBack) {
    prog->S.ConsoleView = 6;
    // SetUp loads only the CSM console, so the LM one is loaded here before PlayAVI has to bring
    // it to the top.
    prog->frmLander.load();
    prog->frmTime.PlayAVI("death\\shot11.avi", 3);
    EXPECT_TRUE(prog->frmLander.topmost());
    EXPECT_FALSE(prog->BackDrop.topmost());
}

TEST_F(PlayAviTest, AMissingPlayerSkipsTheClip) {
    // Points drive D at a folder that does not exist, so the player cannot be found. No start is
    // recorded and hardly any time passes, yet the clock and the mixer must end up running as
    // after a real clip.
    h.backend().drives().setDrive('D', (driveD.path() / "nothing-here").string());
    const int64_t start = h.now();
    h.backend().mixer().clearCalls();
    prog->frmTime.PlayAVI("success\\shot41.avi", 3);
    EXPECT_TRUE(h.backend().processes().starts().empty());
    EXPECT_EQ(prog->S.PlayerProcessId, 0);
    EXPECT_LT(h.now() - start, kSecond / 10);
    EXPECT_EQ(prog->S.ClockRunning, 1);
    EXPECT_TRUE(h.backend().mixer().isOpen());
    EXPECT_EQ(count(MixerCall::Op::Open), 1);
}

TEST_F(PlayAviTest, APlayerThatCannotStartSkipsTheClip) {
    h.backend().processes().failStarts(player);
    prog->frmTime.PlayAVI("success\\shot41.avi", 3);
    // The failed attempt is still listed among the starts, unlike with a missing player; the id of
    // 0 is what tells that no process came of it.
    ASSERT_EQ(h.backend().processes().starts().size(), 1u);
    EXPECT_EQ(prog->S.PlayerProcessId, 0);
    EXPECT_EQ(prog->S.ClockRunning, 1);
}

TEST_F(PlayAviTest, AClipAskedForWhileOnePlaysWaitsAndTheMixerReopensOnce) {
    int64_t secondReturned = 0;
    bool clockStillOff = false;
    // This callback runs inside the outer call's wait, so the two calls are nested. The outer
    // player runs from 0 to 3 seconds; the inner clip, asked for at 1, starts at 3 at the earliest
    // and returns at 6 or later. The outer call can finish only after that.
    h.at(h.now() + kSecond, [&] {
        prog->frmTime.PlayAVI("death\\shot11.avi", 3);
        secondReturned = h.now();
        // Read straight after the inner call returns and before the outer one goes on: restoring
        // here would let the mission run on in the middle of the outer call.
        clockStillOff = prog->S.ClockRunning == 0 && !h.backend().mixer().isOpen();
    });
    h.backend().mixer().clearCalls();
    const int64_t start = h.now();
    prog->frmTime.PlayAVI("success\\shot41.avi", 3);

    const auto& starts = h.backend().processes().starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_GE(starts[1].micros - start, 3 * kSecond) << "the second waits for the first";
    EXPECT_GE(secondReturned - start, 6 * kSecond);
    EXPECT_TRUE(clockStillOff) << "the inner clip leaves the restoring to the outer";
    EXPECT_EQ(count(MixerCall::Op::Close), 1);
    EXPECT_EQ(count(MixerCall::Op::Open), 1);
    EXPECT_EQ(prog->S.ClockRunning, 1);
}

// A player that never exits is ended after the limit and the mission comes back as after any
// clip; one still running when the program ends is ended with it.
TEST_F(PlayAviTest, AHungPlayerIsEndedAndTheMissionGoesOn) {
    auto& processes = h.backend().processes();
    // Replaces the three-second run from SetUp with one that lasts until the process is ended.
    processes.addProgram(player, plat::ScriptedProcesses::kUntilEnded);
    const int64_t start = h.now();
    prog->frmTime.PlayAVI("success\\shot41.avi", 3);
    const int handle = prog->S.PlayerProcessId;
    ASSERT_NE(handle, 0);
    EXPECT_FALSE(processes.running(handle));
    // The two bounds leave room to tune the limit between one and ten minutes of virtual time
    // without touching this test.
    EXPECT_GE(h.now() - start, 60 * kSecond) << "a slow player is given a generous time";
    EXPECT_LT(h.now() - start, 600 * kSecond);
    EXPECT_EQ(prog->S.ClockRunning, 1);
    EXPECT_TRUE(h.backend().mixer().isOpen());
    EXPECT_TRUE(prog->frmLunar.topmost());

    h.at(h.now() + kSecond, [&] { h.app().end(); });
    // Ending the program leaves the wait as an exception, so the player has to be ended while
    // PlayAVI unwinds; its normal path after the wait is not reached.
    EXPECT_THROW(prog->frmTime.PlayAVI("success\\shot42.avi", 3), plat::ProgramEnd);
    const int second = prog->S.PlayerProcessId;
    ASSERT_NE(second, handle);
    EXPECT_FALSE(processes.running(second));
    int stops = 0;
    for (const auto& e : h.backend().trace().entries())
        stops += e.what == "process stop " + std::to_string(handle) ||
                 e.what == "process stop " + std::to_string(second);
    // One stop for each of the two handles; a process stopped twice would make the count three.
    EXPECT_EQ(stops, 2);
}

} // namespace

// The countdown's steps, one clock value at a time, on the CSM console in front.
#include <gtest/gtest.h>

#include <string>

#include "tests/timeline/timeline_fixture.h"

namespace {

using timeline_test::TimelineFixture;

// Most tests drive the countdown by hand: run() executes the step for one clock value, so the
// values between two runs never happen. Where a wait matters, tick() runs the whole timer handler,
// which is where waits are counted and ended.
struct Countdown : TimelineFixture {
    void SetUp() override {
        TimelineFixture::SetUp();
        // Truth values in this state are 16-bit integers with -1 for true and 0 for false, so
        // OnPad = -1 starts each test on the pad and LiftoffLeavesThePad can watch it become 0.
        S().MissionPhase = 0;
        S().OnPad = -1;
        S().RunState = 1;
        S().ConsoleView = 3;
        for (const char* wav :
             {"mc03.wav", "csm10sec.wav", "t-500.wav", "sim1e.wav", "2sateng.wav", "lnchstrt.wav",
              "freq1.wav", "freq2.wav", "freq3.wav", "freq4.wav", "freq5.wav", "noconfig.wav"})
            driveC.file(std::string("hdaudio/") + wav, frame_test::silentWav());
        for (int k = 1; k <= 25; ++k)
            driveC.file("hdaudio/chat" + std::to_string(k) + ".wav", frame_test::silentWav());
        // Slots count from 0 and files from 1: slot 0 holds chat1.wav and slot 24 holds
        // chat25.wav.
        for (int k = 0; k < 25; ++k)
            S().ChatterClips.set(k, "C:\\hdaudio\\chat" + std::to_string(k + 1) + ".wav");
        driveD.file("misscon/doucopy1.wav", frame_test::silentWav());
    }
    // The clock is stored as well as passed, so code that reads MissionClock sees the same value
    // as the step's argument.
    void run(int16_t clock) {
        S().MissionClock = clock;
        prog->timeline.countdownStep(clock);
    }
    void tick() { prog->frmTime.masterTimer_Timer(); }
    // On station means that the tuned number equals the required one, 3 and 3; 999 is simply a
    // number that cannot match.
    void tune(bool onStation) {
        S().PrimeStationRequired = 3;
        S().PrimeStation = onStation ? 3 : 999;
    }
};

// A call gated on the primary tuning is skipped off-station, for good; the rest of the row
// (the ungated cabin loop, remarks, checklist line and the named switch) happens all the same.
TEST_F(Countdown, TheTuningGateSkipsOnlyTheVoice) {
    for (bool onStation : {true, false}) {
        tune(onStation);
        // Play counts add up over both passes, so each pass compares against its own starting
        // count: on-station goes from 0 to 1, off-station stays at 1.
        const int before = plays(1, "mc03.wav");
        const int cabin = plays(0, "csm10sec.wav");
        run(-275);
        EXPECT_EQ(plays(1, "mc03.wav") - before, onStation ? 1 : 0);
        EXPECT_EQ(plays(0, "csm10sec.wav") - cabin, 1);
        EXPECT_EQ(S().RemarksText, "COMMAND MODULE ACTIVATION");
        EXPECT_EQ(S().ChecklistIndex, 2);
        EXPECT_EQ(S().AwaitPanel, 2);
        EXPECT_EQ(S().AwaitButton, 23);
        EXPECT_EQ(S().AwaitingCrewAction, 0) << "named at -275, awaited from -270";
    }
    // Tuning back in after the skipped call must not bring it back: the total stays at the one
    // play from the on-station pass.
    tune(true);
    run(-270);
    EXPECT_EQ(plays(1, "mc03.wav"), 1) << "the skipped call is not made late";
    EXPECT_EQ(S().AwaitingCrewAction, 1);
}

// Both sounds go to channel 5 within one step. The play count still proves that t-500.wav started,
// while ChannelPlays[5] holds the clip that came last, the chatter.
TEST_F(Countdown, ChatterTakesChannelFiveFromTheCallJustPlayedThere) {
    run(-310);
    EXPECT_EQ(plays(5, "t-500.wav"), 1);
    EXPECT_EQ(plays(1, "sim1e.wav"), 1);
    EXPECT_NE(S().ChannelPlays[5].FileName.find("chat"), std::string::npos)
        << S().ChannelPlays[5].FileName;
}

TEST_F(Countdown, ClockValuesWithoutAStepChangeNothing) {
    S().RemarksText = "as it was";
    S().ChecklistIndex = 7;
    S().AwaitPanel = 3;
    S().AwaitButton = 6;
    // Counting every mixer call, not the plays of one file, catches a sound on any channel. The
    // clock values include -1 and 1, the neighbours of the liftoff step at 0.
    const size_t calls = h.backend().mixer().calls().size();
    for (int16_t clock : {-280, -170, -1, 1, 9}) run(clock);
    EXPECT_EQ(S().RemarksText, "as it was");
    EXPECT_EQ(S().ChecklistIndex, 7);
    EXPECT_EQ(S().AwaitButton, 6);
    EXPECT_EQ(h.backend().mixer().calls().size(), calls);
}

TEST_F(Countdown, TheConsoleComesUpWithTheRadiosLockedUntilTheStationsAreNamed) {
    frmLunarForm& csm = prog->frmLunar;
    // The second station starts at 4 so that the dial's move to 5 can be told apart from a change
    // of station.
    S().SecondStation = 4;
    run(-360);
    EXPECT_FALSE(csm.RadioPrime.Enabled());
    EXPECT_FALSE(csm.RadioSecond.Enabled());
    run(-355);
    EXPECT_EQ(S().SecondDialPosition, 5);
    EXPECT_EQ(S().SecondStation, 4) << "the dial's place moves, its station does not";
    // Both digit pictures must exist and differ, or the comparisons below would pass with blank or
    // identical images.
    ASSERT_TRUE(prog->frmTime.imgdnum(5).Picture());
    ASSERT_NE(prog->frmTime.imgdnum(5).Picture(), prog->frmTime.imgdnum(2).Picture());
    EXPECT_EQ(csm.imgfreq2(2).Picture(), prog->frmTime.imgdnum(5).Picture());
    EXPECT_EQ(csm.imgchan2(0).Picture(), prog->frmTime.imgdnum(2).Picture());
    EXPECT_EQ(S().AmbienceLoop, 1);
    EXPECT_TRUE(csm.imgCSM3Aos.Visible());

    // Feedback is shown and filled first, so that hiding and emptying it at -290 is visible as a
    // change.
    csm.FeedBack.setVisible(true);
    csm.FeedBack.setText("go");
    run(-290);
    EXPECT_TRUE(csm.RadioPrime.Enabled());
    EXPECT_TRUE(csm.RadioSecond.Enabled());
    EXPECT_FALSE(csm.imgCSM3Aos.Visible());
    EXPECT_FALSE(csm.FeedBack.Visible());
    EXPECT_EQ(csm.FeedBack.Text(), "");
    // The required station is checked by range, and the call by the shared part of its file name,
    // because the test does not fix which of the five is picked.
    EXPECT_GE(S().PrimeStationRequired, 1);
    EXPECT_LE(S().PrimeStationRequired, 5);
    EXPECT_NE(S().ChannelPlays[5].FileName.find("freq"), std::string::npos);
}

// Asking and waiting are separate steps: -330 turns the reply check on and marks a reply as
// awaited, yet the crew-action wait begins at -315.
TEST_F(Countdown, TheFirstReplyIsAskedForThenAwaited) {
    run(-330);
    EXPECT_EQ(S().ReplyCheckEnabled, 1);
    EXPECT_EQ(S().AwaitingReply, -1);
    EXPECT_EQ(S().AwaitingCrewAction, 0);
    run(-315);
    EXPECT_EQ(S().AwaitingCrewAction, 1);
}

// The main pump's wait starts five seconds old: a pump that is not on stops the clock at the
// next tick, with the first reminder; one that is on ends the wait there.
TEST_F(Countdown, ThePumpsWaitRemindsAtTheNextTick) {
    S().MCLinkUp = -1;
    for (bool pumpOn : {false, true}) {
        S().CSMPanel3Switches.set(1, pumpOn ? 6 : 0);
        S().ClockRunning = 1;
        // Each pass starts from zero seconds and a running clock, since the first pass leaves the
        // clock stopped. The 5 read after run(-190) therefore comes from the step itself.
        S().AwaitSeconds = 0;
        const int reminders = plays(1, "doucopy1.wav");
        run(-190);
        EXPECT_EQ(S().AwaitSeconds, 5);
        tick();
        EXPECT_EQ(S().ClockRunning, pumpOn ? 1 : 0);
        EXPECT_EQ(plays(1, "doucopy1.wav") - reminders, pumpOn ? 0 : 1);
        EXPECT_EQ(S().AwaitingCrewAction, pumpOn ? 0 : 1);
    }
}

// A wait still running when a later step names a switch now waits for that one.
TEST_F(Countdown, ALaterStepRetargetsARunningWait) {
    // The order matters: -190 opens the wait for the pump and -185 changes its target. If the
    // target had stayed on the pump, which is still off, the tick would leave the wait open.
    run(-190);
    run(-185);
    EXPECT_EQ(S().AwaitingCrewAction, 1);
    S().CSMPanel3Switches.set(20, 6); // HYDRO FLOW, named at -185; the pump is still off
    tick();
    EXPECT_EQ(S().AwaitingCrewAction, 0);
}

TEST_F(Countdown, TheGimbalSetIsAnnouncedOnlyOnStationButLabelledAlways) {
    for (bool onStation : {false, true}) {
        tune(onStation);
        // Zero stands for no set announced. The off-station pass must leave it at zero while the
        // label still becomes "1".
        S().AssignedGimbalSet = 0;
        S().GimbalBurnLabel.clear();
        run(-115);
        EXPECT_EQ(S().GimbalBurnLabel, "1");
        EXPECT_EQ(S().AssignedGimbalSet != 0, onStation);
    }
    // A leftover index of 4 shows that the step at -105 resets it to 0.
    S().GimbalBurnIndex = 4;
    run(-105);
    EXPECT_EQ(S().GimbalBurnIndex, 0);
    EXPECT_EQ(S().AwaitPanel, 2);
    EXPECT_EQ(S().AwaitButton, 1);
    EXPECT_EQ(S().AwaitingCrewAction, 1);
}

TEST_F(Countdown, IgnitionNeedsTheEngineBreaker) {
    // With the breaker on, one step starts the engines, the shake, the sound and the remarks
    // together; the next test runs the same step with the breaker off.
    S().EngineBreakerOn = -1;
    S().RemarksText = "before";
    run(-5);
    EXPECT_EQ(S().RunState, 1);
    EXPECT_EQ(S().StageStates[1], 2);
    EXPECT_EQ(S().EngineBurning, -1);
    EXPECT_EQ(S().PanelShake, 2);
    EXPECT_EQ(S().AmbienceLoop, 5);
    EXPECT_EQ(S().EnginesRunning[1], 1);
    EXPECT_EQ(S().EnginesRunning[5], 1);
    EXPECT_TRUE(prog->frmLunar.imgStageIgnition.Visible());
    EXPECT_TRUE(S().ChannelPlays[0].FileName.ends_with("2sateng.wav"));
    EXPECT_EQ(S().ChannelPlays[0].Loops, -1);
    EXPECT_EQ(S().RemarksText, "S-1C ENGINE INGITION\r GYROS ONLINE\r WATER SUPPRESSION ACTIVE");
}

TEST_F(Countdown, WithTheEngineBreakerOpenTheLaunchIsCalledOff) {
    S().EngineBreakerOn = 0;
    S().CrewLost = 0;
    // The old remark must survive, which shows that a called-off launch does not reach the
    // ignition remarks.
    S().RemarksText = "before";
    run(-5);
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 0);
    EXPECT_EQ(S().CrewLost, 0) << "the verdict reads Abort";
    EXPECT_EQ(S().StageStates[1], 0);
    EXPECT_EQ(S().EngineBurning, 0);
    EXPECT_EQ(S().RemarksText, "before");
}

TEST_F(Countdown, LiftoffLeavesThePad) {
    tune(true);
    // Ignition at -5 is not run first, so these values come from the liftoff step alone; the shake
    // ends at 1, where ignition sets 2.
    run(0);
    EXPECT_EQ(S().OnPad, 0);
    EXPECT_EQ(S().PanelShake, 1);
    EXPECT_EQ(S().AltitudeCountOn, 1);
    EXPECT_EQ(S().AltitudeStep, 24);
    EXPECT_EQ(S().VelocityCountOn, 1);
    EXPECT_EQ(S().VelocityStep, 1);
    EXPECT_EQ(plays(1, "lnchstrt.wav"), 1);
    run(5);
    EXPECT_EQ(S().VWarningOn, 1);
    EXPECT_EQ(S().RemarksText, "TOWER CLEAR...HOUSTON CONTROLLING\r LAUNCH COMMIT\rRADAR TRACKING");
}

} // namespace

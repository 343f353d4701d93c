// The rendezvous-radar run on the CSM radar page, through the master tick: 28 steps once a
// mission, each restarting the radar tone, the labels following the step table.
#include <gtest/gtest.h>

#include <string>

#include "platform/legacy/text.h"
#include "tests/frame/fixture_files.h"
#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

struct Radar : SystemsFixture {
    frame_test::TempFolder driveC;

    // The run needs both switches at 6, a target and tracking on; the cases below take these away
    // one at a time. The tone file must exist on the mapped drive for its plays to be counted. If
    // the mixer does not start, the assertion keeps the test body from running.
    void SetUp() override {
        driveC.file("taurel/hdaudio/landspy.wav", frame_test::silentWav());
        h.backend().drives().setDrive('C', driveC.path().string());
        S.HdAudioPath = "C:\\TAUREL\\hdaudio";
        S.AssetDrive = "C:";
        ASSERT_EQ(prog.sound.InitMixer(), -1);
        S.RunState = 1;
        S.ConsoleView = 2;
        S.CSMPanel2Switches.set(12, 6);
        S.CSMPanel2Switches.set(22, 6);
        S.RadarTargetPresent = -1;
        S.RadarTrackingOn = -1;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) prog.frmTime.masterTimer_Timer();
    }
    // The radar tone's plays on channel 3: loops and single plays.
    int tones(bool looping) {
        // The mixer's call list is never emptied here, so the result is a total since the start of
        // the test. A pause shows as a total that stops growing.
        int n = 0;
        for (const plat::MixerCall& c : h.backend().mixer().calls())
            if (c.op == plat::MixerCall::Op::Play && c.channel == 3 && c.loop == looping &&
                plat::LCase(c.path).find("landspy.wav") != std::string::npos)
                ++n;
        return n;
    }
    std::string label(int i) { return csm.radarData(i).Caption(); }
    double markTop() { return csm.radarData(6).Top(); }
};

TEST_F(Radar, TheLabelsFollowTheStepTable) {
    const struct {
        int step;
        double top;
        const char *bearing, *angle, *range;
    } after[] = {
        {1, 1650, "180", "0", "10m"},     {6, 2650, "180", "-20", "90m"},
        {7, 2850, "180", "-15", "90m"},   {8, 4000, "195", "-15", "130m"},
        {12, 4000, "260", "-10", "190m"}, {16, 4000, "320", "0", "190m"},
        {28, 4000, "320", "0", "190m"},
    };
    int done = 0;
    for (const auto& a : after) {
        // The steps in the table are totals, so only the difference is ticked. The rows must
        // therefore stay in rising order.
        tick(a.step - done);
        done = a.step;
        EXPECT_EQ(markTop(), a.top) << "step " << a.step;
        EXPECT_EQ(label(0), a.bearing) << "step " << a.step;
        EXPECT_EQ(label(2), a.angle) << "step " << a.step;
        EXPECT_EQ(label(5), a.range) << "step " << a.step;
    }
    EXPECT_TRUE(csm.radarData(4).Visible());
    EXPECT_TRUE(csm.radarData(6).Visible());
}

// The last tick does two things: it restarts the loop as the earlier ones did, then plays the tone
// once without looping on the same channel. That makes 28 loops and one single play, and tracking
// goes off in the same tick.
TEST_F(Radar, EachStepRestartsTheToneAndTheLastEndsIt) {
    tick(27);
    EXPECT_EQ(tones(true), 27);
    EXPECT_EQ(tones(false), 0);
    EXPECT_EQ(S.RadarTrackingOn, -1);
    tick();
    EXPECT_EQ(tones(true), 28);
    EXPECT_EQ(tones(false), 1);
    EXPECT_EQ(S.RadarTrackingOn, 0);
    EXPECT_EQ(S.ChannelPlays[3].Loops, 0) << "the single play replaced the loop";
    tick(10); // the run is over for the mission: no tone, no label moves
    EXPECT_EQ(tones(true), 28);
    EXPECT_EQ(tones(false), 1);
}

// The ten ticks with a switch off are not counted as steps. Had they been, the bearing would have
// passed step 16 and read 320 instead of 245.
TEST_F(Radar, TheRunPausesWithEitherSwitchOffAndGoesOnWhereItStopped) {
    tick(10);
    S.CSMPanel2Switches.set(12, 0);
    tick(5);
    S.CSMPanel2Switches.set(12, 6);
    S.CSMPanel2Switches.set(22, 0);
    tick(5);
    EXPECT_EQ(tones(true), 10);
    EXPECT_EQ(label(0), "230") << "step 10";
    S.CSMPanel2Switches.set(22, 6);
    tick();
    EXPECT_EQ(label(0), "245") << "step 11 comes next";
}

// Target and tracking act separately. Losing the target stops the steps and the tone but leaves
// the mark in view; clearing the tracking flag hides it on the next tick.
TEST_F(Radar, WithoutATargetTheRunStands) {
    tick(3);
    S.RadarTargetPresent = 0; // clock 500: the LM is no longer a target
    tick(5);
    EXPECT_EQ(tones(true), 3);
    EXPECT_EQ(label(5), "30m");
    EXPECT_TRUE(csm.radarData(6).Visible()) << "tracking still shows the mark";
    S.RadarTrackingOn = 0;
    tick();
    EXPECT_FALSE(csm.radarData(4).Visible());
    EXPECT_FALSE(csm.radarData(6).Visible());
}

} // namespace

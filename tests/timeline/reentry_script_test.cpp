// The re-entry script: the re-entry model switched on and off, the scene around it, the
// parachute clip, splashdown and the end of a mission flown to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/timeline/return_fixture.h"

namespace {

using timeline_test::ReturnFixture;

// Runs the re-entry steps against the shared mission state and checks the model's flags, the
// sounds, the read-outs and the ending they leave. SetUp takes the return fixture's console, then
// sets phase 11 and the link on OMNI, which is how the return script hands over. A test either
// goes through the steps in order with runTo or jumps straight to one with run, planting
// beforehand the values that step reads or is expected to overwrite.
struct ReentryScript : ReturnFixture {
    void SetUp() override {
        ReturnFixture::SetUp();
        S().MissionPhase = 11;
        S().LinkUsesBravo = 0;
    }
    // Every step from 2825 on to `last`, as the run loop dispatches them.
    void runTo(int16_t last) {
        // The RunState test stops the loop after the step that ends the mission: runTo(2995)
        // leaves MissionClock at 2990 and never runs 2995.
        for (int16_t clock = 2825; clock <= last && S().RunState == 1; clock += 5) run(clock);
    }
};

TEST_F(ReentryScript, FlownToTheEndItSplashesDownAndEndsWithTheCrewAlive) {
    runTo(2995);
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 999);
    EXPECT_EQ(S().CrewLost, 0);
    EXPECT_EQ(S().MissionPhase, 12);
    EXPECT_EQ(S().MissionClock, 2990);
    EXPECT_EQ(clips(), std::vector<std::string>{"success\\shot29.avi"});
    EXPECT_EQ(S().ReentryActive, 0);
    EXPECT_EQ(S().RemarksText, "MISSION COMPLETE");
    EXPECT_EQ(S().ChecklistIndex, 126);
    EXPECT_EQ(lastPlay(1), "c:\\hdaudio\\mc290a.wav");
}

TEST_F(ReentryScript, TheModelRunsFromTheInterfaceUntilTheChutes) {
    struct Flags {
        int16_t clock;
        int16_t active, buffeting, shake, frames, dot, signalLost;
    };
    // Flags as they stand once the step at clock has run. The signal is lost by 2875 and back by
    // 2935; buffeting is over by 2930, yet the model stays active until 2960.
    const Flags kAfter[] = {
        {2855, 0, 0, 0, 0, 0, 0},    {2865, 1, -1, 1, 0, 0, 0},   {2875, 1, -1, 1, 0, -1, -1},
        {2880, 1, -1, 3, 1, -1, -1}, {2905, 1, -1, 1, 1, -1, -1}, {2920, 1, -1, 3, 1, -1, -1},
        {2930, 1, 0, 0, 0, -1, -1},  {2935, 1, 0, 0, 0, -1, 0},   {2960, 0, 0, 0, 0, -1, 0},
    };
    // Kept outside the row loop so that no step runs twice: after row 2855 the clock stands at
    // 2860, and row 2865 runs 2860 and 2865.
    int16_t clock = 2825;
    for (const Flags& f : kAfter) {
        for (; clock <= f.clock; clock += 5) run(clock);
        SCOPED_TRACE(f.clock);
        EXPECT_EQ(S().ReentryActive, f.active);
        EXPECT_EQ(S().ReentryBuffeting, f.buffeting);
        EXPECT_EQ(S().PanelShake, f.shake);
        EXPECT_EQ(S().ReentryFramesOn, f.frames);
        EXPECT_EQ(S().ReentryDotOn, f.dot);
        EXPECT_EQ(S().SignalLost, f.signalLost);
    }
}

TEST_F(ReentryScript, AModelStoppedInTheCyclesIsStartedAgain) {
    for (int16_t clock : {2930, 2940, 2950}) {
        // Cleared before each step, so the 1 found afterwards was set by that step and not left
        // over from the entry at 2865.
        S().ReentryActive = 0;
        run(clock);
        EXPECT_EQ(S().ReentryActive, 1) << clock;
    }
}

TEST_F(ReentryScript, TheEntryStartsTheVelocityAtTwentyFiveThousandWithItsNoise) {
    S().VelocityDigits = {9, 9, 9, 9, 9, 9, 9};
    run(2865);
    // The digits are stored units first, so 0, 0, 0, 5, 2 reads 25000 with a zero in front. The 9
    // left in the last place shows that the step does not write it.
    EXPECT_EQ(S().VelocityDigits, (std::array<int16_t, 7>{0, 0, 0, 5, 2, 0, 9}));
    EXPECT_EQ(S().AmbienceLoop, 1);
    EXPECT_EQ(lastPlay(4), "d:\\sfx\\135sfx97.wav");
    EXPECT_EQ(S().ChannelPlays[4].Loops, -1);

    run(2880);
    EXPECT_EQ(lastPlay(0), "d:\\sfx\\136sfx98.wav");
    EXPECT_EQ(S().ExternalCameraAvailable, 0);
    run(2905);
    EXPECT_EQ(lastPlay(0), "d:\\sfx\\35sfx7.wav");
    run(2930);
    EXPECT_EQ(lastPlay(0), "c:\\hdaudio\\csm10sec.wav");
}

TEST_F(ReentryScript, TheRatesAtTheInterfaceAndWhenTheCyclesAreOver) {
    run(2845);
    std::vector<int> pitch = shown(prog->frmLunar.imgCSM1pr);
    EXPECT_EQ(pitch[0], 0);
    EXPECT_LE(pitch[1], 2);
    EXPECT_EQ(shown(prog->frmLunar.imgCSM1yr)[1], 0);
    EXPECT_LE(shown(prog->frmLunar.imgCSM1rr)[1], 1);
    run(2930);
    for (auto* places :
         {&prog->frmLunar.imgCSM1pr, &prog->frmLunar.imgCSM1yr, &prog->frmLunar.imgCSM1rr}) {
        const std::vector<int> d = shown(*places);
        EXPECT_EQ(d[0], 0);
        EXPECT_EQ(d[1], 0);
        // The last two places may hold any digit; shown gives -1 for a picture that is none, which
        // this rules out.
        EXPECT_GE(d[2], 0);
        EXPECT_GE(d[3], 0);
    }
}

TEST_F(ReentryScript, TheParachuteClipPlaysOnceAndTheCellOfPyroArmAloneGoesOff) {
    run(2960);
    // With this flag set the step at 2970 plays no clip, and 2975 then clears it.
    S().ClipShown = -1; // shown already
    run(2970);
    EXPECT_TRUE(clips().empty());
    S().CSMPanel2Switches.set(25, 6);
    // Lit by hand so that cell and picture can be told apart: 2975 sets the cell to 0 but leaves
    // the on picture showing.
    prog->frmLunar.imgCSM2bf(25).loadPicture(S().CSMPanel2OnPictures.get(25));
    run(2975);
    EXPECT_EQ(S().ClipShown, 0);
    EXPECT_EQ(S().CSMPanel2Switches.get(25), 0);
    EXPECT_EQ(prog->frmLunar.imgCSM2bf(25).Picture()->get(16, 16), csm_test::kOnColour);
}

TEST_F(ReentryScript, SplashdownOutsideTheEntryPhaseKeepsThePhaseAndStillEnds) {
    // Splashdown moves the phase to 12 from 11 only, while the ending does not depend on it.
    S().MissionPhase = 10;
    runTo(2995);
    EXPECT_EQ(S().MissionPhase, 10);
    EXPECT_EQ(S().EndReason, 999);
}

TEST_F(ReentryScript, WithThePrimaryLinkDownTheVoicesAreSkippedAndAllElseHappens) {
    S().OmniBandOn = 0;
    S().CrewLost = 0;
    runTo(2995);
    EXPECT_EQ(lastPlay(1), "") << "every call of the re-entry goes over OMNI";
    EXPECT_EQ(S().ChecklistIndex, 126);
    EXPECT_EQ(S().EndReason, 999);
    EXPECT_EQ(S().MissionPhase, 12);
}

TEST_F(ReentryScript, TheEndLeavesTheCrewAsItStands) {
    // The ending step writes EndReason but not CrewLost, so a crew already marked lost stays lost.
    S().CrewLost = -1;
    run(2990);
    EXPECT_EQ(S().EndReason, 999);
    EXPECT_EQ(S().CrewLost, -1);
}

} // namespace

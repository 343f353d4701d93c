// The configuration checks and the hold prompts, called directly; the spacing of the prompts in a
// running mission is in hold_pacing_test.cpp.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/timeline/timeline_fixture.h"

namespace {

using timeline_test::TimelineFixture;

// The switches of each configuration, in the order the prompts name them.
const SwitchRef kDocking[] = {CSM2(22), CSM2(25), CSM1(13)};
// The order is part of the test: the first entry is the first one prompted for, and with all but
// the last on, the prompt must name the last.
const SwitchRef kDescent[] = {LM3(17), LM2(5),  LM2(8),  LM3(31), LM2(0),  LM2(3),
                              LM2(15), LM3(21), LM3(29), LM3(33), LM2(7),  LM2(13),
                              LM2(2),  LM2(1),  LM1(8),  LM1(4),  LM1(3),  LM1(5),
                              LM2(11), LM3(9),  LM3(14), LM3(18), LM2(16), LM3(30)};
// The final switch, LM3(30), also ends the descent list, but here its prompt is mc140.wav and
// there mc106.wav.
const SwitchRef kAscent[] = {LM2(10), LM2(1),  LM1(6),  LM2(6), LM3(14), LM3(9),
                             LM3(18), LM3(29), LM3(33), LM1(3), LM1(5),  LM3(30)};

// Prompts are made by calling MainAlternate directly, so a test counts calls and no time passes.
// Each hold allows five prompts, and the sixth call ends the mission.
struct Holds : TimelineFixture {
    void SetUp() override {
        TimelineFixture::SetUp();
        S().RunState = 1;
        S().ClockRunning = 1;
        for (const char* wav : {"mc44.wav", "mc45.wav", "mc47.wav", "mc65.wav", "mc66.wav",
                                "mc106.wav", "mc125.wav", "mc140.wav", "doucopy3.wav"})
            driveD.file(std::string("misscon/") + wav, frame_test::silentWav());
        driveD.file("warnings/warnabrt.wav", frame_test::silentWav());
        driveC.file("hdaudio/noconfig.wav", frame_test::silentWav());
    }
    // The bank is used without a test, so the reference must name a panel that exists, 1 to 6.
    void set(SwitchRef sw, int16_t cell) { switchBank(*prog, sw.panel)->cells.set(sw.index, cell); }
    // The list's length is deduced from the array itself, so a list can grow without a count to
    // keep in step.
    template <size_t N> void setAll(const SwitchRef (&list)[N], int16_t cell) {
        for (SwitchRef sw : list) set(sw, cell);
    }
    // Puts the clock in the state a failed check leaves behind; the reason selects the list: 0
    // docking, 1 descent, 2 ascent.
    void hold(int16_t reason) {
        S().ClockOnHold = -1;
        S().HoldReason = reason;
    }
    void prompt() { prog->timeline.MainAlternate(); }
    // Completes the held list for one prompt, so that the next hold counts from zero.
    void releaseHold() {
        for (int16_t panel = 1; panel <= 6; ++panel)
            for (int i = 0; i <= 40; ++i) switchBank(*prog, panel)->cells.set(i, kSwitchOn);
        prompt();
        // Everything goes off again, or the next hold would find its list complete and release at
        // once instead of naming a switch.
        for (int16_t panel = 1; panel <= 6; ++panel)
            for (int i = 0; i <= 40; ++i) switchBank(*prog, panel)->cells.set(i, kSwitchOff);
    }
    std::string lastCall() { return S().ChannelPlays[1].FileName; }
    // The band is on in both cases, so the station match alone decides whether the link is open.
    void openSecondLink(bool open) {
        S().SecondStationRequired = 2;
        S().SecondStation = open ? 2 : 999;
        S().BravoBandOn = -1;
    }
};

TEST_F(Holds, FivePromptsNameTheMissingSwitchAndTheSixthEndsTheMission) {
    hold(1);
    for (int call = 1; call <= 5; ++call) {
        prompt();
        EXPECT_EQ(lastCall(), "d:\\misscon\\mc65.wav") << call;
        // SetUp leaves the clock running, so the stop comes from the prompt.
        EXPECT_EQ(S().ClockRunning, 0);
        EXPECT_EQ(S().RunState, 1);
    }
    EXPECT_EQ(plays(1, "mc65.wav"), 5);
    prompt();
    EXPECT_EQ(plays(1, "mc65.wav"), 5) << "the sixth call names nothing";
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 8);
    EXPECT_EQ(S().CrewLost, -1);
}

TEST_F(Holds, EachPromptNamesTheFirstSwitchStillMissing) {
    struct Case {
        int16_t reason;
        // This is the first entry of its list, so turning it on must move the next prompt to the
        // second entry.
        SwitchRef on; // turned on before the second prompt
        const char* second;
    };
    const Case cases[] = {
        {1, LM3(17), "d:\\misscon\\mc66.wav"},
        {2, LM2(10), "d:\\misscon\\mc126.wav"},
        {0, CSM2(22), "d:\\misscon\\mc45.wav"},
    };
    // The docking prompts are heard only over the second link; the case with reason 0 needs it.
    openSecondLink(true);
    driveD.file("misscon/mc126.wav", frame_test::silentWav());
    for (const Case& c : cases) {
        hold(c.reason);
        prompt();
        set(c.on, kSwitchOn);
        prompt();
        EXPECT_EQ(lastCall(), c.second) << c.reason;
        set(c.on, kSwitchOff);
        // Each case uses two prompts. If the count carried over, the third case's second prompt
        // would be the sixth call and end the mission instead of naming a switch.
        releaseHold();
    }
}

TEST_F(Holds, TheLastSwitchOfEachListIsNamedAndItsCompletionReleasesTheClock) {
    struct Case {
        int16_t reason;
        const SwitchRef* list;
        size_t size;
        const char* lastVoice;
        // The flags live in different objects, one in the shared state and two in the timeline. A
        // function returning a reference lets the loop both clear and read whichever belongs to
        // the case.
        int16_t& (*flag)(Program&);
    };
    const Case cases[] = {
        {0, kDocking, std::size(kDocking), "d:\\misscon\\mc47.wav",
         [](Program& p) -> int16_t& { return p.S.DockingPending; }},
        {1, kDescent, std::size(kDescent), "d:\\misscon\\mc106.wav",
         [](Program& p) -> int16_t& { return p.timeline.DescentConfigOK; }},
        {2, kAscent, std::size(kAscent), "d:\\misscon\\mc140.wav",
         [](Program& p) -> int16_t& { return p.timeline.AscentConfigOK; }},
    };
    openSecondLink(true);
    for (const Case& c : cases) {
        S().LandingPending = 0;
        c.flag(*prog) = 0;
        // Stops one short of the end: of the three docking switches the first two go on, leaving
        // CSM1(13) to be named by mc47.wav.
        for (size_t i = 0; i + 1 < c.size; ++i) set(c.list[i], kSwitchOn);
        hold(c.reason);
        prompt();
        EXPECT_EQ(lastCall(), c.lastVoice);
        EXPECT_EQ(S().ClockOnHold, -1);
        set(c.list[c.size - 1], kSwitchOn);
        prompt();
        EXPECT_EQ(S().ClockOnHold, 0) << c.reason;
        EXPECT_EQ(S().ClockRunning, 1);
        EXPECT_EQ(c.flag(*prog), -1);
        // Releasing clears ClockOnHold but not the reason, so the reason alone does not tell
        // whether a hold is active.
        EXPECT_EQ(S().HoldReason, c.reason) << "kept";
        EXPECT_EQ(S().LandingPending, 0) << "a release is not a passed check";
        // The lists share switches, so this one is turned off before the next case builds its own
        // incomplete list.
        for (size_t i = 0; i < c.size; ++i) set(c.list[i], kSwitchOff);
    }
}

// Four prompts and the releasing call make five. Had the count gone on, the first prompt of the
// new hold would already be the sixth call and end the mission.
TEST_F(Holds, ARecountStartsAtEachRelease) {
    hold(2);
    for (int call = 0; call < 4; ++call) prompt();
    setAll(kAscent, kSwitchOn);
    prompt(); // fifth call: released
    setAll(kAscent, kSwitchOff);
    hold(2);
    for (int call = 0; call < 5; ++call) prompt();
    EXPECT_EQ(S().RunState, 1) << "a new hold has five prompts of its own";
    prompt();
    EXPECT_EQ(S().RunState, 0);
}

// The sixth call ends the mission even with the list complete, and the hold is not released, so
// the limit takes precedence over the switches.
TEST_F(Holds, AListCompletedAtTheSixthCallComesTooLate) {
    hold(0);
    for (int call = 0; call < 5; ++call) prompt();
    setAll(kDocking, kSwitchOn);
    prompt();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 8);
    EXPECT_EQ(S().ClockOnHold, -1);
}

TEST_F(Holds, AUsedUpSwitchNeverSatisfiesAList) {
    hold(0);
    // All the docking switches go on before one is marked used up, so that cell is the single
    // reason the list stays incomplete.
    setAll(kDocking, kSwitchOn);
    set(CSM2(25), kSwitchUsed);
    for (int call = 0; call < 6; ++call) prompt();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 8);
}

TEST_F(Holds, TheDockingPromptsAreSilentWithoutTheSecondLinkButStillCount) {
    // Without the link the first docking voice never plays, but the clock still stops and the
    // calls still lead to the sixth.
    openSecondLink(false);
    hold(0);
    for (int call = 0; call < 5; ++call) prompt();
    EXPECT_EQ(plays(1, "mc44.wav"), 0);
    EXPECT_EQ(S().ClockRunning, 0);
    prompt();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 8);
}

TEST_F(Holds, AHoldReasonNamingNoListDoesNothing) {
    for (int16_t reason : {-1, 3, 999}) {
        hold(reason);
        // Seven calls would be more than enough to end a real hold. Here they neither stop the
        // clock nor use up any prompts, as the valid hold afterwards shows by surviving five.
        for (int call = 0; call < 7; ++call) prompt();
        EXPECT_EQ(S().RunState, 1) << reason;
        EXPECT_EQ(S().ClockRunning, 1);
        EXPECT_EQ(S().ClockOnHold, -1);
    }
    hold(1);
    for (int call = 0; call < 5; ++call) prompt();
    EXPECT_EQ(S().RunState, 1) << "those calls were not counted";
}

// The checks that a step makes once.
TEST_F(Holds, TheLaunchCheckEndsTheMissionOnAnyMissingSwitch) {
    const SwitchRef all[] = {CSM2(23), CSM2(7),  CSM2(4), CSM2(3),  CSM2(2),  CSM2(9),  CSM2(1),
                             CSM2(6),  CSM2(29), CSM1(9), CSM1(8),  CSM1(10), CSM3(24), CSM3(31),
                             CSM3(6),  CSM3(27), CSM3(1), CSM3(20), CSM3(11), CSM3(18), CSM3(25),
                             CSM3(32), CSM3(13), CSM3(9), CSM3(23), CSM3(3)};
    setAll(all, kSwitchOn);
    prog->timeline.LaunchProfile();
    EXPECT_EQ(S().RunState, 1);
    for (SwitchRef missing : all) {
        // The previous pass ended the mission, so the run state is restored before the next switch
        // is tried.
        S().RunState = 1;
        S().CrewLost = 0;
        set(missing, kSwitchOff);
        prog->timeline.LaunchProfile();
        EXPECT_EQ(S().RunState, 0) << missing.panel << " " << missing.index;
        EXPECT_EQ(S().EndReason, 0);
        EXPECT_EQ(S().CrewLost, 0);
        set(missing, kSwitchOn);
    }
    // One warning for each missing switch, 26 in all, and none from the complete configuration at
    // the start.
    EXPECT_EQ(plays(1, "noconfig.wav"), static_cast<int>(std::size(all)));
}

TEST_F(Holds, TheBurnCheckSetsItsFlag) {
    const SwitchRef all[] = {CSM1(8), CSM1(10), CSM1(11), CSM3(1),
                             CSM3(6), CSM3(20), CSM3(27), CSM3(22)};
    setAll(all, kSwitchOn);
    prog->timeline.goForBurn();
    EXPECT_EQ(S().BurnConfigOK, -1);
    // One switch at a time is used up while the other seven stay on, so each alone is enough to
    // turn the flag to 0.
    for (SwitchRef missing : all) {
        set(missing, kSwitchUsed);
        prog->timeline.goForBurn();
        EXPECT_EQ(S().BurnConfigOK, 0) << missing.panel << " " << missing.index;
        set(missing, kSwitchOn);
    }
}

// A passed descent check sets its flag and LandingPending. A failed one clears the flag and starts
// a hold whose reason tells MainAlternate which list to prompt from.
TEST_F(Holds, TheLMChecksPassOrHoldTheClock) {
    setAll(kDescent, kSwitchOn);
    prog->timeline.landProfile();
    EXPECT_EQ(prog->timeline.DescentConfigOK, -1);
    EXPECT_EQ(S().LandingPending, -1);
    EXPECT_EQ(S().ClockOnHold, 0);

    set(LM2(16), kSwitchOff);
    prog->timeline.landProfile();
    EXPECT_EQ(prog->timeline.DescentConfigOK, 0);
    EXPECT_EQ(S().ClockOnHold, -1);
    EXPECT_EQ(S().HoldReason, 1);
    EXPECT_EQ(lastCall(), "d:\\warnings\\warnabrt.wav");
    EXPECT_EQ(S().ChannelPlays[1].Loops, -1);

    // The failed descent check left the clock on hold. Clearing it by hand lets the passing ascent
    // check show that it starts no hold; LM2(16), still off, is not on the ascent list.
    S().ClockOnHold = 0;
    setAll(kAscent, kSwitchOn);
    prog->timeline.liftOffProfile();
    EXPECT_EQ(prog->timeline.AscentConfigOK, -1);
    EXPECT_EQ(S().ClockOnHold, 0);
    set(LM1(3), kSwitchOff);
    prog->timeline.liftOffProfile();
    EXPECT_EQ(prog->timeline.AscentConfigOK, 0);
    EXPECT_EQ(S().ClockOnHold, -1);
    EXPECT_EQ(S().HoldReason, 2);
    EXPECT_EQ(lastCall(), "d:\\misscon\\doucopy3.wav");
}

} // namespace

// The translunar script: the docking configuration and the docking's hand-backs, the abort calls,
// the star sightings, the checks before each burn, the ignition tests with their one retry, the
// malfunction draws, and the band flip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/timeline/script_fixture.h"
#include "timeline/csm_step.h"

namespace {

using timeline_test::Asked;
using timeline_test::ScriptFixture;

// Puts the mission in phase 2 and runs the translunar steps, either one clock value at a time or
// flown over a stretch, then compares the sounds asked for, the state, the clips and the recorded
// endings with the expected ones. A test keeps one program for its whole body, so the table loops
// put back the fields a step writes before the next row. In the flown tests the crew hook acts
// just before a step is dispatched and sets again the switches that earlier steps have reset. Many
// state flags hold -1 for yes and 0 for no.
struct TranslunarScript : ScriptFixture {
    void SetUp() override {
        ScriptFixture::SetUp();
        S().MissionPhase = 2;
        S().LinkUsesBravo = 1;
    }
    // The crew's screen goes to the flight screen as CSM panel-2 switch 0 takes it there.
    void onFlightScreen() {
        // Transfer takes no arguments, so where the crew comes from and goes to has to be in the
        // state first.
        S().CurrentConsole = 1;
        S().NextConsole = 3;
        prog->frmTime.Transfer();
        ASSERT_EQ(S().ConsoleView, 7);
    }
    // Everything the burns ask for, set as announced.
    void burnReady() {
        S().DurationSetOK = S().ThrustSetOK = -1;
        S().EngineBreakerOn = -1;
        S().StarFinderOpened = -1;
        // The cells are written straight into the banks, not pressed, so no click is played and no
        // power lock is asked.
        for (SwitchRef sw :
             {CSM1(8), CSM1(10), CSM1(11), CSM3(1), CSM3(6), CSM3(20), CSM3(27), CSM3(22)})
            setOn(sw);
    }
    // The crew turning the heaters and the water stir on again after each reset.
    void heatersBackOn(int16_t clock) {
        // Each switch goes on ahead of the step that checks it: CSM3(28) at 645 for 650, CSM2(10)
        // at 720 for 760, and CSM3(7) at 730 for 765. The checks at 760 and 765 also turn their
        // switch off, so a burn flown a second time needs both on again.
        if (clock == 720) setOn(CSM2(10));
        if (clock == 730) setOn(CSM3(7));
        if (clock == 645) setOn(CSM3(28));
    }
    int16_t cell(SwitchRef sw) { return step().cell(sw); }
};

// ---- The docking -----------------------------------------------------------------------------

TEST_F(TranslunarScript, TheDockingConfigurationSetsTheDockingPendingOrHoldsTheClock) {
    struct Row {
        bool jettisoned;
        std::vector<SwitchRef> on;
        int16_t pending, hold, reason;
        const char* end;
    };
    // The docking becomes pending only with the stage jettisoned and all three switches on. One
    // switch off holds the clock with reason 0; a stage still attached ends the mission with 14
    // and sets no hold.
    const Row rows[] = {
        {true, {CSM2(22), CSM2(25), CSM1(13)}, -1, 0, 999, ""},
        {true, {CSM2(25), CSM1(13)}, 0, -1, 0, ""},
        {true, {CSM2(22), CSM1(13)}, 0, -1, 0, ""},
        {true, {CSM2(22), CSM2(25)}, 0, -1, 0, ""},
        {false, {CSM2(22), CSM2(25), CSM1(13)}, 0, 0, 999, "end 14 crew lost"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.jettisoned << " " << r.on.size());
        for (SwitchRef sw : {CSM2(22), CSM2(25), CSM1(13)}) setCell(sw, kSwitchOff);
        for (SwitchRef sw : r.on) setOn(sw);
        S().S4BJettisoned = r.jettisoned ? -1 : 0;
        S().DockingPending = S().ClockOnHold = 0;
        // 999 is a marker: finding it afterwards means that the step left HoldReason alone, where
        // a hold writes 0.
        S().HoldReason = 999;
        // The engine starts out burning so that each row shows the step shutting it off, whichever
        // way the check goes.
        S().EngineBurning = -1;
        S().RunState = 1;
        ends.clear();
        run(490);
        EXPECT_EQ(S().DockingPending, r.pending);
        EXPECT_EQ(S().ClockOnHold, r.hold);
        EXPECT_EQ(S().HoldReason, r.reason);
        EXPECT_EQ(S().EngineBurning, 0);
        EXPECT_EQ(ends, *r.end ? std::vector<std::string>{r.end} : std::vector<std::string>{});
    }
}

TEST_F(TranslunarScript, At505OnlyACrewStillIdleOnTheConsoleIsToldToAbort) {
    for (int k = 0; k < 8; ++k) {
        // The three bits of k give all eight combinations. Only k = 4 acts: the console in front,
        // switch 0 off and the second link up.
        const bool flightScreen = k & 1, alignSight = k & 2, secondLink = k & 4;
        SCOPED_TRACE(testing::Message() << flightScreen << alignSight << secondLink);
        S().ConsoleView = flightScreen ? 7 : 1;
        setCell(CSM2(0), alignSight ? kSwitchOn : kSwitchOff);
        tune(true, secondLink);
        setCell(CSM2(35), kSwitchOff);
        setCell(CSM2(36), kSwitchOff);
        S().MissionPhase = 2;
        S().AbortPending = 0;
        const Asked asked = run(505);
        const bool acts = !flightScreen && !alignSight && secondLink;
        EXPECT_EQ(asked[1], acts ? voice("abortdoc.wav") : "");
        EXPECT_EQ(S().MissionPhase, acts ? 11 : 2);
        EXPECT_EQ(S().AbortPending, acts ? -1 : 0);
        EXPECT_EQ(asked[2], acts ? voice("csmclick.wav") : "") << "the band flip's press";
        EXPECT_EQ(cell(CSM2(35)), acts ? kSwitchOn : kSwitchOff) << "BRAVO was on: to OMNI";
    }
}

TEST_F(TranslunarScript, AFailedDockingHandedBackEndsTheMissionAtOnce) {
    onFlightScreen();
    S().MissionClock = 565; // the flight screen's hand-back
    // The ending at 565 clears RunState, which stops the flight before 570 is dispatched.
    const std::vector<int16_t> ran = fly(565, 570);
    EXPECT_EQ(ran, std::vector<int16_t>{565});
    EXPECT_EQ(ends, std::vector<std::string>{"end 6 crew lost"});
    EXPECT_EQ(S().EndReason, 6);
    EXPECT_NE(S().MissionPhase, 11) << "560 never ran";
    EXPECT_FALSE(prog->docking.isLoaded());
}

TEST_F(TranslunarScript, ADockingHandedBackGoesToTheConsoleAndOnWithTheScript) {
    onFlightScreen();
    // Four steps run here, 615, 620, 625 and 630, and what they leave is checked together at the
    // end.
    fly(615, 630);
    EXPECT_EQ(S().ConsoleView, 3);
    EXPECT_TRUE(prog->frmLunar.isLoaded());
    EXPECT_FALSE(prog->docking.isLoaded());
    EXPECT_EQ(S().DockingScreenClosing, -1);
    EXPECT_EQ(S().ProblemArmed, -1) << "the malfunction draw at 625";
    EXPECT_EQ(S().LinkUsesBravo, 0) << "630 switches to OMNI";
    EXPECT_EQ(S().RemarksText, "SIGNAL LOSS SWITCH TO OMNI\rIMU NO UPDATES");
    EXPECT_TRUE(ends.empty());
}

TEST_F(TranslunarScript, AHandBackOf615WithTheConsoleInFrontChangesNoScreen) {
    prog->frmLunar.gCSM3(0).setValue(42); // a load would reset it
    run(615);
    EXPECT_EQ(S().ConsoleView, 1);
    EXPECT_EQ(prog->frmLunar.gCSM3(0).Value(), 42);
    EXPECT_FALSE(prog->docking.isLoaded());
}

TEST_F(TranslunarScript, ADockingNotDoneBy560IsAbortedAndEndsAt565) {
    onFlightScreen();
    // With BRAVO on, the flip presses OMNI, switch 35, which is the cell checked below; with it
    // off, it would press 36.
    S().BravoBandOn = -1;
    // 560 announces the abort, and fly clears AbortPending and moves on, so 565 is still reached;
    // its ending stops the flight there.
    const std::vector<int16_t> ran = fly(555, 570);
    EXPECT_EQ(ran, (std::vector<int16_t>{555, 560, 565}));
    EXPECT_EQ(S().MissionPhase, 11);
    EXPECT_EQ(cell(CSM2(35)), kSwitchOn) << "the band flip";
    EXPECT_EQ(ends, std::vector<std::string>{"end 6 crew lost"});
    EXPECT_FALSE(prog->docking.isLoaded());
}

TEST_F(TranslunarScript, The560And565TransfersWithTheCrewStillOnTheConsoleLoadNothingTwice) {
    S().ReentryRCSUnits = 12; // a second load of the console would set 30
    run(560);
    EXPECT_TRUE(prog->frmLunar.isLoaded());
    EXPECT_EQ(S().ReentryRCSUnits, 12);
    EXPECT_FALSE(prog->docking.isLoaded());
    EXPECT_EQ(S().ConsoleView, 3);
    EXPECT_EQ(S().AbortPending, -1);
    run(565);
    EXPECT_EQ(ends, std::vector<std::string>{"end 6 crew lost"});
    EXPECT_FALSE(prog->docking.isLoaded());
}

TEST_F(TranslunarScript, AClockValueWithoutAStepChangesNothing) {
    // All of these lie in main3's range, 415 to 964, and some are multiples of five that the run
    // loop can reach. 655 and 845 matter most: a failed burn stores them as the clock, and the
    // loop then adds 5 and goes on with 660 or 850. A step placed on either would be passed over
    // after a retry.
    for (int16_t clock : {417, 480, 566, 600, 614, 616, 655, 845, 964}) {
        SCOPED_TRACE(clock);
        S().RemarksText = "before";
        S().ConsoleView = 1;
        const Asked asked = run(clock);
        EXPECT_EQ(asked, Asked{});
        EXPECT_EQ(S().RemarksText, "before");
        EXPECT_EQ(S().MissionClock, clock);
        EXPECT_EQ(S().ConsoleView, 1);
        EXPECT_EQ(S().RunState, 1);
    }
    EXPECT_TRUE(clips().empty());
}

// ---- Star sightings --------------------------------------------------------------------------

struct Sighting {
    const char* what;
    int16_t clock;
    std::function<void(ScriptFixture&)> set;
    // Both are the values after the step. An opened sighting leaves -1 with a limit of 80 for the
    // first and 60 for the second; a closed or failed one leaves 0 and 0.
    int16_t pending, limit;
    const char* voice; // "" none
    const char* end;   // "" none
    std::vector<std::string> clips;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
struct Sightings : TranslunarScript, ::testing::WithParamInterface<Sighting> {};

TEST_P(Sightings, OpenAndCloseOnTheirFlags) {
    const Sighting& r = GetParam();
    // 650 and 840 open a sighting, so they start with none pending; 665 and 850 close one, so they
    // start with it pending.
    S().StarSightingPending = r.clock == 650 || r.clock == 840 ? 0 : -1;
    S().StarSightingTimeLimit = 0;
    S().RemarksText = "before";
    r.set(*this);
    const Asked asked = run(r.clock);
    EXPECT_EQ(S().StarSightingPending, r.pending);
    EXPECT_EQ(S().StarSightingTimeLimit, r.limit);
    EXPECT_EQ(asked[1], *r.voice ? voice(r.voice) : "");
    EXPECT_EQ(ends, *r.end ? std::vector<std::string>{r.end} : std::vector<std::string>{});
    EXPECT_EQ(clips(), r.clips);
    if (*r.end) {
        EXPECT_EQ(S().RemarksText, "before") << "a failed check leaves the remarks";
    }
}

void noCrew(ScriptFixture&) {}
void finderOpened(ScriptFixture& t) {
    t.S().StarFinderOpened = -1;
}

// GoogleTest does not accept blanks in a test name, so only letters and digits are kept: "first
// opens" becomes "firstopens". Two rows of one suite must still differ after this, as names have
// to be unique.
std::string named(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

const Sighting kSightings[] = {
    Sighting{"first opens",
             650,
             [](ScriptFixture& t) { t.setOn(CSM3(28)); },
             -1,
             80,
             "STARFIND.wav",
             "",
             {}},
    Sighting{"first without the water stir",
             650,
             noCrew,
             0,
             0,
             "",
             "end 20 crew lost",
             {"death\\shot17.avi"}},
    Sighting{"first closes", 665, finderOpened, 0, 0, "MC51.wav", "", {}},
    Sighting{
        "first never opened", 665, noCrew, 0, 0, "", "end 26 crew lost", {"death\\shot17.avi"}},
    Sighting{"second opens", 840, noCrew, -1, 60, "STARFIND.wav", "", {}},
    Sighting{"second closes", 850, finderOpened, 0, 0, "loiburn.wav", "", {}},
    Sighting{
        "second never opened", 850, noCrew, 0, 0, "", "end 26 crew lost", {"death\\shot17.avi"}}};

INSTANTIATE_TEST_SUITE_P(FirstAndSecond, Sightings, ::testing::ValuesIn(kSightings),
                         [](const auto& param) { return named(param.param.what); });

// ---- The burns -------------------------------------------------------------------------------

struct Heater {
    const char* what;
    int16_t clock;
    SwitchRef heater;
    bool on;
};

struct Heaters : TranslunarScript, ::testing::WithParamInterface<Heater> {};

TEST_P(Heaters, OffAtTheirCheckEndTheMissionAndAreResetEitherWay) {
    const Heater& r = GetParam();
    if (r.on) setOn(r.heater);
    // Zero is a marker for 765: that step must have replaced it even in the row whose heater check
    // fails.
    S().AssignedThrustPercent = 0;
    const Asked asked = run(r.clock);
    EXPECT_EQ(ends,
              r.on ? std::vector<std::string>{} : std::vector<std::string>{"end 20 crew lost"});
    EXPECT_EQ(clips(),
              r.on ? std::vector<std::string>{} : std::vector<std::string>{"death\\shot17.avi"});
    // The switch ends up off in the passing rows too, which is why the crew has to turn it on
    // again before the same check is flown a second time.
    EXPECT_EQ(cell(r.heater), kSwitchOff);
    // A failed check does not cut the step at 760 short: its voice call is still asked for after
    // the ending has been recorded.
    if (r.clock == 760) {
        EXPECT_EQ(asked[1], voice("MC94A.wav")) << "after the check either way";
    } else {
        EXPECT_NE(S().AssignedThrustPercent, 0) << "announced before the check";
    }
}

INSTANTIATE_TEST_SUITE_P(EngineAndTank, Heaters,
                         ::testing::Values(Heater{"engine heater on", 760, CSM2(10), true},
                                           Heater{"engine heater off", 760, CSM2(10), false},
                                           Heater{"tank heater on", 765, CSM3(7), true},
                                           Heater{"tank heater off", 765, CSM3(7), false}),
                         [](const auto& param) { return named(param.param.what); });

struct Settings : TranslunarScript, ::testing::WithParamInterface<int> {};

TEST_P(Settings, BothAreCheckedAt780AndEitherWrongEndsTheMissionOnce) {
    const int k = GetParam();
    // Bit 0 of k spoils the duration and bit 1 the thrust. At k = 3 both are wrong, and still one
    // ending is recorded, not two.
    S().DurationSetOK = (k & 1) ? 0 : -1;
    S().ThrustSetOK = (k & 2) ? 0 : -1;
    run(780);
    EXPECT_EQ(ends,
              k == 0 ? std::vector<std::string>{} : std::vector<std::string>{"end 4 crew lost"});
}

INSTANTIATE_TEST_SUITE_P(DurationAndThrust, Settings, ::testing::Range(0, 4));

struct Ignition {
    int16_t clock;
    // These are the values the step finds, and the next two lines hold what it leaves. retries
    // counts those already used, so 0 still allows one and 1 allows no more.
    int16_t configOK, breaker, retries;
    int16_t clockAfter, retriesAfter, phase, abort;
    bool lit, flipped;
};

struct IgnitionTests : TranslunarScript, ::testing::WithParamInterface<Ignition> {};

TEST_P(IgnitionTests, IgniteRetryOnceOrAbort) {
    const Ignition& c = GetParam();
    S().BurnConfigOK = c.configOK;
    S().EngineBreakerOn = c.breaker;
    S().BurnRetries = c.retries;
    S().MissionPhase = 2;
    // Ignition moves this from 1 to 2, so a 1 afterwards means that the engine was not lit.
    S().StageStates[4] = 1;
    const Asked asked = run(c.clock);
    // A retry works by storing an earlier clock: 790 goes back to 655 and 950 to 845. With the
    // retry used up the clock stays where it is, the phase becomes 10 and the abort is announced.
    EXPECT_EQ(S().MissionClock, c.clockAfter);
    EXPECT_EQ(S().BurnRetries, c.retriesAfter);
    EXPECT_EQ(S().MissionPhase, c.phase);
    EXPECT_EQ(S().AbortPending, c.abort);
    EXPECT_EQ(S().StageStates[4], c.lit ? 2 : 1);
    EXPECT_EQ(S().EngineBurning, c.lit ? -1 : 0);
    EXPECT_EQ(asked[0], c.lit ? voice("2sateng.wav") : "");
    // Of the two aborts only the one at 950 flips the band; the one at 790 leaves this switch off.
    EXPECT_EQ(cell(CSM2(35)), c.flipped ? kSwitchOn : kSwitchOff) << "the band flip";
    EXPECT_EQ(S().RunState, 1);
}

// A configuration or a breaker at 0 is enough by itself to refuse ignition. The second row shows
// that a burn lit on its retry puts the count back from 1 to 0, as an abort does.
INSTANTIATE_TEST_SUITE_P(BurnsThreeAndFour, IgnitionTests,
                         ::testing::Values(Ignition{790, -1, -1, 0, 790, 0, 2, 0, true, false},
                                           Ignition{790, -1, -1, 1, 790, 0, 2, 0, true, false},
                                           Ignition{790, 0, -1, 0, 655, 1, 2, 0, false, false},
                                           Ignition{790, -1, 0, 0, 655, 1, 2, 0, false, false},
                                           Ignition{790, 0, -1, 1, 790, 0, 10, -1, false, false},
                                           Ignition{950, -1, -1, 0, 950, 0, 2, 0, true, false},
                                           Ignition{950, 0, -1, 0, 845, 1, 2, 0, false, false},
                                           Ignition{950, 0, 0, 1, 950, 0, 10, -1, false, true}));

TEST_F(TranslunarScript, EachFailedBurnIsFlownOnceMoreThenAbortedAndTheScriptGoesOn) {
    burnReady();
    for (SwitchRef sw : {CSM3(20)}) setCell(sw, kSwitchOff); // the burn configuration fails
    // The flight starts at 660, past the 645 at which heatersBackOn would turn this one on, so it
    // is set beforehand together with the two heaters.
    setOn(CSM3(28));
    setOn(CSM2(10));
    setOn(CSM3(7));
    crew = [this](int16_t clock) {
        heatersBackOn(clock);
        // 850 checks this flag, so it is set one step earlier. The retry of burn 4 resumes at 850,
        // so 845 is met only once.
        if (clock == 845) S().StarFinderOpened = -1; // the second sighting made
    };
    // The first failure at 790 stores 655, so 660 to 790 are flown again; the second failure
    // aborts and the flight goes on to 795. Burn 4 does the same between 850 and 950.
    const std::vector<int16_t> ran = fly(660, 960);
    auto count = [&](int16_t clock) { return std::count(ran.begin(), ran.end(), clock); };
    EXPECT_EQ(count(660), 2);
    EXPECT_EQ(count(710), 2) << "a fresh malfunction draw";
    EXPECT_EQ(count(790), 2);
    EXPECT_EQ(count(795), 1);
    EXPECT_EQ(count(850), 2);
    EXPECT_EQ(count(920), 2);
    EXPECT_EQ(count(950), 2) << "burn 4 has its retry after burn 3 was aborted";
    EXPECT_EQ(count(955), 1);
    // 795 follows the aborted burn 3 with its engine sound all the same.
    const auto second790 = std::find(std::find(ran.begin(), ran.end(), 790) + 1, ran.end(), 790);
    // Stops here if 790 ran only once, since the next line reads the element after it.
    ASSERT_NE(second790, ran.end());
    EXPECT_EQ(*(second790 + 1), 795);
    EXPECT_EQ(S().MissionPhase, 10);
    // The abort puts the count back to 0 as well, which is how burn 4 finds its own retry unused
    // after burn 3 has spent one.
    EXPECT_EQ(S().BurnRetries, 0);
    EXPECT_NE(S().StageStates[4], 2) << "neither burn lit";
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(TranslunarScript, ABurnReadyOnItsFirstTryLightsTheSPSAndLeavesItBurningIntoLunarOrbit) {
    burnReady();
    setOn(CSM3(28));
    setOn(CSM2(10));
    setOn(CSM3(7));
    // Without this hook the flight would end at a check: the heaters are reset on the way, and 850
    // wants the star finder opened.
    crew = [this](int16_t clock) {
        heatersBackOn(clock);
        // 820 turned the SPS group off again: on once more for burn 4.
        if (clock == 830)
            for (SwitchRef sw : {CSM1(8), CSM1(10), CSM1(11)}) setOn(sw);
        if (clock == 845) S().StarFinderOpened = -1;
    };
    const std::vector<int16_t> ran = fly(660, 960);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), 790), 1);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), 950), 1);
    EXPECT_EQ(S().StageStates[4], 2);
    EXPECT_EQ(S().EngineBurning, -1);
    EXPECT_EQ(S().AmbienceLoop, 5);
    // The label counts burns from 1 and the index from 0, so burn 4 has index 3.
    EXPECT_EQ(S().GimbalBurnLabel, "4");
    EXPECT_EQ(S().GimbalBurnIndex, 3);
    EXPECT_EQ(S().LinkUsesBravo, 1);
    EXPECT_EQ(S().MissionPhase, 2);
    EXPECT_TRUE(ends.empty());
}

TEST_F(TranslunarScript, BehindTheMoonTheSignalGoesAndTheGoIsAskedOnTheWayOut) {
    // All three start on so that the reset at 820 shows.
    for (SwitchRef sw : {CSM3(4), CSM3(5), CSM3(10)}) setOn(sw);
    run(805);
    EXPECT_EQ(S().SignalLost, -1);
    EXPECT_EQ(S().EngineBurning, 0);
    run(815);
    EXPECT_EQ(S().SignalLost, 0);
    run(820);
    for (SwitchRef sw : {CSM3(4), CSM3(5), CSM3(10)}) EXPECT_EQ(cell(sw), kSwitchOff);
    // 820 only prepares the reply and leaves the wait unstarted; 825 starts it by setting
    // AwaitingCrewAction to 1, so the two steps have to run in this order.
    EXPECT_EQ(S().ReplyCheckEnabled, 1);
    EXPECT_EQ(S().AwaitingReply, -1);
    EXPECT_EQ(S().AwaitingCrewAction, 0);
    EXPECT_EQ(S().ChannelPlays[0].FileName, "d:\\sfx\\csm10sec.wav");
    run(825);
    EXPECT_EQ(S().AwaitingCrewAction, 1);
}

// ---- The shorthands --------------------------------------------------------------------------

TEST_F(TranslunarScript, EveryMalfunctionDrawRearmsAndPicksOneOfSixCSMProblems) {
    std::set<int16_t> drawn;
    // The draws are random, so the number of rounds has to make a gap unlikely: 150 rounds of four
    // steps are 600 draws, and with equal odds the chance that one of the six problems does not
    // come up is far below one in a billion.
    for (int n = 0; n < 150; ++n)
        for (int16_t clock : {625, 710, 815, 920}) {
            // Both fields are spoiled before each run. A step that drew nothing would put 999 into
            // the set and fail the comparison at the end.
            S().ProblemArmed = 0;
            S().ProblemNumber = 999;
            run(clock);
            EXPECT_EQ(S().ProblemArmed, -1) << clock;
            drawn.insert(S().ProblemNumber);
        }
    EXPECT_EQ(drawn, (std::set<int16_t>{1, 4, 5, 6, 7, 9}));
}

TEST_F(TranslunarScript, TheBandFlipPressesOmniWhenBravoIsOnElseBravo) {
    struct Row {
        int16_t bravo;
        SwitchRef pressed, other;
        int16_t omniAfter, bravoAfter;
    };
    for (const Row& r : {Row{-1, CSM2(35), CSM2(36), -1, 0}, Row{0, CSM2(36), CSM2(35), 0, -1}}) {
        SCOPED_TRACE(r.bravo);
        // OMNI starts off in both rows and BRAVO as its band says. In the first row switch 36 is
        // on beforehand and must be off afterwards, so pressing one band's switch has to release
        // the other's.
        setCell(CSM2(35), kSwitchOff);
        setCell(CSM2(36), r.bravo ? kSwitchOn : kSwitchOff);
        S().BravoBandOn = r.bravo;
        S().OmniBandOn = r.bravo ? 0 : -1;
        timeline::CsmStep(*prog).bandFlip();
        EXPECT_EQ(cell(r.pressed), kSwitchOn);
        EXPECT_EQ(cell(r.other), kSwitchOff);
        EXPECT_EQ(S().OmniBandOn, r.omniAfter);
        EXPECT_EQ(S().BravoBandOn, r.bravoAfter);
        EXPECT_EQ(S().AwaitButton, r.pressed.index) << "a press like the crew's";
    }
}

} // namespace

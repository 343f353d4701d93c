// The return script: its endings, the TEI burn and the two course corrections, the malfunction
// windows, the star sightings, the band changes and the preparation for entry.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/timeline/return_fixture.h"

namespace {

using timeline_test::ReturnFixture;

// Runs single steps of the return script on the prepared console and checks what each leaves in
// the mission state, on the panels and on the sound channels. A table covers the endings: a row
// spoils one or more conditions of the golden path, runs its step and compares code and clips. The
// other tests follow the burns, malfunction windows, star sightings, band changes and entry
// preparation. Since run sets the clock itself, a test can skip the steps between, but must plant
// whatever they would have left behind.
struct ReturnScript : ReturnFixture {};

// --- Endings ------------------------------------------------------------------------------------

struct Ending {
    const char* what;
    int16_t clock;
    // Runs after the fixture's SetUp, so it only has to change what differs from a console with
    // the engine breaker on and duration and thrust set.
    std::function<void(MissionState&)> setUp;
    int16_t code; // 0: the mission goes on
    // Compared as a whole list, so an empty one demands that no clip was played.
    std::vector<std::string> clips;
};

// The fixture leaves this breaker off, and the TEI step at 2405 then ends the mission with code
// 51.
void lmBreakerOn(MissionState& S) {
    S.LMPanel3Switches.set(31, 6);
}

// At 2405 the engine breaker is judged after the LM breaker, so with both off code 4 replaces 51
// and shot17 plays. For burn 8 the moment matters: an open engine breaker ends it without a clip
// at ignition, 2560, but with shot16 at 2565.
const Ending kEndings[] = {
    {"duration not set for the TEI", 2345, [](MissionState& S) { S.DurationSetOK = 0; }, 4, {}},
    {"thrust not set for the TEI", 2355, [](MissionState& S) { S.ThrustSetOK = 0; }, 4, {}},
    {"LM main breaker off at the TEI", 2405, [](MissionState&) {}, 51, {}},
    {"LM main breaker off, then the engine breaker",
     2405,
     [](MissionState& S) { S.EngineBreakerOn = 0; },
     4,
     {"death\\shot17.avi"}},
    {"engine breaker off with a clip already shown",
     2405,
     [](MissionState& S) {
         lmBreakerOn(S);
         S.EngineBreakerOn = 0;
         // A clip already shown keeps the engine breaker check from ending the mission, so the
         // expected code is 0 although the breaker is off.
         S.ClipShown = -1;
     },
     0,
     {}},
    {"the TEI on the golden path", 2405, lmBreakerOn, 0, {}},
    {"star finder never opened, first sighting",
     2455,
     [](MissionState&) {},
     26,
     {"death\\shot16.avi"}},
    {"star finder opened, first sighting",
     2455,
     [](MissionState& S) { S.StarFinderOpened = -1; },
     0,
     {}},
    {"duration not set for burn 8", 2510, [](MissionState& S) { S.DurationSetOK = 0; }, 4, {}},
    {"thrust not set for burn 8", 2520, [](MissionState& S) { S.ThrustSetOK = 0; }, 4, {}},
    {"burn 8 configuration incomplete", 2560, [](MissionState& S) { S.BurnConfigOK = 0; }, 4, {}},
    {"burn 8 with the engine breaker off",
     2560,
     [](MissionState& S) {
         // Makes the configuration good, so that the engine breaker alone can cause the ending.
         S.BurnConfigOK = -1;
         S.EngineBreakerOn = 0;
     },
     4,
     {}},
    {"burn 8 burning with the engine breaker off",
     2565,
     [](MissionState& S) { S.EngineBreakerOn = 0; },
     4,
     {"death\\shot16.avi"}},
    {"star finder never opened, second sighting",
     2595,
     [](MissionState&) {},
     26,
     {"death\\shot16.avi"}},
    {"duration not set for burn 9", 2650, [](MissionState& S) { S.DurationSetOK = 0; }, 4, {}},
    {"thrust not set for burn 9", 2670, [](MissionState& S) { S.ThrustSetOK = 0; }, 4, {}},
    {"burn 9 configuration incomplete", 2695, [](MissionState& S) { S.BurnConfigOK = 0; }, 4, {}},
    {"burn 9 burning with the engine breaker off",
     2700,
     [](MissionState& S) { S.EngineBreakerOn = 0; },
     4,
     {"death\\shot16.avi"}},
    {"pyro arm not armed again for entry", 2775, [](MissionState&) {}, 4, {}},
    {"pyro arm armed for entry",
     2775,
     [](MissionState& S) { S.CSMPanel2Switches.set(25, 6); },
     0,
     {}},
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by clock and
// description; without it the struct would be printed as raw bytes.
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.clock << " " << e.what;
}

struct ReturnEnding : ReturnFixture, ::testing::WithParamInterface<Ending> {};

TEST_P(ReturnEnding, EndsAtItsStepWithItsCodeAndClip) {
    const Ending& e = GetParam();
    e.setUp(S());
    run(e.clock);
    if (e.code == 0) {
        EXPECT_EQ(S().RunState, 1);
    } else {
        EXPECT_EQ(S().RunState, 0);
        EXPECT_EQ(S().EndReason, e.code);
        // Every ending in the table loses the crew, so this needs no column of its own.
        EXPECT_EQ(S().CrewLost, -1);
    }
    EXPECT_EQ(clips(), e.clips);
    EXPECT_EQ(S().MissionClock, e.clock) << "no step of this script retries";
}

INSTANTIATE_TEST_SUITE_P(Table, ReturnEnding, ::testing::ValuesIn(kEndings));

// Ending the mission does not leave the step: with code 51 already set, the same call goes on to
// ignite the engine and start its sound.
TEST_F(ReturnScript, AFailedJettisonStillBurnsTheTEI) {
    run(2405);
    EXPECT_EQ(S().EndReason, 51);
    EXPECT_EQ(S().EngineBurning, -1);
    EXPECT_EQ(S().StageStates[4], 2);
    EXPECT_EQ(lastPlay(0), "c:\\hdaudio\\2sateng.wav");
}

// --- The burns ----------------------------------------------------------------------------------

TEST_F(ReturnScript, TheTEIBurnsWithThePyroArmClearedButStillLit) {
    lmBreakerOn(S());
    // Cell and picture are both set on because they go off at different steps: 2405 clears the
    // cell to 0 while the picture stays lit, and 2415 puts the picture out.
    S().CSMPanel2Switches.set(25, 6);
    prog->frmLunar.imgCSM2bf(25).loadPicture(S().CSMPanel2OnPictures.get(25));
    run(2405);
    EXPECT_EQ(S().EngineBurning, -1);
    // In these tests the engine's entry reads 1 when readied, 2 while burning and 0 after cut-off.
    EXPECT_EQ(S().StageStates[4], 2);
    EXPECT_EQ(S().AmbienceLoop, 5);
    EXPECT_EQ(S().PanelShake, 1);
    EXPECT_EQ(S().EightBallSpinning, 1);
    EXPECT_EQ(S().CSMPanel2Switches.get(25), 0);
    EXPECT_EQ(prog->frmLunar.imgCSM2bf(25).Picture()->get(16, 16), csm_test::kOnColour);
    EXPECT_EQ(lastPlay(1), "c:\\hdaudio\\mc159a.wav");
    EXPECT_EQ(lastPlay(0), "c:\\hdaudio\\2sateng.wav");
    EXPECT_EQ(S().ChannelPlays[0].Loops, -1);
    const std::vector<int> pitch = shown(prog->frmLunar.imgCSM1pr);
    const std::vector<int> roll = shown(prog->frmLunar.imgCSM1rr);
    EXPECT_EQ(pitch[0], 0);
    EXPECT_EQ(pitch[1], 0);
    EXPECT_LE(roll[1], 1);
    // The low places of the rates may hold any digit, so they are only required not to be the -1
    // that shown gives for a picture that is no digit.
    for (int d : {pitch[2], pitch[3], roll[2], roll[3]}) EXPECT_GE(d, 0);

    run(2415);
    EXPECT_EQ(S().EngineBurning, 0);
    EXPECT_EQ(S().StageStates[4], 0);
    EXPECT_EQ(S().AmbienceLoop, 1);
    EXPECT_EQ(S().PanelShake, 0);
    EXPECT_EQ(prog->frmLunar.imgCSM2bf(25).Picture()->get(16, 16), csm_test::kOffColour);
    EXPECT_EQ(lastPlay(0), "c:\\hdaudio\\csm10sec.wav");
}

TEST_F(ReturnScript, ACourseCorrectionIgnitesOnItsConfigurationAndCutsOff) {
    S().BurnConfigOK = -1;
    // Planted so that the 0 expected after ignition shows the step clearing the count.
    S().BurnRetries = 1;
    run(2560);
    EXPECT_EQ(S().RunState, 1);
    EXPECT_EQ(S().EngineBurning, -1);
    EXPECT_EQ(S().StageStates[4], 2);
    EXPECT_EQ(S().AmbienceLoop, 5);
    EXPECT_EQ(S().BurnRetries, 0);
    EXPECT_EQ(S().RemarksText, "ENGINE INGITION SEQUENCE");
    EXPECT_EQ(shown(prog->frmLunar.imgCSM1yr)[0], 0);

    // Turned on only after ignition, so that the cut-off at 2575 is what has to turn them off.
    S().CSMPanel1Switches.set(8, 6);
    S().CSMPanel1Switches.set(13, 6);
    run(2575);
    EXPECT_EQ(S().EngineBurning, 0);
    EXPECT_EQ(S().StageStates[4], 0);
    EXPECT_EQ(S().AmbienceLoop, 1);
    EXPECT_EQ(S().CSMPanel1Switches.get(8), 0) << "the burn switches go back to off";
    EXPECT_EQ(S().CSMPanel1Switches.get(13), 0);
}

TEST_F(ReturnScript, TheEngineIsReadiedBeforeEachCourseCorrection) {
    for (int16_t clock : {2530, 2670}) {
        // Reset on each pass, otherwise the 1 left by 2530 would hide a missing change at 2670.
        S().StageStates[4] = 0;
        run(clock);
        EXPECT_EQ(S().StageStates[4], 1) << clock;
    }
}

TEST_F(ReturnScript, WithThePrimaryLinkDownNoTEIThrustIsAssigned) {
    // A value to be left alone: with OMNI off the step keeps 55, and the same step run again with
    // OMNI on assigns a thrust of at least 10 and plays a clip from the thrust table.
    S().AssignedThrustPercent = 55;
    S().OmniBandOn = 0;
    run(2345);
    EXPECT_EQ(S().AssignedThrustPercent, 55);
    S().OmniBandOn = -1;
    run(2345);
    EXPECT_GE(S().AssignedThrustPercent, 10);
    EXPECT_EQ(lastPlay(5).rfind("d:\\guidotbl\\thrustse\\thst", 0), 0u);
}

TEST_F(ReturnScript, TheCourseCorrectionsAreAssignedOverTheSecondLinkOnly) {
    // OMNI stays on from the fixture, so the silence that follows shows it does not stand in for
    // BRAVO.
    S().BravoBandOn = 0;
    S().AssignedGimbalSet = 0;
    S().AssignedDuration = 0;
    run(2465);
    run(2490);
    EXPECT_EQ(S().AssignedGimbalSet, 0);
    EXPECT_EQ(S().AssignedDuration, 0);
    EXPECT_EQ(S().GimbalBurnLabel, "8") << "the burn's label is set all the same";
    // The burn index and the checklist move on without the link; only the spoken call and the
    // assigned values depend on it.
    run(2475);
    EXPECT_EQ(S().GimbalBurnIndex, 7);
    EXPECT_EQ(S().ChecklistIndex, 99);
    EXPECT_EQ(lastPlay(1), "");

    // Burn 9 now repeats the gimbal and duration steps with BRAVO on, and the zeros left from burn
    // 8 have to be replaced.
    S().BravoBandOn = -1;
    run(2605);
    run(2630);
    EXPECT_GE(S().AssignedGimbalSet, 1);
    EXPECT_GE(S().AssignedDuration, 30);
    EXPECT_EQ(S().GimbalBurnLabel, "9");
}

// --- Malfunction windows ------------------------------------------------------------------------

TEST_F(ReturnScript, TheFirstWindowArmsOneOfThreeProblemsOrJumpsTheClock) {
    struct Draw {
        int bucket;
        int16_t problem; // 0: none armed
    };
    // The step multiplies one draw by ten: buckets 0, 1 and 2 arm problems 13, 14 and 11. From 3
    // upwards nothing is armed and the clock jumps from 2425 to 2440, past the window; 3 and 9
    // test both edges of that range.
    for (const Draw& d : {Draw{0, 13}, Draw{1, 14}, Draw{2, 11}, Draw{3, 0}, Draw{9, 0}}) {
        S().ProblemArmed = 0;
        S().ProblemNumber = 999;
        // Seeds the generator so that its next draw lands in this bucket; it has to come right
        // before the step, since any other draw would use it up.
        nextDrawIn(d.bucket, 10);
        run(2425);
        if (d.problem != 0) {
            EXPECT_EQ(S().ProblemArmed, -1) << d.bucket;
            EXPECT_EQ(S().ProblemNumber, d.problem) << d.bucket;
            EXPECT_EQ(S().MissionClock, 2425);
        } else {
            EXPECT_EQ(S().ProblemArmed, 0) << d.bucket;
            EXPECT_EQ(S().ProblemNumber, 999) << d.bucket;
            EXPECT_EQ(S().MissionClock, 2440) << d.bucket;
        }
    }
}

TEST_F(ReturnScript, TheSecondWindowAlwaysArms) {
    for (int bucket = 0; bucket < 3; ++bucket) {
        S().ProblemArmed = 0;
        // Left set as after the first sighting. If 2580 did not clear it, the second sighting
        // would pass at 2595 without the star finder being opened again.
        S().StarFinderOpened = -1;
        nextDrawIn(bucket, 3);
        run(2580);
        EXPECT_EQ(S().ProblemArmed, -1);
        const int16_t problems[] = {13, 14, 11};
        EXPECT_EQ(S().ProblemNumber, problems[bucket]);
        EXPECT_EQ(S().MissionClock, 2580);
        EXPECT_EQ(S().StarFinderOpened, 0) << "the sighting to come starts unopened";
    }
}

// --- Star sightings -----------------------------------------------------------------------------

TEST_F(ReturnScript, EachSightingOpensWithItsBudgetAndClosesOnTheOpenedStarFinder) {
    struct Sighting {
        int16_t open, close, budget, checklist;
    };
    // The budgets differ, 50 for the first sighting and 40 for the second.
    for (const Sighting& s : {Sighting{2445, 2455, 50, 98}, Sighting{2585, 2595, 40, 106}}) {
        run(s.open);
        EXPECT_EQ(S().StarSightingPending, -1);
        EXPECT_EQ(S().StarSightingTimeLimit, s.budget);
        EXPECT_EQ(lastPlay(1), "c:\\hdaudio\\starfind.wav");
        // Stands in for the crew opening the star finder between the two steps; without it the
        // closing step ends the mission with code 26.
        S().StarFinderOpened = -1;
        S().CSMPanel3Switches.set(28, 6);
        run(s.close);
        EXPECT_EQ(S().StarSightingPending, 0);
        EXPECT_EQ(S().RunState, 1);
        EXPECT_EQ(S().ChecklistIndex, s.checklist);
        if (s.close == 2595) {
            EXPECT_EQ(S().CSMPanel3Switches.get(28), 0);
        }
    }
}

// --- Band changes and the preparation for entry -------------------------------------------------

TEST_F(ReturnScript, TheLinkGoesToBravoAndBackToOmniWithThePowerSwitchesToSetAgain) {
    run(2395);
    EXPECT_EQ(S().LinkUsesBravo, 1);
    // Turned on first, so that the zeros after 2725 show the band change clearing these six.
    for (int i : {18, 25, 32, 9, 16, 23}) S().CSMPanel3Switches.set(i, 6);
    run(2725);
    EXPECT_EQ(S().LinkUsesBravo, 0);
    for (int i : {18, 25, 32, 9, 16, 23}) EXPECT_EQ(S().CSMPanel3Switches.get(i), 0) << i;
    EXPECT_EQ(lastPlay(1), "c:\\hdaudio\\omniband.wav") << "announced over BRAVO";
}

TEST_F(ReturnScript, TheEntryPreparationSetsTheVelocityThePhaseAndTheRates) {
    run(2735);
    EXPECT_EQ(S().ReentryVelocity, 25000);
    run(2765);
    EXPECT_EQ(S().MissionPhase, 11);
    EXPECT_EQ(shown(prog->frmLunar.imgCSM1rr)[1], 7);
    EXPECT_LE(shown(prog->frmLunar.imgCSM1yr)[1], 1);
    EXPECT_EQ(shown(prog->frmLunar.imgCSM1pr)[1], 0);
    S().CSMPanel2Switches.set(39, 6);
    // PYRO ARM has to outlast the check at 2775, so it goes off only at 2795, one step after
    // switch 39 at 2785 in this test.
    S().CSMPanel2Switches.set(25, 6);
    run(2785);
    EXPECT_EQ(S().CSMPanel2Switches.get(39), 0);
    run(2795);
    EXPECT_EQ(S().CSMPanel2Switches.get(25), 0);
}

TEST_F(ReturnScript, FromTheTEIOnMissionControlSpeaksOverBravoThenOverOmni) {
    struct Call {
        int16_t clock;
        const char* voice;
        bool omni; // heard over OMNI, else over BRAVO
    };
    S().BurnConfigOK = -1;
    S().CSMPanel2Switches.set(25, 6);
    for (const Call& c : {Call{2475, "mc163.wav", false}, Call{2715, "mc177b.wav", false},
                          Call{2735, "mc178.wav", true}, Call{2815, "mc186.wav", true}}) {
        // Just one band is on in each pass, so a call heard on the wrong one cannot be excused by
        // the other.
        for (bool omni : {false, true}) {
            S().OmniBandOn = omni ? -1 : 0;
            S().BravoBandOn = omni ? 0 : -1;
            // Forgets the last play, so that a voice from the pass before cannot be taken for this
            // one.
            S().ChannelPlays[1] = {};
            run(c.clock);
            // Compares two truths, so it demands the voice on its own band and its absence on the
            // other: 2475 must play mc163.wav with BRAVO on and must not with OMNI on.
            EXPECT_EQ(lastPlay(1) == std::string("c:\\hdaudio\\") + c.voice, omni == c.omni)
                << c.clock << (omni ? " over OMNI" : " over BRAVO");
        }
    }
}

} // namespace

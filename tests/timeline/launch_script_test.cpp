// The launch and Earth-orbit script: the ascent flown to the TLI ignition with the crew doing its
// part, the checks that end it, the radio gates of its calls and announcements, and the digits
// it puts on the rate read-outs.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/timeline/script_fixture.h"

namespace {

using timeline_test::Asked;
using timeline_test::ScriptFixture;

// Runs single steps of the script against a mission state that the tests set by hand and then read
// back. A test puts switch cells, flags and the radio link in place, calls run(clock), and
// compares the state, the endings, the clips started and the sound files the step asked for. Two
// tests and one suite run several clocks in order, because windows and waits opened by one step
// are closed or judged by a later one. The parameterised suites derive from this fixture, so their
// table rows can reach its helpers through a LaunchScript reference.
struct LaunchScript : ScriptFixture {
    // The crew of the golden path: each stage jettisoned in its window, the tower gone, the
    // tanks stirred, the OMNI band back on, the burn set as announced, the engine breaker on.
    void goodCrew(int16_t clock) {
        // Each action falls after the step that makes it possible and before the step that judges
        // it. Cell 1 is used at 95, after its window opened at 90 and before the check at 100;
        // duration is set at 305 for the check at 310, thrust at 330 for 335, the breaker at 405
        // for 410. Moving a case past its check ends the flight.
        switch (clock) {
        case 95:
            setCell(CSM1(1), kSwitchUsed);
            break;
        case 140:
            S().LESJettisoned = -1;
            break;
        case 155:
            setCell(CSM1(3), kSwitchUsed);
            break;
        case 260:
            setOn(CSM3(14));
            setOn(CSM3(21));
            S().OmniBandOn = -1;
            break;
        case 305:
            S().DurationSetOK = -1;
            break;
        case 330:
            S().ThrustSetOK = -1;
            break;
        case 405:
            S().EngineBreakerOn = -1;
            break;
        default:
            break;
        }
    }

    // Read-outs hold pictures rather than numbers, so a digit can only be recognised by comparing
    // with the picture of the same digit here.
    plat::Picture digit(int d) { return prog->frmTime.imgdnum(d).Picture(); }
    // The digit a read-out place shows; -1 for none of them.
    int shown(plat::ControlArray<plat::Image>& readout, int place) {
        // The -1 result matters: a blank or foreign picture then fails a comparison with any
        // expected digit instead of passing as 0.
        for (int d = 0; d <= 9; ++d)
            if (readout(place).Picture() == digit(d)) return d;
        return -1;
    }
};

TEST_F(LaunchScript, TheGoodCrewFliesFromTheRollProgramToTheTLIBurn) {
    crew = [this](int16_t clock) { goodCrew(clock); };
    struct After {
        int16_t s1c, les, s2, lesDue, ambience;
        std::array<int16_t, 3> stages; // S-IC, S-II, S-IVB
    };
    std::map<int16_t, After> seen;
    // Steps of five reach every scripted clock the rows below name. Some of the clocks visited,
    // such as 30 and 45, have no step and must leave the flight unharmed.
    for (int16_t clock = 10; clock <= 410; clock += 5) {
        // The crew acts before the step of the same clock, so the step at 95 already finds the
        // S-IC cell used.
        crew(clock);
        run(clock);
        // Copied after every step because later steps overwrite these fields: the S-IC window is
        // -1 at 90 and back to 0 at 95.
        seen[clock] = {
            S().S1CJettWindowOpen, S().LESJettWindowOpen,
            S().S2JettWindowOpen,  S().LESJettisonDue,
            S().AmbienceLoop,      {S().StageStates[1], S().StageStates[2], S().StageStates[3]}};
        // ASSERT rather than EXPECT: once the mission has ended, every later snapshot would be
        // meaningless, and the clock printed is that of the step that ended it.
        ASSERT_EQ(S().RunState, 1) << clock;
    }
    struct Row {
        int16_t clock;
        After want;
    };
    // Rows sit on both sides of each change. The tower, for instance, is due from 130, its window
    // is open at 135 and shut at 145, and the due flag clears only at 150. A stage state goes from
    // 1 to 2 one step later, as the S-II does at 95 and 100, and the S-IVB returns to 0 at 200
    // before going through 1 and 2 again for the burn.
    const Row rows[] = {
        {85, {0, 0, 0, 0, 0, {0, 0, 0}}},   {90, {-1, 0, 0, 0, 1, {0, 0, 0}}},
        {95, {0, 0, 0, 0, 1, {0, 1, 0}}},   {100, {0, 0, 0, 0, 5, {0, 2, 0}}},
        {130, {0, 0, 0, -1, 5, {0, 2, 0}}}, {135, {0, -1, 0, -1, 5, {0, 2, 0}}},
        {145, {0, 0, 0, -1, 5, {0, 2, 0}}}, {150, {0, 0, -1, 0, 1, {0, 0, 0}}},
        {155, {0, 0, -1, 0, 1, {0, 0, 1}}}, {160, {0, 0, 0, 0, 5, {0, 0, 2}}},
        {195, {0, 0, 0, 0, 5, {0, 0, 2}}},  {200, {0, 0, 0, 0, 1, {0, 0, 0}}},
        {325, {0, 0, 0, 0, 1, {0, 0, 1}}},  {405, {0, 0, 0, 0, 1, {0, 0, 1}}},
        {410, {0, 0, 0, 0, 5, {0, 0, 2}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clock);
        // operator[] would insert an all-zero snapshot for a clock never flown, so a new row must
        // use a multiple of five from 10 to 410.
        const After& got = seen[r.clock];
        EXPECT_EQ(got.s1c, r.want.s1c);
        EXPECT_EQ(got.les, r.want.les);
        EXPECT_EQ(got.s2, r.want.s2);
        EXPECT_EQ(got.lesDue, r.want.lesDue);
        EXPECT_EQ(got.ambience, r.want.ambience);
        EXPECT_EQ(got.stages, r.want.stages);
    }
    // From here on the checks read the state left by the last step, 410. Flags are compared
    // exactly, and some are on at -1 while others are on at 1, so the two cannot be swapped.
    EXPECT_EQ(S().MissionPhase, 1);
    EXPECT_EQ(S().EngineBurning, -1);
    EXPECT_EQ(S().EnginesRunning[5], 1);
    EXPECT_EQ(S().VelocityCountOn, 1);
    EXPECT_TRUE(prog->frmLunar.imgStageIgnition.Visible());
    EXPECT_EQ(S().GimbalBurnLabel, "2");
    EXPECT_EQ(S().GimbalBurnIndex, 1);
    // goodCrew never answers the call, so the question and the wait are both still open when the
    // loop stops.
    EXPECT_EQ(S().AwaitingReply, -1) << "the go for TLI is asked at 380";
    EXPECT_EQ(S().AwaitingCrewAction, 1) << "and awaited from 400";
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(clips().empty());
    EXPECT_EQ(S().ChannelPlays[0].FileName, "d:\\sfx\\2sateng.wav");
}

// ---- The checks that end the launch ---------------------------------------------------------

struct Ending {
    // Also becomes the test's name through named(), so it must stay unique once spaces and
    // punctuation are dropped.
    const char* what;
    int16_t clock;
    // Runs after the test body's own defaults, so it can take back one of them.
    std::function<void(LaunchScript&)> set;
    const char* end; // "" none
    std::vector<std::string> clips;
    // What the rest of the step still did.
    std::function<void(LaunchScript&)> after;
};

// Being a LaunchScript itself, the test can hand *this to the set and after functions of its row.
struct LaunchEndings : LaunchScript, ::testing::WithParamInterface<Ending> {};

TEST_P(LaunchEndings, EndTheMissionAndStillFinishTheStep) {
    const Ending& e = GetParam();
    // Everything checked at 310, 335 and 410 starts out satisfied, so a row fails only through
    // what it changes itself. This has to come before e.set, which would otherwise be overwritten.
    S().DurationSetOK = S().ThrustSetOK = -1;
    S().EngineBreakerOn = -1;
    e.set(*this);
    // Only this one step runs. Whatever earlier steps would have left behind, such as the tower
    // being due, has to come from the row.
    run(e.clock);
    if (*e.end == 0) {
        EXPECT_TRUE(ends.empty());
        EXPECT_EQ(S().RunState, 1);
    } else {
        // Compares the whole list, so a second ending raised by the same step would fail too.
        EXPECT_EQ(ends, std::vector<std::string>{e.end});
        EXPECT_EQ(S().RunState, 0);
    }
    EXPECT_EQ(clips(), e.clips);
    // Called for ended and continuing flights alike: an ending stops the run state but must not
    // cut the step short.
    e.after(*this);
}

// The same values as the golden path's row for 100, expected whether or not the S-IC has gone.
void stageTwoLit(LaunchScript& t) {
    EXPECT_EQ(t.S().StageStates[2], 2);
    EXPECT_EQ(t.S().AmbienceLoop, 5);
}
void stageThreeLit(LaunchScript& t) {
    EXPECT_EQ(t.S().StageStates[3], 2);
    EXPECT_EQ(t.S().EightBallSpinning, 1);
}
// Covers cell 28 as well, which only the row with both tanks stirred switches on beforehand.
void stirsOff(LaunchScript& t) {
    for (int16_t i : {14, 21, 28}) EXPECT_EQ(t.S().CSMPanel3Switches.get(i), 0) << i;
    EXPECT_EQ(t.S().RemarksText,
              "S-4B AMPS VOLTS NOMINAL\r S-4B PUMP 2 LOX ACTIVE\r S-4B HYDRO PUMP 2 ACTIVE");
}
// ClipShown is -1 in both rows that use this: in one the step sets it by showing the clip, in the
// other the row had set it already.
void tliLit(LaunchScript& t) {
    EXPECT_EQ(t.S().EngineBurning, -1);
    EXPECT_EQ(t.S().StageStates[3], 2);
    EXPECT_EQ(t.S().ClipShown, -1);
}
// A row needs some function here, since calling an empty std::function throws.
void nothingMore(LaunchScript&) {}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "S-IC kept"
// becomes "SICkept". The cast is needed because isalnum is undefined for negative char values.
std::string named(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// Most checks appear as a failing row and a passing one at the same clock, which pins the ending
// to the one condition that differs.
const Ending kEndings[] = {Ending{"S-IC kept",
                                  100,
                                  [](LaunchScript&) {},
                                  "end 11 crew lost",
                                  {"death\\shot10.avi"},
                                  stageTwoLit},
                           Ending{"S-IC gone",
                                  100,
                                  [](LaunchScript& t) { t.setCell(CSM1(1), kSwitchUsed); },
                                  "",
                                  {},
                                  stageTwoLit},
                           Ending{"tower kept",
                                  150,
                                  [](LaunchScript& t) { t.S().LESJettisonDue = -1; },
                                  "end 13 crew lost",
                                  {},
                                  [](LaunchScript& t) { EXPECT_EQ(t.S().LESJettisonDue, -1); }},
                           Ending{"tower gone",
                                  150,
                                  [](LaunchScript& t) {
                                      // The due flag is set as well, because the row above shows
                                      // that due without jettisoned is what ends the mission. Here
                                      // the step must clear it, while with the tower kept it stays
                                      // -1.
                                      t.S().LESJettisoned = -1;
                                      t.S().LESJettisonDue = -1;
                                  },
                                  "",
                                  {},
                                  [](LaunchScript& t) { EXPECT_EQ(t.S().LESJettisonDue, 0); }},
                           Ending{"S-II kept",
                                  160,
                                  [](LaunchScript& t) { t.setOn(CSM1(3)); },
                                  "end 12 crew lost",
                                  {"death\\shot11.avi"},
                                  stageThreeLit},
                           Ending{"tank B not stirred",
                                  265,
                                  [](LaunchScript& t) { t.setOn(CSM3(14)); },
                                  "end 20 crew lost",
                                  {"death\\shot17.avi"},
                                  stirsOff},
                           Ending{"tank A not stirred",
                                  265,
                                  [](LaunchScript& t) { t.setOn(CSM3(21)); },
                                  "end 20 crew lost",
                                  {"death\\shot17.avi"},
                                  stirsOff},
                           Ending{"both stirred",
                                  265,
                                  [](LaunchScript& t) {
                                      // Both 14 and 21 are needed: either one alone ends the
                                      // mission in the two rows before. Cell 28 is on so that
                                      // stirsOff can see it being reset.
                                      t.setOn(CSM3(14));
                                      t.setOn(CSM3(21));
                                      t.setOn(CSM3(28));
                                  },
                                  "",
                                  {},
                                  [](LaunchScript& t) {
                                      stirsOff(t);
                                      EXPECT_EQ(t.S().ChannelPlays[1].FileName,
                                                LaunchScript::voice("MC32.wav"));
                                  }},
                           Ending{"duration unset",
                                  310,
                                  [](LaunchScript& t) { t.S().DurationSetOK = 0; },
                                  "end 4 crew lost",
                                  {},
                                  nothingMore},
                           Ending{"thrust unset",
                                  335,
                                  [](LaunchScript& t) { t.S().ThrustSetOK = 0; },
                                  "end 4 crew lost",
                                  {},
                                  nothingMore},
                           Ending{"breaker off",
                                  410,
                                  [](LaunchScript& t) { t.S().EngineBreakerOn = 0; },
                                  "end 4 crew lost",
                                  {"death\\shot31.avi"},
                                  tliLit},
                           Ending{"breaker off, clip already shown",
                                  410,
                                  [](LaunchScript& t) {
                                      // With a clip already marked as shown, the breaker being off
                                      // brings neither clip nor ending, and the burn still lights.
                                      t.S().EngineBreakerOn = 0;
                                      t.S().ClipShown = -1;
                                  },
                                  "",
                                  {},
                                  tliLit}};

INSTANTIATE_TEST_SUITE_P(Checks, LaunchEndings, ::testing::ValuesIn(kEndings),
                         [](const auto& param) { return named(param.param.what); });

// A stage jettisoned out of turn ends the mission through its switch, by the windows the steps
// opened and closed.
struct OutOfTurn {
    // Running to 90 leaves the S-IC window open, running to 95 leaves it closed. Going on to 100
    // would not do for the S-IC, as the step there ends the mission by itself when the stage is
    // still attached.
    int16_t upTo; // the steps run from 85 to this clock
    int16_t stage;
    const char* end; // "" none
    std::vector<std::string> clips;
};

struct Jettisons : LaunchScript, ::testing::WithParamInterface<OutOfTurn> {};

TEST_P(Jettisons, OutOfTurnEndTheMission) {
    const OutOfTurn& r = GetParam();
    // No crew acts here, so the windows stand exactly as the steps left them.
    for (int16_t clock = 85; clock <= r.upTo; clock += 5) run(clock);
    // Goes through the console's own switch handling, where the window is judged, instead of
    // writing the cell as setCell does in the other tests.
    prog->frmLunar.pressSwitch(1, r.stage);
    EXPECT_EQ(ends, *r.end ? std::vector<std::string>{r.end} : std::vector<std::string>{});
    // Clips are compared only for rows that expect an ending.
    if (*r.end) {
        EXPECT_EQ(clips(), r.clips);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByWindow, Jettisons,
    ::testing::Values(OutOfTurn{90, 1, "", {}},
                      OutOfTurn{90, 3, "end 42 crew lost", {"death\\shot11.avi"}},
                      OutOfTurn{95, 1, "end 41 crew lost", {"death\\shot10.avi"}}));

TEST_F(LaunchScript, AGoForTLINeverGivenEndsTheMissionAtTheTwelfthPoll) {
    S().ReplyCode = 0;
    run(380);
    run(400);
    int polls = 0;
    // The limit of 20 keeps the test from looping for ever if the wait never ends the mission; the
    // count of 12 below would then fail.
    while (S().RunState == 1 && polls < 20) {
        prog->timeline.CheckResponseCall();
        ++polls;
    }
    EXPECT_EQ(polls, 12);
    EXPECT_EQ(ends, std::vector<std::string>{"end 0 crew lost"});
}

// ---- Radio gates -----------------------------------------------------------------------------

TEST_F(LaunchScript, BeforeRevTwoACallNeedsOnlyTheStationAfterItTheOmniBandToo) {
    struct Row {
        int16_t clock;
        bool tuned, omni;
        const char* voice; // "" silent
    };
    // Each call has one row where it is heard and others that take away one condition. At 10 and
    // 235 the station alone is enough and the OMNI band alone is not; at 260 losing either one
    // silences the call.
    const Row rows[] = {
        {10, true, false, "rollpgm.wav"}, {10, false, true, ""},
        {235, true, false, "GOREV1.wav"}, {235, false, true, ""},
        {260, true, true, "GOREV2.wav"},  {260, true, false, ""},
        {260, false, true, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.clock << " tuned " << r.tuned << " omni " << r.omni);
        // Tuned afresh for each row, so that a detuned row does not carry over into the next.
        tune(r.omni, false);
        if (!r.tuned) detune();
        // Emptied so that the text found afterwards can only come from this step.
        S().RemarksText = "";
        const Asked asked = run(r.clock);
        EXPECT_EQ(asked[1], *r.voice ? voice(r.voice) : "");
        EXPECT_NE(S().RemarksText, "") << "the remarks come whatever the link";
    }
    tune(false, false);
    detune();
    EXPECT_EQ(run(10)[0], voice("2sateng.wav")) << "the engine loop needs no link";
    EXPECT_EQ(S().EightBallSpinning, 1);
}

TEST_F(LaunchScript, TheSeparationCallIsHeardOnlyWhenTheStageHasGone) {
    struct Row {
        int16_t cell;
        bool tuned;
        bool heard;
    };
    // Only the used state counts as the stage being gone. A cell that is merely on keeps the call
    // silent, just like one that is off.
    for (const Row& r : {Row{kSwitchUsed, true, true}, Row{kSwitchUsed, false, false},
                         Row{kSwitchOff, true, false}, Row{kSwitchOn, true, false}}) {
        SCOPED_TRACE(testing::Message() << r.cell << " " << r.tuned);
        tune(true, false);
        if (!r.tuned) detune();
        setCell(CSM1(1), r.cell);
        // These three start at values the step has to change, so the checks below prove it writes
        // them in every case, heard or not.
        S().StageStates[2] = 0;
        S().S1CJettWindowOpen = -1;
        S().ClipShown = -1;
        EXPECT_EQ(run(95)[1], r.heard ? voice("s1csep.wav") : "");
        EXPECT_EQ(S().StageStates[2], 1);
        EXPECT_EQ(S().S1CJettWindowOpen, 0);
        EXPECT_EQ(S().ClipShown, 0);
    }
}

TEST_F(LaunchScript, TheTLIBurnIsAnnouncedOnlyOverTheOmniBand) {
    for (bool omni : {false, true}) {
        SCOPED_TRACE(omni);
        tune(omni, false);
        // Cleared on each pass, or a value assigned on one pass could be taken for one assigned on
        // the next. The station stays tuned throughout, leaving the band as the only difference.
        S().AssignedGimbalSet = 0;
        S().AssignedDuration = 0;
        S().AssignedThrustPercent = 0;
        S().GimbalBurnLabel = "1";
        const Asked gimbal = run(270);
        const Asked duration = run(300);
        const Asked thrust = run(315);
        EXPECT_EQ(S().GimbalBurnLabel, "2") << "the label moves on either way";
        EXPECT_EQ(S().AssignedGimbalSet != 0, omni);
        EXPECT_EQ(S().AssignedDuration != 0, omni);
        EXPECT_EQ(S().AssignedThrustPercent != 0, omni);
        // The gimbal and thrust announcements are looked for on channel 5, the duration on channel
        // 1.
        EXPECT_EQ(gimbal[5].empty(), !omni);
        EXPECT_EQ(duration[1].empty(), !omni);
        EXPECT_EQ(thrust[5].empty(), !omni);
    }
}

TEST_F(LaunchScript, TheSuccessClipOfGoodPadRatesPlaysOnce) {
    S().GimbalRatesOK = -1;
    run(25);
    // The second run finds ClipShown set by the first and starts nothing.
    run(25);
    EXPECT_EQ(clips(), std::vector<std::string>{"success\\shot40.avi"});
    // The step at 35 clears ClipShown, so in the third run at 25 only the bad rates can be holding
    // the clip back.
    run(35);
    EXPECT_EQ(S().ClipShown, 0);
    S().GimbalRatesOK = 0;
    run(25);
    EXPECT_EQ(clips().size(), 1u) << "wrong pad rates earn no clip";
}

// ---- Read-outs -------------------------------------------------------------------------------

TEST_F(LaunchScript, TheRollProgramShowsItsFixedRates) {
    run(10);
    auto& csm = prog->frmLunar;
    // Expected digits by control index, so the pitch read-out shows 4, 7, 3, 3 in places 0 to 3.
    const std::array<int, 4> pitch{4, 7, 3, 3}, yaw{0, 0, 1, 5}, roll{0, 1, 3, 9};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(shown(csm.imgCSM1pr, k), pitch[k]) << k;
        EXPECT_EQ(shown(csm.imgCSM1yr, k), yaw[k]) << k;
        EXPECT_EQ(shown(csm.imgCSM1rr, k), roll[k]) << k;
    }
}

TEST_F(LaunchScript, InOrbitTheSecondRollDigitIsDrawnFromZeroToFour) {
    auto& csm = prog->frmLunar;
    std::set<int> second, last;
    // The digits are drawn at random. With even draws, 200 runs miss one of ten digits with a
    // chance of about 7 in a billion, so a failure here points to the range and not to bad luck.
    for (int n = 0; n < 200; ++n) {
        run(205);
        EXPECT_EQ(shown(csm.imgCSM1rr, 0), 0);
        second.insert(shown(csm.imgCSM1rr, 1));
        last.insert(shown(csm.imgCSM1rr, 3));
    }
    // Comparing the whole set also rules out digits above 4 and the -1 of an unknown picture.
    EXPECT_EQ(second, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(last.size(), 10u);
}

TEST_F(LaunchScript, TheAscentTrackCarriesTheGimbalErrorAndItsLabelDoesNot) {
    S().GimbalErrorTop = 120;
    S().GimbalErrorLeft = -60;
    // The dot lands at 2050 + 120 = 2170 from the top and 775 - 60 = 715 from the left. The label
    // keeps the bare 2050 and 920.
    run(50); // track 2050, 775, 920
    auto& csm = prog->frmLunar;
    EXPECT_DOUBLE_EQ(csm.yellowDot.Top(), 2170);
    EXPECT_DOUBLE_EQ(csm.yellowDot.Left(), 715);
    EXPECT_DOUBLE_EQ(csm.lblALT.Top(), 2050);
    EXPECT_DOUBLE_EQ(csm.lblALT.Left(), 920);
    // Shown by hand first, so that finding them hidden proves the step at 215 did it.
    csm.yellowDot.setVisible(true);
    csm.lblALT.setVisible(true);
    run(215);
    EXPECT_FALSE(csm.yellowDot.Visible());
    EXPECT_FALSE(csm.lblALT.Visible());
}

TEST_F(LaunchScript, TheFirstCutoffStopsTheAltitudeAndShowsTheOrbitalVelocity) {
    run(195);
    EXPECT_EQ(S().AltitudeCountStopped, -1);
    // Reads 000420 across the six places.
    const std::array<int, 6> want{0, 0, 0, 4, 2, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(shown(prog->frmLunar.imgCSM1vel, k), want[k]) << k;
}

TEST_F(LaunchScript, AClockWithoutAStepDoesNothing) {
    // Holds multiples of five that have no step, one of them the 140 at which goodCrew drops the
    // tower, and clocks off the five-beat, 12 and 414.
    for (int16_t clock : {30, 45, 105, 140, 255, 390, 12, 414}) {
        SCOPED_TRACE(clock);
        S().RemarksText = "before";
        const Asked asked = run(clock);
        // A default Asked has nothing on any channel, so this one comparison covers them all.
        EXPECT_EQ(asked, Asked{});
        EXPECT_EQ(S().RemarksText, "before");
        EXPECT_EQ(S().MissionClock, clock);
    }
}

} // namespace

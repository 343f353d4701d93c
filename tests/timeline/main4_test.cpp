// The lunar-orbit and descent script: its checks and endings, the move into the LM, the LM
// malfunction windows, the rate read-outs and the descent up to the hand-over.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "tests/timeline/lunar_fixture.h"
#include "timeline/rate_readouts.h"

namespace {

using timeline_test::LunarFixture;

// Lets a test compare a read-out place by the number it shows instead of by its picture.
struct LunarOrbit : LunarFixture {
    // The digit a rate place shows, by the digit store's picture it took; -1 for none.
    int digitShown(plat::ControlArray<plat::Image>& places, int k) {
        // The test on p comes first, so an empty place gives -1 even if a slot of the digit store
        // were empty too; otherwise the lowest digit with an equal picture is the answer.
        const plat::Picture p = places(k).Picture();
        for (int d = 0; d <= 9; ++d)
            if (p && p == prog->frmTime.imgdnum(d).Picture()) return d;
        return -1;
    }
};

// Both switches have to stand at 6. A 0 in either one ends the mission, and so does a 7 in the
// first, so being merely non-zero is not enough.
TEST_F(LunarOrbit, TheStirCheckNeedsBothTankStirsAndResetsThemEitherWay) {
    clipOnDrive("death/shot17.avi");
    struct Case {
        int16_t tankA, tankB;
        bool ends;
    };
    for (const Case& c :
         {Case{6, 6, false}, Case{6, 0, true}, Case{0, 6, true}, Case{7, 6, true}}) {
        // An ending leaves RunState at 0, so it is raised again for each case; AwaitingReply is
        // cleared so that the -1 checked below must come from this run.
        S().RunState = 1;
        S().AwaitingReply = 0;
        // Set again on every pass, because the step returns both switches to 0 whether the check
        // passes or fails.
        S().CSMPanel3Switches.set(14, c.tankA);
        S().CSMPanel3Switches.set(21, c.tankB);
        S().CSMPanel1Switches.set(8, 6); // MASTER ARM, of the burn just flown
        // The clip list grows over the cases, so an ending is recognised by one more entry than
        // before, not by a fixed size.
        const size_t clipsBefore = clips().size();
        run(990);
        // Unlike the two tank switches, this one goes back to 0 only when the check passes; an
        // ending leaves it at 6.
        EXPECT_EQ(S().CSMPanel1Switches.get(8), c.ends ? 6 : 0) << "the burn's group recycled";
        EXPECT_EQ(S().RunState == 0, c.ends) << c.tankA << " " << c.tankB;
        if (c.ends) {
            EXPECT_EQ(S().EndReason, 20);
            EXPECT_EQ(S().CrewLost, -1);
            ASSERT_EQ(clips().size(), clipsBefore + 1);
            EXPECT_TRUE(clips().back().ends_with("death/shot17.avi"));
        } else {
            EXPECT_EQ(voice(), "\\mcaos.wav");
            EXPECT_EQ(S().AwaitingReply, -1) << "the go/no-go is asked; 995 starts the wait";
            EXPECT_EQ(S().AwaitingCrewAction, 0);
        }
        EXPECT_EQ(S().CSMPanel3Switches.get(14), 0);
        EXPECT_EQ(S().CSMPanel3Switches.get(21), 0);
        // The reset has to reach the panel's picture as well as the stored value, so one pixel is
        // compared with the off colour.
        EXPECT_EQ(prog->frmLunar.imgCSM3bf(14).Picture()->get(16, 16), csm_test::kOffColour);
    }
    run(995);
    EXPECT_EQ(S().AwaitingCrewAction, 1);
}

// The cases tell three gates apart: 965 falls silent without the Bravo band, 970 once PrimeStation
// is off the required one, and 1055 without the Omni band. Each call also has a case where a link
// it does not need is down or nothing is.
TEST_F(LunarOrbit, TheCallsTakeTheirLinks) {
    struct Case {
        int16_t clock;
        const char* file;
        std::function<void(MissionState&)> link; // from both links up
        bool plays;
    };
    const Case cases[] = {
        {965, "\\omniband.wav", [](MissionState&) {}, true},
        {965, "\\omniband.wav", [](MissionState& s) { s.BravoBandOn = 0; }, false},
        {965, "\\omniband.wav", [](MissionState& s) { s.OmniBandOn = 0; }, true},
        {970, "\\mc160.wav", [](MissionState& s) { s.OmniBandOn = 0; }, true},
        {970, "\\mc160.wav", [](MissionState& s) { s.PrimeStation = 1; }, false},
        {1055, "\\mc67.wav", [](MissionState& s) { s.OmniBandOn = 0; }, false},
        {1055, "\\mc67.wav", [](MissionState& s) { s.BravoBandOn = 0; }, true},
    };
    for (const Case& c : cases) {
        // Every case starts from both bands on and the prime station tuned, then takes away at
        // most one of them, so a silent call has a single cause.
        S().OmniBandOn = S().BravoBandOn = -1;
        S().PrimeStation = S().PrimeStationRequired;
        c.link(S());
        // Emptied before each run, so the remarks found afterwards were written by this step and
        // not by the case before.
        S().ChecklistIndex = 0;
        S().RemarksText = "";
        run(c.clock);
        // The second case runs 965 straight after it was heard, so voice() has to answer for the
        // step just run, not for the last call played.
        EXPECT_EQ(voice() == c.file, c.plays) << c.clock << " " << c.file;
        EXPECT_NE(S().RemarksText, "") << "remarks come whatever the link";
    }
    // The index is zeroed before each run, so this 34 belongs to the last case, step 1055 with the
    // Bravo band off.
    EXPECT_EQ(S().ChecklistIndex, 34);
}

TEST_F(LunarOrbit, TheSignalIsLostAsTheSpsStopsAndComesBack) {
    // These three start away from their resting values, so the zeros below prove that step 980
    // cleared them.
    S().EngineBurning = -1;
    S().StageStates[4] = 2;
    S().PanelShake = 1;
    run(980);
    EXPECT_EQ(S().EngineBurning, 0);
    EXPECT_EQ(S().StageStates[4], 0);
    EXPECT_EQ(S().PanelShake, 0);
    EXPECT_EQ(S().AmbienceLoop, 1);
    EXPECT_EQ(S().RestartAmbience, -1);
    EXPECT_EQ(voice(0), "d:\\sfx\\csm10sec.wav");
    EXPECT_EQ(S().ChannelPlays[0].Loops, -1);
    EXPECT_EQ(S().SignalLost, -1);
    run(985);
    EXPECT_EQ(S().SignalLost, 0);
}

TEST_F(LunarOrbit, TheCrewMayMoveIntoTheLmFromOneThousand) {
    // Five different values show which places are written: the first four all become 35000, while
    // the fifth keeps its 5.
    S().LMBatteryReserves = {1, 2, 3, 4, 5};
    run(1000);
    EXPECT_EQ(S().LMTransferAllowed, -1);
    for (int b = 0; b <= 3; ++b) EXPECT_EQ(S().LMBatteryReserves[b], 35000) << b;
    EXPECT_EQ(S().LMBatteryReserves[4], 5);
    EXPECT_EQ(S().ChecklistIndex, 28);
    EXPECT_EQ(S().RemarksText, "UHF LOS\rVHF AOS\rS-BAND LOS");
}

// The console in front decides step 1010. Without inLM() it takes the abort branch, to phase 10,
// and leaves LMTransferAllowed at -1; with the crew in the LM it closes the transfer and goes to
// phase 3, as the next test shows.
TEST_F(LunarOrbit, ACrewStillInTheCsmAtTenTenAbortsTheActivationButMayStillMove) {
    run(1000);
    run(1010);
    EXPECT_EQ(S().MissionPhase, 10);
    EXPECT_EQ(S().AbortPending, -1);
    EXPECT_EQ(voice(3), "\\brakaway.wav");
    EXPECT_EQ(S().LMTransferAllowed, -1);
    EXPECT_EQ(S().RunState, 1);
    EXPECT_FALSE(prog->frmLander.isLoaded()) << "the LM's read-outs are written, not loaded";
    EXPECT_EQ(digitShown(prog->frmLander.imgLM1pr, 0), 0);
    EXPECT_EQ(digitShown(prog->frmLander.imgLM1rr, 0), 0);
}

TEST_F(LunarOrbit, ACrewInTheLmHasItsSwitchesTurnedOnAndTheVoiceOnOmni) {
    run(1000);
    inLM();
    // Already at 6 beforehand, since a step that pressed blindly would toggle it off.
    S().LMPanel3Switches.set(28, 6);
    // With main power off and no panel powered, the switches can reach 6 only if the step gets
    // past the power lock for the time of its presses.
    S().LMMainPowerOn = 0;
    S().LMPanelsPowered = {};
    // The bands start the opposite way round from the result, so both have to be changed by the
    // step.
    S().BravoBandOn = -1;
    S().OmniBandOn = 0;
    run(1010);
    EXPECT_EQ(S().LMTransferAllowed, 0);
    EXPECT_EQ(S().MissionPhase, 3);
    EXPECT_EQ(S().AbortPending, 0);
    EXPECT_EQ(S().PowerLockBypassed, 0) << "the bypass lasts only the presses";
    EXPECT_EQ(S().LMPanel3Switches.get(28), 6) << "a switch already on is not pressed off";
    for (int i : {19, 13, 25})
        EXPECT_EQ(S().LMPanel3Switches.get(i), 6) << i << ": on, with the LM's power off";
    EXPECT_EQ(S().AwaitPanel, 6);
    EXPECT_EQ(S().AwaitButton, 25) << "the last press is the crew's last switch on";
    EXPECT_EQ(S().OmniBandOn, -1);
    EXPECT_EQ(S().BravoBandOn, 0);
}

TEST_F(LunarOrbit, TheRateReadOutsShowTheirFixedDigitsAndDrawTheRestInPlaceOrder) {
    inLM();
    frmLanderForm& lm = prog->frmLander;
    // Copied before the step runs, so the copy yields the same numbers the step is about to draw.
    // One extra draw ahead of the read-outs would shift every digit after it.
    plat::Random copy = h.app().platform().random;
    prog->timeline.DescentConfigOK = 0; // the descent start draws nothing then
    run(1400);
    // Pitch 6 3 r r, yaw 3 0 r r, roll 0 f5 r r: the draws in that order.
    plat::Random replay = copy;
    // Scales a draw and cuts off the fraction: 0.37 becomes 3.7 and then 3.
    auto r10 = [&] { return static_cast<int>(10 * replay.Rnd()); };
    // Declarators are evaluated from left to right, so p2 takes the first draw and y3 the fourth.
    // Reordering them would pair the digits with the wrong draws.
    const int p2 = r10(), p3 = r10(), y2 = r10(), y3 = r10();
    // The factor here is 5, so 0.5 gives 2 and not 5; this draw falls between those for yaw and
    // the last two roll places.
    const int roll1 = static_cast<int>(5 * replay.Rnd());
    const int roll2 = r10(), roll3 = r10();
    const int pitch[] = {6, 3, p2, p3}, yaw[] = {3, 0, y2, y3}, roll[] = {0, roll1, roll2, roll3};
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(digitShown(lm.imgLM1pr, k), pitch[k]) << k;
        EXPECT_EQ(digitShown(lm.imgLM1yr, k), yaw[k]) << k;
        EXPECT_EQ(digitShown(lm.imgLM1rr, k), roll[k]) << k;
    }
}

TEST_F(LunarOrbit, DrawnRatePlacesStayWithinTheirDraws) {
    // A plain number in a pattern is shown as it stands, while kDraw10 and kDraw2 ask for a draw
    // of 0 to 9 and of 0 or 1. The last row mixes all three kinds.
    const timeline::RatePattern pattern{{0, 0, timeline::kDraw10, timeline::kDraw10},
                                        {0, 0, timeline::kDraw10, timeline::kDraw10},
                                        {0, timeline::kDraw2, timeline::kDraw10, 1}};
    // The bounds alone would accept a draw stuck at 0, so a 1 has to turn up at least once in the
    // 200 rounds.
    bool rollOne = false;
    for (int n = 0; n < 200; ++n) {
        const auto d = timeline::drawRates(*prog, pattern);
        EXPECT_EQ(d[0][0], 0);
        EXPECT_EQ(d[2][3], 1);
        EXPECT_GE(d[2][1], 0);
        EXPECT_LE(d[2][1], 1);
        for (int k : {2, 3}) {
            EXPECT_GE(d[0][k], 0);
            EXPECT_LE(d[0][k], 9);
        }
        rollOne = rollOne || d[2][1] == 1;
    }
    EXPECT_TRUE(rollOne) << "both ends of a draw come up";
}

TEST_F(LunarOrbit, TheLmMalfunctionWindows) {
    inLM();
    struct Case {
        int16_t clock;
        float r;
        int16_t armed, number; // number 0: whatever it was
    };
    // At 1175 the low draws arm problem 18 or 19 and the draws of 0.6 and 0.9 arm nothing; at 1360
    // all three draws arm one, 15, 16 or 17.
    const Case cases[] = {
        {1175, 0.1f, -1, 18}, {1175, 0.3f, -1, 19}, {1175, 0.6f, 0, 0},   {1175, 0.9f, 0, 0},
        {1360, 0.1f, -1, 15}, {1360, 0.5f, -1, 16}, {1360, 0.9f, -1, 17},
    };
    for (const Case& c : cases) {
        S().ProblemArmed = -1; // a window the draw must close
        // No case assigns 7, so finding it afterwards shows that a draw without a problem closes
        // the window but leaves the number alone.
        S().ProblemNumber = 7;
        // Fixed just before the run, so that the value goes to the step's own draw.
        nextDrawIs(c.r);
        run(c.clock);
        EXPECT_EQ(S().ProblemArmed, c.armed) << c.clock << " " << c.r;
        EXPECT_EQ(S().ProblemNumber, c.number == 0 ? 7 : c.number) << c.clock << " " << c.r;
    }
}

TEST_F(LunarOrbit, TheBurnFiveSettingsAreAssignedOnTheLinkAndChecked) {
    inLM();
    run(1145);
    EXPECT_EQ(S().GimbalBurnLabel, "5");
    EXPECT_NE(S().AssignedGimbalSet, 0);
    run(1160);
    // The label counts burns from one and the index from zero, so burn 5 has index 4.
    EXPECT_EQ(S().GimbalBurnIndex, 4);

    // Zero marks "not assigned": it has to survive the run without the link and be replaced by the
    // run with it.
    S().AssignedDuration = 0;
    linkDown();
    run(1310);
    EXPECT_EQ(S().AssignedDuration, 0) << "nothing is assigned without the link";
    // Tuning back to the required station is enough to undo linkDown() for this step, which is
    // then simply run a second time.
    S().PrimeStation = S().PrimeStationRequired;
    run(1310);
    EXPECT_NE(S().AssignedDuration, 0);
    run(1320);
    EXPECT_NE(S().AssignedThrustPercent, 0);

    struct Case {
        int16_t clock, durationOK, thrustOK;
        bool ends;
    };
    // Each step checks one setting and ignores the other: 1320 ends on a bad duration but passes a
    // bad thrust, and 1330 does the reverse. Thrust is itself assigned at 1320, so its check has
    // to wait for the later step.
    for (const Case& c : {Case{1320, 0, -1, true}, Case{1320, -1, 0, false},
                          Case{1330, -1, 0, true}, Case{1330, 0, -1, false}}) {
        S().RunState = 1;
        S().DurationSetOK = c.durationOK;
        S().ThrustSetOK = c.thrustOK;
        run(c.clock);
        EXPECT_EQ(S().RunState == 0, c.ends) << c.clock;
        if (c.ends) {
            EXPECT_EQ(S().EndReason, 4);
            EXPECT_EQ(S().CrewLost, -1);
        }
    }
}

TEST_F(LunarOrbit, TheUndockingPlaysItsClipAndStartsTheLmOxygen) {
    inLM();
    // Put on the drive before the run, so that step 1345 finds it.
    clipOnDrive("success/shot06.avi");
    run(1345);
    EXPECT_EQ(voice(3), "\\brakaway.wav");
    // Stops the test on a wrong size, because the next line reads the first entry.
    ASSERT_EQ(clips().size(), 1u);
    EXPECT_TRUE(clips()[0].ends_with("success/shot06.avi"));
    EXPECT_EQ(S().LMOxygenModelOn, -1);
    EXPECT_EQ(S().EightBallSpinning, 1);
    EXPECT_EQ(S().ClockRunning, 1) << "the clock runs again after the clip";
}

TEST_F(LunarOrbit, WithoutThePreDescentConfigurationTheCrewIsLostAndOnlyTheAbortIsCalled) {
    inLM();
    // With this at 0 step 1380 loses the crew, and 1400 calls the abort without lighting the
    // engine or opening the landing.
    prog->timeline.DescentConfigOK = 0;
    run(1380);
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 0);
    EXPECT_EQ(S().CrewLost, -1);
    EXPECT_EQ(voice(), "\\mcabort.wav");
    EXPECT_EQ(S().ReplyCheckEnabled, 1) << "the rest of the step still runs";
    EXPECT_EQ(S().AwaitingReply, -1);

    linkDown();
    run(1400);
    EXPECT_EQ(voice(), "\\mcabort.wav") << "the abort at 1400 is not on the link";
    EXPECT_EQ(S().LMEngineFiring, 0);
    EXPECT_EQ(prog->timeline.LMDescentCountOn, 0);
    EXPECT_EQ(S().LandingPending, 0);
    EXPECT_EQ(S().RemarksText, "LANDING SIGHT AQUIRED\rRTT301 AQUIRED\rB BUS 112 VOLTS");

    // After a good start the same step leads to phase 3, as the next test shows; here it goes to
    // phase 8 with an abort pending. The signal is lost either way.
    run(1410);
    EXPECT_EQ(S().MissionPhase, 8);
    EXPECT_EQ(S().AbortPending, -1);
    EXPECT_EQ(S().SignalLost, -1);
}

// The steps are run in clock order because they build on each other: 1400 turns the descent count
// and LandingPending on, and 1480 stops the count but leaves the landing open.
TEST_F(LunarOrbit, ThePoweredDescentStartsAndOpensTheLandingApproach) {
    inLM();
    prog->timeline.DescentConfigOK = -1;
    // Raised beforehand so that 1400 has something to clear: a landing and a docking must not be
    // pending together.
    S().DockingPending = -1;
    run(1380);
    EXPECT_EQ(S().RunState, 1);
    EXPECT_EQ(voice(), "\\pdicount.wav");
    run(1390);
    EXPECT_EQ(S().AwaitingCrewAction, 1);
    run(1400);
    EXPECT_EQ(voice(), "\\desnteng.wav");
    EXPECT_EQ(voice(0), "\\lmengine.wav");
    EXPECT_EQ(S().ChannelPlays[0].Loops, -1);
    EXPECT_EQ(S().LMEngineFiring, -1);
    EXPECT_EQ(S().AmbienceLoop, 2);
    EXPECT_EQ(prog->timeline.LMDescentCountOn, -1);
    EXPECT_EQ(S().LandingPending, -1);
    EXPECT_EQ(S().DockingPending, 0) << "LM panel-2 switch 9 opens the landing, not a docking";
    EXPECT_EQ(S().PathPlotRunning, -1);
    EXPECT_EQ(S().EightBallSpinning, 1);
    run(1410);
    EXPECT_EQ(voice(), "\\mclos2.wav");
    EXPECT_EQ(S().MissionPhase, 3);
    EXPECT_EQ(S().LMCameraRunning, -1);
    EXPECT_EQ(S().SignalLost, -1);
    run(1415);
    EXPECT_EQ(S().SignalLost, 0);

    run(1475);
    EXPECT_EQ(S().CallAfterTransfer, -1);
    run(1480);
    EXPECT_EQ(S().LandingPending, -1);
    EXPECT_EQ(prog->timeline.LMDescentCountOn, 0);
}

TEST_F(LunarOrbit, ALandingNotTakenOverByFourteenNinetyIsAbandoned) {
    struct Case {
        bool flightScreen;
        int16_t phase, abort;
    };
    // The console case has to come first, since nothing in the loop takes the flight screen away
    // again. Phase 3 then turns into 8 with an abort, while phase 6 on the flight screen is left
    // as it is.
    for (const Case& c : {Case{false, 8, -1}, Case{true, 6, 0}}) {
        SCOPED_TRACE(c.flightScreen);
        if (c.flightScreen) onFlightScreen(6);
        S().MissionPhase = c.flightScreen ? 6 : 3;
        S().LMWindowDriftOn = -1;
        S().LandingPending = -1;
        S().AbortPending = 0;
        run(1490);
        EXPECT_EQ(S().LMWindowDriftOn, 0);
        EXPECT_EQ(S().MissionPhase, c.phase);
        EXPECT_EQ(S().AbortPending, c.abort);
        EXPECT_EQ(S().LandingPending, -1) << "the approach may still be opened";
    }
}

// From 1055 on each checklist line is the item that the call's file is numbered by, in both
// lunar scripts; the steps before and the return to the CSM are the exceptions.
TEST_F(LunarOrbit, EachChecklistLineIsTheItemItsCallNames) {
    inLM();
    prog->timeline.DescentConfigOK = -1;
    prog->timeline.AscentConfigOK = -1;
    // These clocks are compared too and must not match, so a line that came to agree with its call
    // would fail the test as well.
    const std::set<int16_t> exceptions{1015, 1045, 2225};
    int compared = 0;
    for (int16_t clock = 1005; clock <= 2330; clock = static_cast<int16_t>(clock + 5)) {
        if (clock == 1660 || clock == 1665 || clock == 2180) continue; // the failure hand-backs
        // Restored for each clock, since a step may have ended the mission or changed the link,
        // and a silenced call could not be compared.
        S().RunState = 1;
        // A marker for "no line written": a step that leaves it at -2 is skipped below.
        S().ChecklistIndex = -2;
        S().PrimeStation = S().PrimeStationRequired;
        S().OmniBandOn = -1;
        run(clock);
        const std::string call = voice();
        // Calls without a number are passed over: the character at index 3 is 6 in "\mc67.wav" but
        // a in "\mcabort.wav".
        if (S().ChecklistIndex == -2 || call.rfind("\\mc", 0) != 0 ||
            !std::isdigit(static_cast<unsigned char>(call[3])))
            continue;
        // Takes what stands between "\mc" and the dot, in capitals: "\mc109a.wav" gives 109A.
        const std::string item = plat::UCase(call.substr(3, call.find('.') - 3));
        const std::string line = S().ChecklistLines.get(S().ChecklistIndex);
        std::string number = item;
        // Pads to three digits, leaving a trailing letter out of the count: 67 becomes 067, 67A
        // becomes 067A, and 109A stays because its third character is already a digit.
        while (number.size() < 3 || !std::isdigit(static_cast<unsigned char>(number[2])))
            number.insert(number.begin(), '0');
        // The closing space keeps item 067 from matching a line for 067A.
        const bool matches = line.rfind("ITEM " + number + " ", 0) == 0;
        EXPECT_EQ(matches, !exceptions.contains(clock)) << clock << " " << call << " " << line;
        ++compared;
    }
    // Guards the filters above: if they skipped nearly everything, the loop would pass without
    // having compared much.
    EXPECT_GT(compared, 50);
}

} // namespace

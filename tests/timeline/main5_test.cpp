// The landing, surface and ascent script: the landing result the flight screen hands back, the
// RTT check, the ascent burn and liftoff, the docking handed back, the crew's return to the CSM,
// and the endings on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/timeline/lunar_fixture.h"

namespace {

using timeline_test::LunarFixture;

// Puts the pictures and the liftoff clip on the drive before each test, so that the steps can load
// them and the tests can recognise what was loaded.
struct OnTheMoon : LunarFixture {
    void SetUp() override {
        LunarFixture::SetUp();
        // Each picture is as wide as its number, so the one shown can be told.
        for (int n = 1; n <= 10; ++n)
            csm_test::writeBmp(driveD, "D:\\panels\\radarlm\\ascent" + std::to_string(n) + ".bmp",
                               n, 4, 0xFF808080u);
        // The two window pictures differ in width, 40 against 41, so a swapped pair would be
        // noticed.
        csm_test::writeBmp(driveD, "D:\\landsite\\rightw.bmp", 40, 30, 0xFF606060u);
        csm_test::writeBmp(driveD, "D:\\landsite\\leftw.bmp", 41, 30, 0xFF606060u);
        clipOnDrive("success/shot24.avi");
    }

    // Reads the number back from the width: 6 means ascent6.bmp, and 0 means that no picture is
    // shown.
    int ascentPictureShown() {
        const plat::Picture p = prog->frmLander.AscentPics.Picture();
        return p ? p->width() : 0;
    }

    // The landing approach in front, as LM panel-2 switch 9 opens it once the descent is on.
    void onTheApproach() {
        inLM();
        // Raised before the flight screen opens, so that it comes up for a landing and not for a
        // docking.
        S().LandingPending = -1;
        onFlightScreen(6);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_EQ(prog->docking.mode(), FlightMode::Landing);
    }
};

TEST_F(OnTheMoon, AFailedLandingBringsTheLmConsoleBackAndTheCrewIsLostFiveSecondsLater) {
    onTheApproach();
    // Hands over the result of a failed landing. The flight screen itself moves the clock to 1660,
    // and the test then runs whatever clock it left.
    prog->docking.collision(0);
    EXPECT_EQ(S().MissionClock, 1660);
    EXPECT_EQ(S().StageTick, 5);
    EXPECT_EQ(S().MissionPhase, 7);
    run(S().MissionClock);
    EXPECT_TRUE(prog->front.lm());
    EXPECT_FALSE(prog->docking.isLoaded());
    EXPECT_EQ(S().DockingScreenClosing, -1);
    // The hand-back alone does not end the mission; the loss waits for the step at 1665.
    EXPECT_EQ(S().RunState, 1);
    run(1665);
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 4);
    EXPECT_EQ(S().CrewLost, -1);
}

TEST_F(OnTheMoon, AtSixteenSixtyWithTheLmConsoleInFrontNothingChangesBeforeTheEnd) {
    inLM();
    // A marker value: step 1660 may bring the LM console back from the flight screen, but must not
    // touch it when that console is already in front.
    S().CurrentConsole = 1;
    run(1660);
    EXPECT_EQ(S().CurrentConsole, 1) << "no change of screen";
    EXPECT_TRUE(prog->front.lm());
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(OnTheMoon, ALandingOnTheSiteIsTakenBackOnTheLmConsoleWithTheSurfaceInItsWindows) {
    onTheApproach();
    // A result of 4 counts as down and on target, and sends the clock to 1670 instead of the
    // failure's 1660.
    prog->docking.collision(4);
    EXPECT_EQ(S().LMLanded, -1);
    EXPECT_EQ(S().LandedOnTarget, -1);
    // The run below takes its step from this clock, so a wrong value stops the test here.
    ASSERT_EQ(S().MissionClock, 1670);
    run(S().MissionClock);
    frmLanderForm& lm = prog->frmLander;
    EXPECT_TRUE(prog->front.lm());
    EXPECT_TRUE(lm.Visible());
    EXPECT_EQ(S().StageTick, 5);
    EXPECT_EQ(voice(0), "\\lm10sec.wav");
    EXPECT_EQ(S().ChannelPlays[0].Loops, -1);
    EXPECT_EQ(S().AmbienceLoop, 3);
    EXPECT_EQ(S().LMEngineFiring, 0);
    ASSERT_TRUE(lm.RightWindow.Picture());
    EXPECT_EQ(lm.RightWindow.Picture()->width(), 40);
    EXPECT_EQ(lm.RightWindow.Top(), -150);
    EXPECT_EQ(lm.LeftWindow.Top(), -475);
    EXPECT_TRUE(lm.LeftWindow.Visible());
    EXPECT_EQ(S().RunState, 1);

    run(1675);
    EXPECT_EQ(S().LMTankLevels[0], 1);
    EXPECT_EQ(lm.gLM1(0).Value(), 1);
    // The fourth value, 12, is no single digit and has no picture in the digit store, while the
    // others do.
    S().AltitudeDigits = {1, 2, 3, 12, 5, 6, 0};
    // Emptied first, so a picture found there afterwards could only have been put there by the
    // step.
    lm.imgLM1alt(3).setPicture(nullptr);
    // Switched on again so that 1685 is seen to stop it, in case it was still running at
    // touchdown.
    prog->timeline.LMDescentCountOn = -1;
    run(1685);
    EXPECT_EQ(voice(), "\\mc109a.wav");
    EXPECT_EQ(S().SurfacePhaseReached, -1);
    EXPECT_EQ(prog->timeline.LMDescentCountOn, 0);
    EXPECT_EQ(S().DockingScreenClosing, 0);
    for (int k : {0, 1, 2, 4, 5})
        EXPECT_EQ(lm.imgLM1alt(k).Picture(), prog->frmTime.imgdnum(S().AltitudeDigits[k]).Picture())
            << k;
    EXPECT_FALSE(lm.imgLM1alt(3).Picture()) << "a digit with no picture leaves its place";
    EXPECT_TRUE(lm.imgLM1alt(5).Visible());
}

TEST_F(OnTheMoon, TheRttCallsFollowTheSiteAndTheCrewsRttSwitch) {
    inLM();
    struct Case {
        int16_t onTarget, rtt;
        const char *at1685, *at1695, *at1710;
    };
    // The good call needs both the site and the crew's switch. Off the site the 1685 call changes,
    // 1695 stays silent, and 1710 reports a failure even with RTTAcquired at -1.
    const Case cases[] = {
        {-1, -1, "\\mc109a.wav", "\\getrtt.wav", "\\rttgood.wav"},
        {-1, 0, "\\mc109a.wav", "\\getrtt.wav", "\\rttfail.wav"},
        {0, -1, "\\nortt301.wav", "", "\\rttfail.wav"},
    };
    for (const Case& c : cases) {
        S().LandedOnTarget = c.onTarget;
        S().RTTAcquired = c.rtt;
        run(1685);
        EXPECT_EQ(voice(), c.at1685);
        run(1695);
        // The empty string in the third case means that this step made no call; the one from 1685
        // does not linger in voice().
        EXPECT_EQ(voice(), c.at1695);
        run(1710);
        EXPECT_EQ(voice(), c.at1710);
        EXPECT_EQ(S().RunState, 1) << "a landing off the site goes on";
    }
}

TEST_F(OnTheMoon, MissionControlTakesTheRequiredStationWhileOmniIsOn) {
    inLM();
    struct Case {
        int16_t omni, station;
    };
    // With Omni on, station 1 is replaced by the required one, 4; with it off, the station falls
    // to 0 instead of staying at 1.
    for (const Case& c : {Case{-1, 4}, Case{0, 0}}) {
        S().PrimeStation = 1;
        S().PrimeDialPosition = 1;
        S().OmniBandOn = c.omni;
        run(1720);
        EXPECT_EQ(S().PrimeStation, c.station);
        EXPECT_EQ(S().PrimeDialPosition, 1) << "the dial is not moved";
        // Station 1 is not the required one, so the call can be heard only if the step changes the
        // station before it tests the link.
        EXPECT_EQ(voice() == "\\mc125.wav", c.omni != 0) << "the call goes out on the station";
    }
    EXPECT_EQ(S().LMRadarAvailable, -1);
    // The radar becomes available at this step, but its display is not shown yet.
    EXPECT_FALSE(prog->frmLander.raddisplay.Visible());
}

TEST_F(OnTheMoon, TheAscentBurnIsAssignedOnTheLinkAndEachSettingCheckedAtItsOwnStep) {
    inLM();
    run(1760);
    EXPECT_EQ(S().GimbalBurnLabel, "6");
    run(1770);
    EXPECT_EQ(S().GimbalBurnIndex, 5);
    // Zero again stands for "not assigned", here for the two steps run without the link; the
    // checklist index shows that the rest of those steps was still carried out.
    S().AssignedDuration = 0;
    linkDown();
    run(1845);
    EXPECT_EQ(S().AssignedDuration, 0);
    EXPECT_EQ(S().ChecklistIndex, 72) << "the checklist goes on without the link";
    S().AssignedThrustPercent = 0;
    run(1865);
    EXPECT_EQ(S().AssignedThrustPercent, 0);
    EXPECT_EQ(S().ChecklistIndex, 73);
    // The cases below run with the link up again.
    S().PrimeStation = S().PrimeStationRequired;
    struct Case {
        int16_t clock, durationOK, thrustOK;
        bool ends;
    };
    // Duration is checked at 1865, the step that also assigns the thrust, and thrust at 1875. Each
    // check passes over a fault in the other setting, as the two cases that go on show.
    for (const Case& c : {Case{1865, 0, -1, true}, Case{1865, -1, 0, false},
                          Case{1875, -1, 0, true}, Case{1875, 0, -1, false}}) {
        S().RunState = 1;
        S().DurationSetOK = c.durationOK;
        S().ThrustSetOK = c.thrustOK;
        run(c.clock);
        EXPECT_EQ(S().RunState == 0, c.ends) << c.clock;
        if (c.ends) {
            EXPECT_EQ(S().EndReason, 4);
        }
    }
}

TEST_F(OnTheMoon, TheLiftoffNeedsTheAscentConfiguration) {
    inLM();
    prog->timeline.AscentConfigOK = -1;
    // Raised so that 1910 has to clear it, well before the liftoff.
    S().LandingPending = -1;
    run(1910);
    EXPECT_EQ(S().LandingPending, 0);
    run(1945);
    EXPECT_EQ(S().RunState, 1);
    EXPECT_EQ(S().LMTankLevels[1], 750);
    EXPECT_EQ(S().LMEngineFiring, -1);
    EXPECT_EQ(S().AscentWindowsMoving, -1);
    EXPECT_TRUE(prog->frmLander.timer1.Enabled());
    EXPECT_EQ(voice(0), "\\2sateng.wav");

    // The second liftoff reuses the same mission, so only what would reveal a wrong start is set
    // back.
    prog->timeline.AscentConfigOK = 0;
    // The good liftoff left this at -1; back at 0, it shows whether the failed one lights the
    // engine.
    S().LMEngineFiring = 0;
    linkDown();
    run(1945);
    EXPECT_EQ(voice(), "\\mcabort.wav") << "not on the link";
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 0);
    EXPECT_EQ(S().CrewLost, -1);
    EXPECT_EQ(S().LMEngineFiring, 0);
    EXPECT_EQ(S().LMTankLevels[1], 750);
}

TEST_F(OnTheMoon, TheAscentPicturesRunWithoutTheFifth) {
    inLM();
    prog->timeline.AscentConfigOK = -1;
    std::vector<int> shown;
    for (int16_t clock = 1945; clock <= 2045; clock = static_cast<int16_t>(clock + 5)) {
        // Taken before the run, so that a picture is listed at the step that changes it and not at
        // each step that keeps it.
        const int before = ascentPictureShown();
        run(clock);
        // 1985 is listed even without a change, which gives the second 3: the third picture is
        // still up there, and 4 follows later.
        if (ascentPictureShown() != before || clock == 1985) shown.push_back(ascentPictureShown());
    }
    // After 4 comes 6, although ascent5.bmp is on the drive, so the gap comes from the script and
    // not from a failed load.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3, 4, 6, 7, 8, 9, 10}));
}

TEST_F(OnTheMoon, TheLiftoffClipPlaysOnceUntilTheNextStepClearsItsFlag) {
    inLM();
    // A flag of 0 adds one clip and a flag of -1 adds none; both leave the flag at -1 for step
    // 1955 to clear.
    for (int16_t shownBefore : {0, -1}) {
        S().ClipShown = shownBefore;
        const size_t before = clips().size();
        run(1950);
        EXPECT_EQ(clips().size(), before + (shownBefore == -1 ? 0 : 1));
        EXPECT_EQ(S().ClipShown, -1);
        EXPECT_EQ(ascentPictureShown(), 1) << "the picture comes with or without the clip";
    }
    run(1955);
    EXPECT_EQ(S().ClipShown, 0);
    EXPECT_EQ(prog->timeline.LMAscentCountOn, -1);
    EXPECT_EQ(S().AmbienceLoop, 5);
}

TEST_F(OnTheMoon, TheAscentsTwoReplyWaitsAndTheOrbitReached) {
    inLM();
    // Each question is asked at one step and its wait begins five later: 1995 then 2000, and 2045
    // then 2050.
    for (int16_t asks : {1995, 2045}) {
        // Both are lowered again for the second question, since the first one left them raised.
        S().AwaitingReply = 0;
        S().AwaitingCrewAction = 0;
        run(asks);
        EXPECT_EQ(S().AwaitingReply, -1);
        EXPECT_EQ(S().ReplyCheckEnabled, 1);
        EXPECT_EQ(S().AwaitingCrewAction, 0);
        run(static_cast<int16_t>(asks + 5));
        EXPECT_EQ(S().AwaitingCrewAction, 1);
    }
    // Phase 7 moves on to 8 at 2030, but a phase of 10 has to survive the same step.
    S().MissionPhase = 7;
    run(2030);
    EXPECT_EQ(S().MissionPhase, 8);
    S().MissionPhase = 10;
    run(2030);
    EXPECT_EQ(S().MissionPhase, 10) << "only the landing's phase moves on";
    // A picture is loaded first so that its removal can be seen. Step 2020 comes after 2030 here,
    // which works because each check relies on values the test has just set.
    prog->frmLander.RightWindow.loadPicture("D:\\landsite\\rightw.bmp");
    run(2020);
    EXPECT_FALSE(prog->frmLander.RightWindow.Picture());
    EXPECT_EQ(S().LMTankLevels[1], 1);
    EXPECT_EQ(voice(0), "d:\\sfx\\updwnrcs.wav");
    EXPECT_EQ(S().ChannelPlays[0].Loops, 0);
}

TEST_F(OnTheMoon, TheDockingMustBeStartedByTwentySeventyFive) {
    struct Case {
        bool flightScreen;
        int16_t lm29;
        bool ends;
    };
    // Only 6 counts as started: 0 and 7 both end the mission. With the flight screen already in
    // front, even a switch at 0 passes.
    for (const Case& c : {Case{false, 0, true}, Case{false, 7, true}, Case{false, 6, false},
                          Case{true, 0, false}}) {
        // Brings the LM console back on each pass, so the flight screen is in front only where the
        // case asks for it.
        inLM();
        if (c.flightScreen) onFlightScreen(8);
        S().RunState = 1;
        S().LMPanel2Switches.set(9, c.lm29);
        // Opens the docking, and has to run before 2075 checks whether the crew took it up.
        run(2060);
        EXPECT_EQ(S().DockingPending, -1);
        run(2075);
        EXPECT_EQ(S().RunState == 0, c.ends) << c.flightScreen << " " << c.lm29;
        if (c.ends) {
            EXPECT_EQ(S().EndReason, 4);
            EXPECT_EQ(S().CrewLost, -1);
        }
    }
}

TEST_F(OnTheMoon, TheDockingHandedBackBringsTheLmConsoleAndAFailedOneEndsFiveSecondsLater) {
    struct Case {
        int16_t handBack;
        bool docked;
    };
    // The clock handed back carries the result: 2185 sets CSMLMDocked, while 2175 leaves it at 0
    // and the mission ends at 2180.
    for (const Case& c : {Case{2185, true}, Case{2175, false}}) {
        inLM();
        onFlightScreen(8);
        S().RunState = 1;
        S().CSMLMDocked = 0;
        // As the close-in docking screen leaves it.
        S().MissionClock = c.handBack;
        S().StageTick = 5;
        S().DockingScreenClosing = -1;
        S().DockingPending = 0;
        run(c.handBack);
        EXPECT_TRUE(prog->front.lm()) << c.handBack;
        EXPECT_FALSE(prog->docking.isLoaded());
        EXPECT_EQ(S().CSMLMDocked, c.docked ? -1 : 0);
        if (!c.docked) {
            run(2180);
            EXPECT_EQ(S().EndReason, 6);
            EXPECT_EQ(S().CrewLost, -1);
        }
        EXPECT_EQ(S().RunState == 0, !c.docked);
    }
}

TEST_F(OnTheMoon, TheCrewMustBeBackInTheCsmAndStayThere) {
    struct Case {
        int16_t clock;
        std::function<void()> where;
        int16_t endReason; // -1: the mission goes on
    };
    // At 2215 the LM and the flight screen are equally wrong and give reason 8; leaving the CSM by
    // 2235 gives reason 4. The calls go through functions so that each place is taken up inside
    // the loop.
    const Case cases[] = {
        {2215, [this] { inLM(); }, 8},       {2215, [this] { onFlightScreen(8); }, 8},
        {2215, [this] { backInCSM(); }, -1}, {2235, [this] { inLM(); }, 4},
        {2235, [this] { backInCSM(); }, -1},
    };
    for (const Case& c : cases) {
        c.where();
        S().RunState = 1;
        S().CSMPanel1Switches.set(13, 6);
        run(c.clock);
        EXPECT_EQ(S().RunState == 0, c.endReason >= 0) << c.clock;
        if (c.endReason >= 0) {
            EXPECT_EQ(S().EndReason, c.endReason) << c.clock;
        }
        // Both 2235 cases come through here, so the call and the switch reset happen whether or
        // not the mission ends.
        if (c.clock == 2235) {
            EXPECT_EQ(voice(), "\\mcpyro.wav") << "not on the link";
            EXPECT_EQ(S().CSMPanel1Switches.get(13), 0) << "reset after the check";
        }
    }
}

TEST_F(OnTheMoon, BackInTheCsmTheConsoleShowsTheReturnAndTheBurnHomeIsPrepared) {
    backInCSM();
    // A width of 21 identifies this picture when the step shows it on the console.
    csm_test::writeBmp(driveD, S().GNCSPictures.get(5), 21, 11, 0xFF10FF10u);
    frmLunarForm& csm = prog->frmLunar;
    // Both switches are set to 6 so that the reset at 2225 is visible.
    S().CSMPanel2Switches.set(25, 6);
    S().CSMPanel3Switches.set(26, 6);
    run(2225);
    EXPECT_EQ(S().CSMPanel2Switches.get(25), 0);
    EXPECT_EQ(S().CSMPanel3Switches.get(26), 0) << "PANEL LM-1 recycled with the CSM's group";
    EXPECT_EQ(voice(0), "\\csm10sec.wav");
    EXPECT_EQ(S().AmbienceLoop, 1);
    ASSERT_TRUE(csm.GNCS.Picture());
    EXPECT_EQ(csm.GNCS.Picture()->width(), 21);
    // One digit for each place from 0 to 5, compared with the digit store's own pictures.
    const int velocity[] = {0, 0, 0, 4, 2, 0};
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(csm.imgCSM1vel(k).Picture(), prog->frmTime.imgdnum(velocity[k]).Picture()) << k;
    EXPECT_EQ(csm.imgCSM1pr(0).Picture(), prog->frmTime.imgdnum(0).Picture());
    EXPECT_EQ(S().ChecklistIndex, 82);

    run(2255);
    EXPECT_EQ(S().GimbalBurnLabel, "7");
    run(2265);
    // Burn 7 has index 6, counted from zero.
    EXPECT_EQ(S().GimbalBurnIndex, 6);
    // Cleared so that the 1 can only come from step 2275.
    S().StageStates[4] = 0;
    run(2275);
    EXPECT_EQ(S().StageStates[4], 1);
    // Zeroed so that any other value proves the assignment at 2325.
    S().AssignedDuration = 0;
    run(2325);
    EXPECT_NE(S().AssignedDuration, 0);
}

} // namespace

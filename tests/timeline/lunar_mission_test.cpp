// The lunar scripts on the running program: the run loop dispatches them at their clocks, the
// crew answers through the consoles, and each ending shows its verdict.
#include <gtest/gtest.h>

#include "frame/switch_bank.h"
#include "frame/verdict_texts.h"
#include "tests/timeline/lunar_mission_fixture.h"

namespace {

struct LunarFlight : timeline_test::LunarMission {
    void expectVerdict(int16_t code) {
        EXPECT_EQ(S.RunState, 0);
        EXPECT_EQ(S.EndReason, code);
        EXPECT_EQ(S.CrewLost, -1);
        EXPECT_EQ(prog.BackDrop.OK.Caption(), "goodbye, cruel world");
        EXPECT_EQ(prog.BackDrop.BackText.Caption(), std::string(verdictText(code, false)));
    }
    // The crew's actions through the CSM console.
    void click(int16_t clock, const char* control, int index = -1) {
        atClock(clock, [=, this] { ASSERT_TRUE(h.click("frmLunar", control, index)); });
    }
    void stirsOn() {
        click(975, "imgCSM3bf", 14);
        click(976, "imgCSM3bf", 21);
    }
    void replyGo(int16_t clock) {
        click(clock, "imgCSM3Aos");
        atClock(static_cast<int16_t>(clock + 1),
                [this] { ASSERT_TRUE(h.type("frmLunar", "FeedBack", "go\r")); });
    }
};

TEST_F(LunarFlight, TheTankStirsLeftOffEndTheMissionAtTheCheck) {
    startInLunarOrbit(960);
    fly(120);
    EXPECT_EQ(heardAt("\\mclos1.wav"), 980) << "the lunar-orbit script takes over at 965";
    EXPECT_EQ(heardAt("\\mcaos.wav"), -1);
    expectVerdict(20);
}

TEST_F(LunarFlight, AGoNeverSentEndsTheMissionWithTheCrewLost) {
    startInLunarOrbit(960);
    stirsOn();
    fly(120);
    EXPECT_EQ(heardAt("\\mcaos.wav"), 990);
    EXPECT_GE(S.MissionClock, 1005) << "the clock runs on through a reply wait";
    expectVerdict(0);
}

TEST_F(LunarFlight, TheCrewAnswersAndMovesIntoTheLmWhereMissionControlTakesOver) {
    startInLunarOrbit(960);
    stirsOn();
    replyGo(996);
    click(1002, "imgCSM3bf", 26);
    bool onLmAt1020 = false;
    atClock(1020, [&] { onLmAt1020 = prog.front.lm(); });
    fly(200, [this] { return S.MissionClock >= 1020; });
    EXPECT_EQ(S.RunState, 1);
    EXPECT_TRUE(onLmAt1020);
    EXPECT_EQ(heardAt("\\gotolm.wav"), 1000);
    EXPECT_EQ(heardAt("\\mc63.wav"), 1015);
    EXPECT_EQ(S.MissionPhase, 3);
    EXPECT_EQ(S.LMTransferAllowed, 0);
    EXPECT_EQ(S.OmniBandOn, -1);
    EXPECT_EQ(S.BravoBandOn, 0);
    EXPECT_EQ(S.ChecklistIndex, 30);
}

struct LandingFlight : LunarFlight {
    // LM panel-2 switch 9 opens the approach once the descent is on: the landing mode of the
    // flight screen. The crew goes from panel 3 to panel 2 for it.
    void openApproach(int16_t clock) {
        atClock(clock, [this] { ASSERT_TRUE(h.click("frmLander", "imgLM3bf", 7)); });
        atClock(static_cast<int16_t>(clock + 1),
                [this] { ASSERT_TRUE(h.click("frmLander", "imgLM2bf", 9)); });
    }
    // The throttle closed: the LM sinks towards the touchdown hand-over.
    void throttleOff(int16_t clock) {
        atClock(clock, [this] { ASSERT_TRUE(h.setScroll("docking", "VScroll1", -1, 0)); });
    }
};

TEST_F(LandingFlight, ALandingNeverTakenOverIsAbandonedAndTheCrewLostAtTheFailureStep) {
    startDescending(1470);
    fly(400);
    EXPECT_EQ(S.MissionPhase, 8) << "abandoned at 1490";
    EXPECT_FALSE(traced("landing hand-over, close-in screen Apland"));
    EXPECT_EQ(S.MissionClock, 1665);
    expectVerdict(4);
}

TEST_F(LandingFlight, ACrashedTouchdownComesBackToTheLmConsoleAndEndsFiveSecondsLater) {
    startDescending(1470);
    openApproach(1480);
    throttleOff(1482);
    bool lmAt1661 = false;
    atClock(1661, [&] { lmAt1661 = prog.front.lm(); });
    fly(600);
    EXPECT_TRUE(traced("landing hand-over, close-in screen Apland"));
    EXPECT_TRUE(traced("landing outcome 0, hands back 1660"));
    EXPECT_TRUE(lmAt1661);
    EXPECT_EQ(prog.Apland.HardLanding, -1);
    EXPECT_EQ(S.MissionClock, 1665);
    expectVerdict(4);
}

TEST_F(LandingFlight, ALandingOnTheSiteIsTakenBackAndTheSurfaceChecksBegin) {
    startDescending(1470);
    openApproach(1480);
    throttleOff(1482);
    // The crew's flying of the touchdown: straight down over the pad, slowly enough.
    prog.Apland.beforeRun = [this] {
        prog.Apland.VelX = 0;
        prog.Apland.VelY = 0;
        prog.Apland.LanderY = 300;
        prog.Apland.VScroll1.setValue(360);
        prog.Apland.LanderX = prog.Apland.TargetX;
    };
    h.when([this] { return prog.Apland.TouchdownCountdown == 0 && prog.Apland.OnGround == -1; },
           [this] { h.click("Apland", "CMD_Exit"); });
    fly(600, [this] { return S.MissionClock >= 1700; });
    EXPECT_TRUE(traced("landing outcome 4, hands back 1670"));
    EXPECT_EQ(S.RunState, 1);
    EXPECT_EQ(S.LMLanded, -1);
    EXPECT_EQ(S.LandedOnTarget, -1);
    EXPECT_TRUE(prog.front.lm());
    EXPECT_EQ(S.MissionPhase, 7);
    EXPECT_EQ(heardAt("\\mc109a.wav"), 1685);
    EXPECT_EQ(heardAt("\\getrtt.wav"), 1695);
    EXPECT_EQ(S.SurfacePhaseReached, -1);
    EXPECT_EQ(prog.timeline.LMDescentCountOn, 0);
}

struct SurfaceFlight : LunarFlight {
    // On the site since 1670: the crew on LM panel 3, the LM powered from its three batteries
    // and the ascent configuration already set.
    void startLanded(int16_t clock) {
        startInLunarOrbit(clock);
        h.when([this] { return S.MissionClock >= 960; },
               [this] {
                   S.MissionPhase = 7;
                   S.LMLanded = S.LandedOnTarget = -1;
                   S.SurfacePhaseReached = -1;
                   intoPoweredLM();
                   for (SwitchRef sw : {LM2(10), LM2(1), LM1(6), LM2(6), LM3(14), LM3(9), LM3(18),
                                        LM3(29), LM3(33), LM1(3), LM1(5), LM3(30)})
                       switchBank(prog, sw.panel)->cells.set(sw.index, 6);
               });
    }
};

// The ascent burn set on the LM's own lever and selector, the configuration found complete, the
// go sent from the LM's reply box: the LM reaches orbit, and a crew that then starts no docking
// is lost at 2075.
TEST_F(SurfaceFlight, TheAscentFlownFromTheLmsControlsAndNoDockingStarted) {
    startLanded(1840);
    atClock(1846, [this] { ASSERT_TRUE(h.click("frmLander", "imgLM3bf", 4)); }); // to panel 1
    // The crew steps the selector down, a step a second, until it reads the assigned time.
    for (int16_t n = 0; n < 10; ++n)
        atClock(static_cast<int16_t>(1847 + n), [this] {
            if (S.DurationSetting != S.AssignedDuration) {
                ASSERT_TRUE(h.spin("frmLander", "ThrustDuration", false));
            }
        });
    atClock(1867, [this] {
        ASSERT_TRUE(h.setScroll("frmLander", "Thrust", -1, S.AssignedThrustPercent));
    });
    atClock(1990, [this] { ASSERT_TRUE(h.click("frmLander", "imgLM1bf", 2)); }); // to panel 3
    atClock(1996, [this] { ASSERT_TRUE(h.click("frmLander", "imgLM3AOS")); });
    atClock(1997, [this] { ASSERT_TRUE(h.type("frmLander", "FeedBack2", "go\r")); });
    int16_t durationOK = 0, thrustOK = 0;
    atClock(1870, [&] { durationOK = S.DurationSetOK; });
    atClock(1880, [&] { thrustOK = S.ThrustSetOK; });
    fly(600);
    EXPECT_EQ(durationOK, -1);
    EXPECT_EQ(thrustOK, -1);
    EXPECT_EQ(prog.timeline.AscentConfigOK, -1);
    EXPECT_EQ(heardAt("\\liftoff.wav"), 1910);
    EXPECT_EQ(heardAt("\\mcaos.wav"), 1995);
    EXPECT_EQ(S.MissionPhase, 8) << "in lunar orbit from 2030";
    EXPECT_EQ(S.MissionClock, 2075);
    expectVerdict(4);
}

} // namespace

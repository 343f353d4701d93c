// The RCS buttons, the jet timers and the instrument strip, on the form's own state.
#include <gtest/gtest.h>

#include "tests/screens/close_docking_fixture.h"

namespace {

using screens_test::CloseDockingFixture;

// Calls the click and timer handlers directly, without the screen's loop, so one call stands for
// one tick. f() hands back the same form each time, so state carries over between the rows of a
// table unless a test resets it.
struct Jets : CloseDockingFixture {
    Dock2CSMForm& f() { return prog->Dock2CSM; }
};

TEST_F(Jets, OneFwdBurstFiresNineTicksAndTakesNineUnits) {
    Dock2CSMForm& d = f();
    d.RCSUnits = 1000;
    d.SSCommand1_Click(5);
    EXPECT_EQ(d.VelX, -0.05f);
    EXPECT_EQ(d.TargetVelX, -0.05f);
    EXPECT_TRUE(d.JetZ.Enabled());
    EXPECT_EQ(d.log(), std::vector<std::string>{"RCS BURST FWD"});
    EXPECT_EQ(plays("rcssmall.wav", 3), 1);
    std::vector<int> frames;
    // A press sets the counter to 20. Nine calls show the flame; the tenth clears it and stops the
    // timer, so frames ends with nine entries.
    for (int tick = 0; tick < 10; ++tick) {
        d.JetZ_Timer();
        if (d.FwdFlameOn == -1) frames.push_back(d.FwdFlameFrame);
    }
    EXPECT_EQ(frames, (std::vector<int>{4, 4, 5, 5, 5, 5, 6, 6, 6}));
    EXPECT_EQ(d.FwdFlameOn, 0);
    EXPECT_FALSE(d.JetZ.Enabled());
    // One unit goes per firing tick: 1000 - 9 = 991. The tenth call takes nothing.
    EXPECT_FLOAT_EQ(d.RCSUnits, 991);
    EXPECT_EQ(d.VelX, -0.05f);
}

TEST_F(Jets, ASecondPressRestartsTheCounterAndAddsAnotherStep) {
    Dock2CSMForm& d = f();
    d.SSCommand1_Click(5);
    d.JetZ_Timer();
    d.JetZ_Timer();
    d.SSCommand1_Click(5);
    EXPECT_EQ(d.FwdPulse, 20);
    EXPECT_EQ(d.VelX, -0.1f);
    int ticks = 0;
    // The cap of 20 ends the loop if the timer fails to stop.
    while (d.JetZ.Enabled() && ticks < 20) {
        d.JetZ_Timer();
        ++ticks;
    }
    // Two ticks had already run before the second press. Ten more, rather than eight, show that
    // the counter started again from 20.
    EXPECT_EQ(ticks, 10);
}

TEST_F(Jets, EachButtonBurstsOnItsOwnAxisAndTimer) {
    struct Case {
        int index;
        const char* line;
        float vx, vy, vd;
        // A pointer to member lets the table name a timer without a form; the loop below applies
        // it to d.
        plat::Timer Dock2CSMForm::*timer;
    };
    // Opposite buttons share a timer and differ in sign. FWD lowers VelX because the craft closes
    // in towards smaller x, DOWN raises VelY and IN raises VelDepth.
    const Case cases[] = {
        {0, "RCS BURST UP", 0, -0.05f, 0, &Dock2CSMForm::JetY},
        {1, "RCS BURST IN", 0, 0, 0.05f, &Dock2CSMForm::JetX},
        {2, "RCS BURST DOWN", 0, 0.05f, 0, &Dock2CSMForm::JetY},
        {3, "RCS BURST OUT", 0, 0, -0.05f, &Dock2CSMForm::JetX},
        {4, "RCS BURST REV", 0.05f, 0, 0, &Dock2CSMForm::JetZ},
        {5, "RCS BURST FWD", -0.05f, 0, 0, &Dock2CSMForm::JetZ},
    };
    for (const Case& c : cases) {
        Dock2CSMForm& d = f();
        // Without this reset the second button of a pair would cancel the first: -0.05 for UP plus
        // 0.05 for DOWN gives 0.
        d.VelX = d.VelY = d.VelDepth = 0;
        for (plat::Timer* t : {&d.JetX, &d.JetY, &d.JetZ}) t->setEnabled(false);
        d.SSCommand1_Click(c.index);
        // The log is not cleared between rows, but new lines go on top, so the front is this
        // press's line.
        EXPECT_EQ(d.log().front(), c.line);
        EXPECT_EQ(d.VelX, c.vx) << c.line;
        EXPECT_EQ(d.VelY, c.vy) << c.line;
        EXPECT_EQ(d.VelDepth, c.vd) << c.line;
        EXPECT_TRUE((d.*c.timer).Enabled()) << c.line;
    }
}

TEST_F(Jets, AnOutBurstRunsTheDepthTimerLikeAnInBurst) {
    Dock2CSMForm& d = f();
    d.RCSUnits = 100;
    d.SSCommand1_Click(3);
    int firing = 0;
    for (int tick = 0; tick < 10; ++tick) {
        d.JetX_Timer();
        // Flags hold -1 for true, so the comparison is added, not the flag, which would count
        // downwards.
        firing += d.OutJetOn == -1;
    }
    EXPECT_EQ(firing, 9);
    EXPECT_FALSE(d.JetX.Enabled());
    EXPECT_FLOAT_EQ(d.RCSUnits, 91);
}

TEST_F(Jets, PressesAreRefusedWithTheRcsUsedUpOrTheLmDocked) {
    for (bool empty : {true, false}) {
        Dock2CSMForm& d = f();
        // One reason at a time: first used up but not docked, then docked with propellant left.
        // Either must be enough to refuse the press.
        d.RCSEmpty = empty ? -1 : 0;
        d.Docked = empty ? 0 : -1;
        d.SSCommand1_Click(5);
        EXPECT_EQ(d.VelX, 0);
        EXPECT_TRUE(d.log().empty());
        EXPECT_FALSE(d.JetZ.Enabled());
        EXPECT_EQ(plays("rcssmall.wav", 3), 0);
    }
}

TEST_F(Jets, TheCsmJetsRunNineTicksAndWipeTheirFlamesWithTheSavedStrips) {
    Dock2CSMForm& d = f();
    d.PositionLandingSite();
    // Copied before a jet fires, as the reference for all three cases.
    const plat::Surface clean = d.Picture3.surface();
    struct Case {
        int jet;
        bool drawn;
    };
    // Jet 2 runs its ten ticks like the others but must leave the picture unchanged.
    for (const Case c : {Case{2, false}, Case{5, true}, Case{1, true}}) {
        d.CSMJetPulse[c.jet] = 20;
        d.JetCSM.setEnabled(true);
        int ticks = 0;
        bool changed = false;
        while (d.JetCSM.Enabled() && ticks < 20) {
            d.JetCSM_Timer();
            ++ticks;
            // The tick that stops the timer is left out, since the flame has been wiped by then.
            if (d.JetCSM.Enabled()) {
                d.UpdatePosition();
                for (int y = 98; y < 211; ++y)
                    for (int x = 182; x < 280; ++x)
                        changed = changed || d.Picture3.surface().get(x, y) != clean.get(x, y);
            }
        }
        EXPECT_EQ(ticks, 10) << c.jet;
        EXPECT_EQ(changed, c.drawn) << c.jet;
        // Once stopped, the jet's area is the clean background again.
        for (auto [x, y] : {std::pair{205, 146}, {228, 107}, {235, 161}})
            EXPECT_EQ(d.Picture3.surface().get(x + 3, y + 3), clean.get(x + 3, y + 3)) << c.jet;
        d.CraftX = d.PrevX = 500;
        d.CraftY = d.PrevY = 20;
    }
}

struct Instruments : CloseDockingFixture {};

TEST_F(Instruments, TheRadarDotFollowsHeightAndDepthInsideItsBands) {
    struct Case {
        bool lm;
        float y, depth, left, top;
    };
    for (const Case& c : {Case{false, 40, 25, 605.48f, 385.4f}, Case{false, 100, 0, 560, 430},
                          Case{true, 20, 0, 574, 385.24f}, Case{true, 150, -20, 518, 436},
                          Case{true, 200, 10, 604.625f, 464.8f}}) {
        // The cast gives both arms of the conditional a common base type; two different derived
        // types would not compile.
        CloseDockingForm& f = c.lm ? static_cast<CloseDockingForm&>(prog->Dock2LM) : prog->Dock2CSM;
        f.CraftY = c.y;
        f.CraftDepth = c.depth;
        f.Radar();
        EXPECT_FLOAT_EQ(f.RadarDot.Left(), c.left) << c.y;
        EXPECT_FLOAT_EQ(f.RadarDot.Top(), c.top) << c.y;
    }
}

TEST_F(Instruments, TheReadOutsShowTheRatesAndTheDistance) {
    Dock2LMForm& f = prog->Dock2LM;
    f.StepDepth = 0;
    f.StepY = -0.05f;
    f.StepX = 0.05f;
    // From 197, 200 / 60 = 3.33 in x makes half a unit, a scale of 0.15 per step of x.
    f.CraftX = 197 + 200.0f / 60; // half a unit
    f.UpdateReadings();
    EXPECT_EQ(f.Readings(0).Caption(), "0.00");
    // The rates are the step times 15: 0.05 * 15 = 0.75.
    EXPECT_EQ(f.Readings(1).Caption(), "-0.75");
    EXPECT_EQ(f.Readings(2).Caption(), "0.75");
    // The distance has no leading zero, unlike the rates.
    EXPECT_EQ(f.Readings(3).Caption(), ".50");
    f.CraftX = 197;
    f.UpdateReadings();
    EXPECT_EQ(f.Readings(3).Caption(), ".00");
}

TEST_F(Instruments, ThePropellantIsLoggedEachHundredThenEachTen) {
    struct Case {
        float last, now;
        const char* line; // nullptr: nothing logged
    };
    // 900.4 and 899.6 both log, the second as 89% because the percentage is cut, not rounded:
    // 89.96 becomes 89. A value that has not changed logs nothing.
    const Case cases[] = {{901.3f, 900.4f, "RCS AT 90%"}, {900.4f, 899.6f, "RCS AT 89%"},
                          {899.6f, 899.6f, nullptr},      {91.1f, 90.2f, "RCS AT 9%"},
                          {905, 904.2f, nullptr},         {0, 1000, "RCS AT 100%"}};
    for (const Case& c : cases) {
        Dock2CSMForm& f = prog->Dock2CSM;
        f.List1.Clear();
        f.LastRCSUnits = c.last;
        f.RCSUnits = c.now;
        f.UpdateReadings();
        if (c.line) {
            EXPECT_EQ(f.log(), (std::vector<std::string>{CloseDockingForm::kDashes, c.line,
                                                         CloseDockingForm::kDashes}));
        } else {
            EXPECT_TRUE(f.log().empty()) << c.now;
        }
        // The gauge follows the propellant even on passes that log nothing.
        EXPECT_EQ(f.Gauge1.Value(), plat::roundHalfEven(c.now));
    }
}

TEST_F(Instruments, RunningOutOfPropellantIsLoggedOnceAndRefusesEveryLaterPress) {
    Dock2CSMForm& f = prog->Dock2CSM;
    f.LastRCSUnits = 0.6f;
    f.RCSUnits = -1.2f;
    f.UpdateReadings();
    // The propellant falls further below zero, yet the log must still hold a single 0% entry and
    // the gauge must stay at 0.
    f.RCSUnits = -3;
    f.UpdateReadings();
    EXPECT_EQ(f.Gauge1.Value(), 0);
    EXPECT_EQ(f.RCSEmpty, -1);
    EXPECT_EQ(f.log(), (std::vector<std::string>{CloseDockingForm::kDashes, "RCS AT 0%",
                                                 CloseDockingForm::kDashes}));
    f.SSCommand1_Click(1);
    EXPECT_EQ(f.VelDepth, 0);
}

} // namespace

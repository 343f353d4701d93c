// The run loop and the end of the mission, run from the start-up in virtual time.
#include <gtest/gtest.h>

#include <set>

#include "mission_fixture.h"

namespace {

using frame_test::kSecond;
using frame_test::MissionFixture;

// Starts the whole program through prog.run and lets it go on in virtual time until a condition
// holds or the limit is reached. Tests register h.when hooks before runUntil, to look at or change
// the mission state at a chosen clock value. The stop condition also serves as a probe, as it is
// asked again and again while the loop runs.
struct RunLoop : ::testing::Test, MissionFixture {
    plat::Harness::Outcome runUntil(std::function<bool()> stop, int64_t limit = 60 * kSecond) {
        return h.run([&] { prog.run(); }, limit, std::move(stop));
    }
};

// lastDispatchedClock reads 0 until something is dispatched, so the first value other than 0 marks
// the first pass.
TEST_F(RunLoop, TheFirstPassDispatchesMinus360) {
    EXPECT_EQ(runUntil([&] { return prog.frmTime.lastDispatchedClock() != 0; }),
              plat::Harness::Outcome::Stopped);
    EXPECT_EQ(prog.frmTime.lastDispatchedClock(), -360);
    EXPECT_EQ(S.RunState, 1);
    EXPECT_TRUE(prog.frmTime.masterTimer.Enabled());
    for (int i : {28, 34}) EXPECT_EQ(S.CSMPanel2Switches.get(i), 6);
    for (int i : {8, 15, 16}) EXPECT_EQ(S.CSMPanel3Switches.get(i), 6);
}

TEST_F(RunLoop, EverySecondBeforeLiftoffIsDispatched) {
    std::set<int> seen;
    runUntil([&] {
        // Collected in a set because the condition can see the same second many times; the values
        // from -360 to -331 must all turn up.
        seen.insert(prog.frmTime.lastDispatchedClock());
        return S.MissionClock >= -330;
    });
    for (int c = -360; c < -330; ++c) EXPECT_TRUE(seen.count(c)) << c;
}

TEST_F(RunLoop, TheConsoleComesUpAtMinus350) {
    bool shownBefore = true;
    h.when([&] { return S.MissionClock == -351; }, [&] { shownBefore = prog.frmLunar.Visible(); });
    runUntil([&] { return S.MissionClock == -349; });
    EXPECT_FALSE(shownBefore);
    EXPECT_TRUE(prog.frmLunar.Visible());
}

// The clock is moved to -350, the step that brings up the console, while an abort is pending. That
// pass clears the flag instead of dispatching, and the clock then moves on, so the step is not
// made up later.
TEST_F(RunLoop, AValueDispatchedDuringAnAbortIsLost) {
    bool jumped = false;
    h.when([&] { return prog.frmTime.lastDispatchedClock() == -352; },
           [&] {
               S.AbortPending = -1; // as a handler would, between two passes
               S.MissionClock = -350;
               jumped = true;
           });
    runUntil([&] { return S.MissionClock >= -345; });
    // Makes sure the hook really fired.
    ASSERT_TRUE(jumped);
    EXPECT_FALSE(prog.frmLunar.Visible()) << "the -350 step never ran";
    EXPECT_EQ(S.AbortPending, 0);
}

// Offsets are measured from the rest position and not from the pass before: shake 1 puts the
// picture 50 below rest, then 50 above it, a swing of 100.
struct ShakeCase {
    int16_t shake;
    double dTop1, dLeft1, dTop2, dLeft2; // offsets from rest on two passes in a row
};

struct Shake : RunLoop, ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Shake, AlternatesAboutTheRestPosition) {
    const ShakeCase& c = GetParam();
    plat::PictureBox& pic = prog.frmLunar.Picture3;
    double top = 0, left = 0;
    bool started = false;
    std::vector<std::pair<double, double>> seen;
    runUntil([&] {
        // The rest position is read and the shake switched on in the same call, which returns
        // false; the next two calls then see one offset each.
        if (prog.frmTime.lastDispatchedClock() != -359) return false;
        if (!started) {
            top = pic.Top();
            left = pic.Left();
            S.PanelShake = c.shake;
            started = true;
            return false;
        }
        seen.emplace_back(pic.Top() - top, pic.Left() - left);
        return seen.size() >= 2;
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(c.dTop1, c.dLeft1));
    EXPECT_EQ(seen[1], std::make_pair(c.dTop2, c.dLeft2));
}

INSTANTIATE_TEST_SUITE_P(Values, Shake,
                         ::testing::Values(ShakeCase{1, 50, 0, -50, 0}, ShakeCase{2, 0, 10, 0, -10},
                                           ShakeCase{3, 25, 0, -25, 0}, ShakeCase{0, 0, 0, 0, 0}));

TEST_F(RunLoop, TheFlightScreenStopsTheShakeForGood) {
    h.when([&] { return S.MissionClock == -358; },
           [&] {
               S.PanelShake = 1;
               S.ConsoleView = 7;
           });
    // The shorter limit ends the run if the shake is never cleared, and the outcome is then not
    // Stopped.
    EXPECT_EQ(runUntil([&] { return S.ConsoleView == 7 && S.PanelShake == 0; }, 10 * kSecond),
              plat::Harness::Outcome::Stopped);
}

TEST_F(RunLoop, AHeldClockDispatchesNothing) {
    h.when([&] { return prog.frmTime.lastDispatchedClock() == -340; },
           [&] {
               S.ClockOnHold = -1;
               S.MissionClock = -330; // a new value the hold must not dispatch
           });
    // Stops on the tick count, because the held clock stays at -330 and could not end the run.
    runUntil([&] { return S.TickCount >= 50; });
    EXPECT_EQ(prog.frmTime.lastDispatchedClock(), -340);
    EXPECT_EQ(S.MissionClock, -330);
}

} // namespace

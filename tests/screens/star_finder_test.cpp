// The star finder: the shifted start, the allowance, the lock and the way back to the console.
#include <gtest/gtest.h>

#include "tests/screens/flight_fixture.h"

namespace {

using flight_test::FlightFixture;
using flight_test::kSecond;

struct StarFinder : FlightFixture {
    // The start values are set after the finder has opened and before the first tick, which is the
    // one that reads them.
    void open(int16_t limit, int16_t startX, int16_t startY) {
        openStarFinder(limit);
        screen().Timer3.setEnabled(false); // the test ticks by hand
        prog->S.StarFieldStartX = startX;
        prog->S.StarFieldStartY = startY;
    }
    // Calls the timer's handler directly, so a count of ticks is exact and no virtual time has to
    // pass.
    void ticks(int n) {
        for (int k = 0; k < n; ++k) screen().Timer3_Timer();
    }
};

TEST_F(StarFinder, TheFirstTickShiftsTheFieldAndTheSecondStopsIt) {
    MissionState& S = prog->S;
    // A leftover scroll offset must not leak into the placing: the result below is 800 - 100 =
    // 700, not 23.
    S.ScrollOffsetX = 123;
    open(80, -100, -50);
    ticks(1);
    EXPECT_EQ(S.StarSightingTimeLimit, 40);
    // The star's place is the start value with its sign turned, while the field's offset is the
    // start value wrapped into 800 x 600, so -50 gives 50 and 550.
    EXPECT_EQ(screen().StarX, 100);
    EXPECT_EQ(screen().StarY, 50);
    EXPECT_EQ(S.ScrollOffsetX, 700);
    EXPECT_EQ(S.ScrollOffsetY, 550);
    ticks(1);
    EXPECT_EQ(S.DriftX, 0);
    EXPECT_EQ(S.DriftY, 0);
    ticks(8);
    EXPECT_EQ(screen().StarX, 100) << "without input the field stays still";
    EXPECT_EQ(S.ScrollOffsetX, 700);
    EXPECT_TRUE(screen().distance.Visible());
    EXPECT_EQ(screen().closerate.Caption(), std::to_string(100 + screen().StarReadoutBias));
}

TEST_F(StarFinder, TheReadoutsShowTheLastTicksPlace) {
    open(80, -100, -50);
    ticks(3);
    // A drift of -5 moves the star by +5. The readout still shows 100 on that tick and reaches 105
    // on the next one.
    prog->S.DriftX = -5;
    ticks(1);
    EXPECT_EQ(screen().StarX, 105);
    EXPECT_EQ(screen().closerate.Caption(), std::to_string(100 + screen().StarReadoutBias));
    ticks(1);
    EXPECT_EQ(screen().closerate.Caption(), std::to_string(105 + screen().StarReadoutBias));
}

// The limit handed to the finder, and the tick on which the mission ends.
struct AllowanceCase {
    int16_t limit;
    int ticks;
};

// Twenty ticks make a second, and half the limit is allowed: 80 becomes 40 seconds, or 800 ticks.
TEST_F(StarFinder, TheAllowanceIsHalvedAndThenTheMissionEnds) {
    MissionState& S = prog->S;
    for (const AllowanceCase& c : {AllowanceCase{80, 800}, AllowanceCase{60, 600},
                                   AllowanceCase{50, 500}, AllowanceCase{40, 400}}) {
        SCOPED_TRACE(c.limit);
        S.RunState = 1;
        S.CrewLost = 0;
        S.EndReason = 0;
        // One screen serves all four cases, so its counters and start flags are cleared by hand;
        // otherwise a case would begin with the ticks of the one before.
        screen().SightTicks = screen().SightSeconds = 0;
        screen().FieldPlaced = screen().FinderStarted = 0;
        open(c.limit, -10, -10);
        // open() switched the timer off. It is on again here so that the later check can tell that
        // the ending stops it.
        screen().Timer3.setEnabled(true);
        // One tick short of the allowance nothing has ended yet, which pins the end to the exact
        // tick.
        ticks(c.ticks - 1);
        EXPECT_EQ(S.RunState, 1);
        EXPECT_TRUE(screen().Visible());
        ticks(1);
        EXPECT_EQ(S.RunState, 0);
        EXPECT_EQ(S.EndReason, 26);
        EXPECT_EQ(S.CrewLost, -1);
        EXPECT_EQ(S.StarSightingPending, 0);
        EXPECT_FALSE(screen().Timer3.Enabled());
        EXPECT_FALSE(screen().Visible());
        // The unload needs this permission, and it is withdrawn at once so that the next case runs
        // under the normal rule.
        S.UnloadAllowed = -1;
        screen().unload();
        S.UnloadAllowed = 0;
    }
}

TEST_F(StarFinder, AStarDriftedIntoTheSightLocksAndTheScreenGoesBack) {
    MissionState& S = prog->S;
    S.RunState = 1;
    S.CurrentConsole = 1;
    open(40, -500, -400);
    ticks(2);
    ASSERT_EQ(screen().StarX, 500);
    ASSERT_EQ(screen().StarY, 400);
    // Down the field by the pad until the star is in the sight's rows.
    while (screen().StarLastY < 456) {
        S.DriftY = -8;
        ticks(1);
    }
    // The drift is stopped and one more tick run before the click, so the lock is tried on a star
    // at rest.
    S.DriftY = 0;
    ticks(1);
    screen().Image1_Click(2);
    ASSERT_EQ(screen().StarLockDone, -1);
    EXPECT_EQ(S.StarSightingPending, 0);

    // The allowance (20 seconds, 400 ticks) no longer counts; 100 ticks later the CSM is back.
    const int16_t seconds = screen().SightSeconds;
    ticks(99);
    // Without the lock, 99 ticks would have added at least four seconds; the unchanged count shows
    // that the allowance has stopped.
    EXPECT_EQ(screen().SightSeconds, seconds);
    EXPECT_TRUE(screen().isLoaded());
    EXPECT_EQ(S.RunState, 1);
    ticks(1);
    EXPECT_FALSE(screen().isLoaded());
    EXPECT_EQ(S.ConsoleView, 3);
    EXPECT_TRUE(prog->frmLunar.isLoaded());
    EXPECT_TRUE(prog->frmTime.masterTimer.Enabled()) << "the clock runs again";
    // These counters must be back at zero because the same screen object is used for the next
    // sighting, where FieldPlaced lets the first tick place the field again.
    EXPECT_EQ(screen().LockTicks, 0);
    EXPECT_EQ(screen().SightSeconds, 0);
    EXPECT_EQ(screen().FieldPlaced, 0);

    // The next sighting starts afresh with its own halved allowance.
    S.ConsoleView = 7;
    open(60, -20, -20);
    ticks(1);
    EXPECT_EQ(S.StarSightingTimeLimit, 30);
    EXPECT_EQ(screen().StarX, 20);
}

TEST_F(StarFinder, TheJoystickDriftsTheFieldWithButtonOneOnly) {
    MissionState& S = prog->S;
    open(80, -100, -100);
    ticks(2);
    // The stick rests at 32768 on each axis, and the last argument holds one bit per button.
    h.setJoystick(32768, 60000, 0b0010); // down with button 2: nothing here
    ticks(1);
    EXPECT_EQ(S.DriftY, 0);
    h.setJoystick(32768, 60000, 0b0001); // down with button 1
    ticks(1);
    EXPECT_EQ(S.DriftY, 1);
}

} // namespace

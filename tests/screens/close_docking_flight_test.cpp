// A player flying each screen to a docking with the mouse alone: button presses through the
// desktop's routing, timed by what the screen shows, at the screens' own pace.
#include <gtest/gtest.h>

#include "tests/screens/close_docking_fixture.h"

namespace {

using screens_test::CloseDockingFixture;
using screens_test::kSecond;

enum Button { kUp = 0, kIn = 1, kDown = 2, kOut = 3, kRev = 4, kFwd = 5 };

struct MouseFlight : CloseDockingFixture {
    void press(CloseDockingForm& f, Button b, int times = 1) {
        for (int i = 0; i < times; ++i) h.click(f.name(), "SSCommand1", b);
    }
    // Drifts down to `y`, closes at two bursts to `slowAt`, then creeps in at one: two FWD and
    // one REV leave exactly one burst's speed in single precision (three and two do not, and
    // the box bounces that as too fast).
    void flyIn(CloseDockingForm& f, float y, float slowAt) {
        once(f, [&f, this] {
            press(f, kDown);
            press(f, kFwd, 2);
        });
        h.when([&f, y] { return f.CraftY >= y; }, [&f, this] { press(f, kUp); });
        h.when([&f, slowAt] { return f.CraftX <= slowAt; }, [&f, this] { press(f, kRev); });
    }
};

TEST_F(MouseFlight, TheLmIsFlownInAndDockedWithTheCsm) {
    Dock2CSMForm& f = prog->Dock2CSM;
    flyIn(f, 94.3f, 340);
    // Just off the zero depth, inside the narrow in-line band.
    once(f, [&] { press(f, kIn); });
    h.when([&] { return f.CraftDepth >= 0.45f; }, [&] { press(f, kOut); });
    h.when([&] { return f.Docked == -1 && f.Running == -1; },
           [&] { h.click("Dock2CSM", "CMD_Exit"); });
    EXPECT_EQ(fly(f, 140 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_EQ(f.Docked, -1);
    EXPECT_EQ(f.Crashed, 0);
    EXPECT_EQ(prog->S.CrewLost, 0);
    EXPECT_LT(h.now(), 90 * kSecond);
}

TEST_F(MouseFlight, TheCsmDocksWithTheLmAndPullsItOut) {
    Dock2LMForm& f = prog->Dock2LM;
    flyIn(f, 139.8f, 240);
    h.when([&] { return f.AwaitingFirstBurst == -1; }, [&] { press(f, kRev); });
    h.when([&] { return f.ExtractionDone == -1 && f.Running == -1; },
           [&] { h.click("Dock2LM", "CMD_Exit"); });
    EXPECT_EQ(fly(f, 140 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_EQ(f.ExtractionDone, -1);
    EXPECT_EQ(f.Crashed, 0);
    EXPECT_EQ(prog->S.CrewLost, 0);
}

} // namespace

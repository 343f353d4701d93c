// What the frame needs of the flight screen: the star finder's opening and the unload guard
// that drops the star-sighting request.
#include <gtest/gtest.h>

#include "tests/csm/console_fixture.h"

namespace {

using DockingScreen = csm_test::ConsoleFixture;

TEST_F(DockingScreen, OpenedForAStarSightingItStartsTheFinder) {
    prog->S.StarSightingPending = -1;
    prog->docking.load();
    EXPECT_EQ(prog->S.StarFinderOpened, -1);
    EXPECT_TRUE(prog->docking.Timer3.Enabled());
    EXPECT_EQ(prog->docking.Timer3.Interval(), 50);
}

TEST_F(DockingScreen, OpenedForAnythingElseTheFinderStaysOff) {
    prog->docking.load();
    EXPECT_EQ(prog->S.StarFinderOpened, 0);
    EXPECT_FALSE(prog->docking.Timer3.Enabled());
}

TEST_F(DockingScreen, TheGuardRefusesAnOutsideCloseAndDropsTheRequestEitherWay) {
    MissionState& S = prog->S;
    S.StarSightingPending = -1;
    prog->docking.load();
    EXPECT_FALSE(prog->docking.unload());
    EXPECT_TRUE(prog->docking.isLoaded());
    EXPECT_EQ(S.StarSightingPending, 0);

    S.StarSightingPending = -1;
    S.UnloadAllowed = -1;
    EXPECT_TRUE(prog->docking.unload());
    EXPECT_EQ(S.StarSightingPending, 0);
}

} // namespace

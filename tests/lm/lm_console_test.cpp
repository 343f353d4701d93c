// What the frame needs of the LM console: its panels at their rest places, the unload guard,
// and the save and restore around a change of spacecraft.
#include <gtest/gtest.h>

#include "tests/csm/console_fixture.h"

namespace {

struct LmConsole : csm_test::ConsoleFixture {
    frmLanderForm& lm() { return prog->frmLander; }
};

TEST_F(LmConsole, ItsLoadPlacesThePanelsAtTheirRestPlacesAndResetsTheDials) {
    prog->S.PrimeDialPosition = 7;
    prog->S.SecondDialPosition = 3;
    prog->S.PrimeStation = 2;
    lm().Picture1.Move(0, 0);
    lm().load();
    EXPECT_EQ(lm().Picture1.Left(), 30);
    EXPECT_EQ(lm().Picture1.Top(), -120);
    EXPECT_EQ(lm().picture2.Left(), -60);
    EXPECT_EQ(lm().picture2.Top(), -60);
    EXPECT_EQ(lm().Picture3.Left(), -50);
    EXPECT_EQ(lm().Picture3.Top(), -30);
    EXPECT_EQ(prog->S.PrimeDialPosition, 0);
    EXPECT_EQ(prog->S.SecondDialPosition, 0);
    EXPECT_EQ(prog->S.PrimeStation, 2) << "the stations stay as they are";
    EXPECT_TRUE(lm().Picture3.Visible()) << "panel 3 matches the ConsoleView of every entry";
    EXPECT_FALSE(lm().Picture1.Visible());
}

TEST_F(LmConsole, AnUnloadTheProgramDidNotAskForIsRefused) {
    lm().load();
    EXPECT_FALSE(lm().unload());
    EXPECT_TRUE(lm().isLoaded());
    prog->S.UnloadAllowed = -1;
    EXPECT_TRUE(lm().unload());
}

TEST_F(LmConsole, RestoringShowsEachSwitchAsItsCellStandsAndLiftsThePowerLock) {
    MissionState& S = prog->S;
    S.LMPanel3Switches.set(12, 6);
    S.LMPanel1Switches.set(2, 6);
    S.SavedLMPrimeStation = 4;
    S.SavedLMSecondStation = 999;
    S.SavedLMPrimeStationRequired = 3;
    lm().load();
    lm().ResetPanelsLM();
    auto colour = [](const plat::Image& i) { return i.Picture() ? i.Picture()->get(1, 1) : 0u; };
    EXPECT_EQ(colour(lm().imgLM3bf(12)), csm_test::kOnColour);
    EXPECT_EQ(colour(lm().imgLM1bf(2)), csm_test::kOnColour);
    EXPECT_EQ(colour(lm().imgLM3bf(11)), csm_test::kOffColour);
    EXPECT_EQ(colour(lm().imgLM2bf(22)), csm_test::kOffColour);
    EXPECT_EQ(S.PrimeStation, 4);
    EXPECT_EQ(S.SecondStation, 999);
    EXPECT_EQ(S.PrimeStationRequired, 3);
    EXPECT_EQ(S.PowerLockBypassed, -1);
}

TEST_F(LmConsole, SavingThenRestoringKeepsTheTuning) {
    MissionState& S = prog->S;
    S.PrimeStation = 5;
    S.SecondStation = 2;
    S.PrimeStationRequired = 5;
    S.SecondStationRequired = 1;
    lm().CommitToMemoryLM();
    S.PrimeStation = S.SecondStation = S.PrimeStationRequired = S.SecondStationRequired = 0;
    lm().ResetPanelsLM();
    EXPECT_EQ(S.PrimeStation, 5);
    EXPECT_EQ(S.SecondStation, 2);
    EXPECT_EQ(S.PrimeStationRequired, 5);
    EXPECT_EQ(S.SecondStationRequired, 1);
}

} // namespace

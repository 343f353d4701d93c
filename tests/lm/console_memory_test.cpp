// The LM console kept across a change of spacecraft: what leaving it saves, and what the return
// after the descent began restores and forces.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/lm/lm_controls_fixture.h"

namespace {

using plat::MixerCall;

// Enters the LM in mission phase 6, changes its controls and state, goes over to the CSM and
// returns, then compares. A change of spacecraft is made by setting CurrentConsole and NextConsole
// and calling Transfer, where 1 is the CSM and 2 the LM. Leaving writes the gauges and the tuning
// into saved cells; the return puts them back and forces some other values whatever they were
// before. SetUp unloads the LM form first, so that the first change enters it with neither console
// current.
struct LmMemory : lm_test::LmControls {
    void SetUp() override {
        LmControls::SetUp();
        S().MissionPhase = 6;
        // The console the screen change leaves is the one up now.
        S().UnloadAllowed = -1;
        // The form refuses to unload while UnloadAllowed is 0, so the flag is raised for this one
        // call and lowered at once.
        lm().unload();
        S().UnloadAllowed = 0;
        change(0, 2);
    }
    void change(int16_t from, int16_t to) {
        S().CurrentConsole = from;
        S().NextConsole = to;
        frmTime().Transfer();
    }
    // To the CSM and back, the mixer's record cleared in between.
    void roundTrip() {
        change(2, 1);
        // Drops the sounds of the way out, so that the record holds only those of the return.
        h.backend().mixer().clearCalls();
        change(1, 2);
    }
    // Maps a saved cell to its gauge: 0 to 2 are gLM1, 3 to 5 are gLM2 and 6 to 11 are gLM3, so
    // cell 8 is gLM3(2).
    plat::Gauge& gauge(size_t cell) {
        if (cell < 3) return lm().gLM1(static_cast<int>(cell));
        if (cell < 6) return lm().gLM2(static_cast<int>(cell - 3));
        return lm().gLM3(static_cast<int>(cell - 6));
    }
};

TEST_F(LmMemory, EachOfTheTwelveGaugesComesBackAsItWasLeft) {
    // The twelve values all differ and include both 0 and 100, so exchanged cells would show.
    constexpr std::array<int, 12> kShown{37, 0, 100, 12, 99, 1, 50, 49, 3, 88, 64, 7};
    for (size_t k = 0; k < kShown.size(); ++k) gauge(k).setValue(kShown[k]);
    S().SavedLMGauges[12] = 555;
    roundTrip();
    for (size_t k = 0; k < kShown.size(); ++k) {
        EXPECT_EQ(S().SavedLMGauges[k], kShown[k]) << k;
        EXPECT_EQ(gauge(k).Value(), kShown[k]) << k;
    }
    EXPECT_EQ(S().SavedLMGauges[12], 555) << "cell 12 is not written";
}

// A load leaves both dials at 0, and the steps then run round positions 1 to 10. Station 1 stands
// at position 1, which the first step passes, so finding it takes eleven steps. Without a match
// the search ends after fourteen, at 14 - 10 = 4.
TEST_F(LmMemory, TheDialsStepUpFromTheLoadUntilTheSavedStationsAreTunedAgain) {
    const struct {
        int16_t prime, second;                 // tuned when the LM was left
        int16_t primePosition, secondPosition; // after the return
    } cases[] = {
        {1, 999, 1, 3},  // station 1 is passed by the first step and found at the tenth after it
        {3, 2, 5, 4},    // the first position with the station
        {999, 5, 2, 10}, // the primary's first gap
        {0, 0, 4, 4},    // never tuned: fourteen steps and no more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prime << " / " << c.second);
        S().PrimeStation = c.prime;
        S().SecondStation = c.second;
        S().PrimeStationRequired = 2;
        S().SecondStationRequired = 4;
        change(2, 1);
        // Other requirements are set while the CSM is in front, so 2 and 4 can come back only from
        // the saved cells.
        S().PrimeStationRequired = S().SecondStationRequired = 5;
        change(1, 2);
        EXPECT_EQ(S().PrimeDialPosition, c.primePosition);
        EXPECT_EQ(S().SecondDialPosition, c.secondPosition);
        // With 0 saved the dial simply stops at position 4, and the station it picks up there is
        // left unchecked.
        if (c.prime != 0) {
            EXPECT_EQ(S().PrimeStation, c.prime);
        }
        if (c.second != 0) {
            EXPECT_EQ(S().SecondStation, c.second);
        }
        EXPECT_EQ(S().PrimeStationRequired, 2);
        EXPECT_EQ(S().SecondStationRequired, 4);
    }
}

TEST_F(LmMemory, TheRestoresTuningIsSilentWhileTheMixerIsClosed) {
    S().PrimeStation = 1;
    S().SecondStation = 999;
    roundTrip();
    // Position 1 shows that the dial did step, so the silence is not that of a skipped search.
    EXPECT_EQ(S().PrimeDialPosition, 1);
    for (const MixerCall& c : h.backend().mixer().heard())
        EXPECT_NE(c.channel, 6) << c.path << " was heard";
}

TEST_F(LmMemory, RadarModesAndScreenSelectorsComeBackOffAndTheirScreensHidden) {
    // Switches 2 and 7 are turned on as well to show that the restore does not clear the whole
    // panel; 4 and 12 do the same on panel 3.
    for (int i : {20, 21, 22, 2, 7}) S().LMPanel2Switches.set(i, kSwitchOn);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 12}) S().LMPanel3Switches.set(i, kSwitchOn);
    lm().raddisplay.setVisible(true);
    roundTrip();
    for (int i : {20, 21, 22}) {
        EXPECT_EQ(S().LMPanel2Switches.get(i), kSwitchOff) << i;
        EXPECT_EQ(lm_test::LmConsole::colourOf(lm().imgLM2bf(i)), csm_test::kOffColour) << i;
    }
    for (int i : {0, 1, 2, 3, 5, 6}) {
        EXPECT_EQ(S().LMPanel3Switches.get(i), kSwitchOff) << i;
        EXPECT_EQ(lm_test::LmConsole::colourOf(lm().imgLM3bf(i)), csm_test::kOffColour) << i;
    }
    // The other switches show as their cells stand.
    for (int i : {2, 7})
        EXPECT_EQ(lm_test::LmConsole::colourOf(lm().imgLM2bf(i)), csm_test::kOnColour) << i;
    for (int i : {4, 12}) {
        EXPECT_EQ(S().LMPanel3Switches.get(i), kSwitchOn) << i;
        EXPECT_EQ(lm_test::LmConsole::colourOf(lm().imgLM3bf(i)), csm_test::kOnColour) << i;
    }
    EXPECT_FALSE(lm().raddisplay.Visible());
    // CurveBox and gimbledisplay are visible by design, so for these two the restore itself has to
    // do the hiding.
    for (plat::PictureBox* screen :
         {&lm().lmdata, &lm().inputLM, &lm().CurveBox, &lm().gimbledisplay, &lm().CompStatus})
        EXPECT_FALSE(screen->Visible()) << screen->name();
}

TEST_F(LmMemory, TheReturnForcesTheTanksTheCautionPowerAndThePowerLockAndShowsTheReadouts) {
    // The first three levels differ from 0 and 750, so a forced level can be told from a kept one.
    S().LMTankLevels = {1200, 3, 400, 0};
    S().LMCautionPowerOn = 0;
    S().PowerLockBypassed = 0;
    roundTrip();
    EXPECT_EQ(S().LMTankLevels[0], 0) << "the descent tank is empty";
    EXPECT_EQ(S().LMTankLevels[1], 750) << "the ascent tank is full";
    EXPECT_EQ(S().LMTankLevels[2], 400);
    EXPECT_EQ(S().LMCautionPowerOn, -1);
    EXPECT_EQ(S().PowerLockBypassed, -1);
    // A load hides digits such as imgLM1td(3) and imgLM1vel(0); the restore has to bring them up.
    for (auto* readout : {&lm().imgLM1pr, &lm().imgLM1rr, &lm().imgLM1yr, &lm().imgLM1td})
        for (int k = 0; k <= 3; ++k) EXPECT_TRUE((*readout)(k).Visible()) << k;
    for (auto* readout : {&lm().imgLM1vel, &lm().imgLM1alt})
        for (int k = 0; k <= 5; ++k) EXPECT_TRUE((*readout)(k).Visible()) << k;

    // Nothing on either console clears the lock again.
    change(2, 1);
    EXPECT_EQ(S().PowerLockBypassed, -1);
    change(1, 2);
    EXPECT_EQ(S().PowerLockBypassed, -1);
}

TEST_F(LmMemory, TheBurnSettingsKeepTheirValuesButTheLeverAndKeypadComeBackAsDesigned) {
    showPanel(1);
    h.setScroll("frmLander", "Thrust", -1, 45);
    lm().ThrustDuration_SpinDown();
    // X, 1, point, 1, 0, Enter.
    for (int k : {2, 11, 0, 11, 1, 10}) lm().inputdigs_Click(static_cast<int16_t>(k));
    roundTrip();
    // The control itself is back at 0 while the stored throttle stays at 45, so the two disagree
    // after a return.
    EXPECT_EQ(lm().Thrust.Value(), 0);
    EXPECT_EQ(S().LMThrottle, 45);
    EXPECT_EQ(S().ThrottleSetting, 45);
    EXPECT_EQ(S().DurationPosition, 1);
    EXPECT_EQ(S().DurationSetting, 85);
    EXPECT_EQ(S().GimbalEntryX, "1.10");
    EXPECT_EQ(lm().inputdigs(14).Caption(), "0.00");
    EXPECT_EQ(lm().Thrustdig(0).Picture(), nullptr) << "the lever's digits are empty";
}

} // namespace

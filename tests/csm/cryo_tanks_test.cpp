// The cryogenic tanks: the stir that mission control asks for, and the burst that follows when
// both tanks are stirred on that request.
#include <gtest/gtest.h>

#include <string>

#include "tests/csm/panels_fixture.h"

namespace {

struct CryoTanks : csm_test::PanelsFixture {
    void SetUp() override {
        PanelsFixture::SetUp();
        for (const char* wav : {"explode5", "fcellon", "77SFX39", "cwtest", "csmclick"})
            driveC.file(std::string("hdaudio/") + wav + ".wav", frame_test::silentWav());
        // Fuel cells 1 and 2 running, fuel cell 3 never started.
        S().CSMSupplies[0] = S().CSMSupplies[1] = S().CSMSupplies[2] = 100;
        setOn(3, 17);
        setOn(3, 24);
    }
    bool burst() { return S().CSMSupplies[0] == 9999; }
};

TEST_F(CryoTanks, TheBurstShutsTheRunningFuelCellsAndBlinksTheirLampsAndTheTanks) {
    S().CSMPanel3Lights[3] = 2; // H2 FLOW, acknowledged before
    csm().Taurel13();
    EXPECT_EQ(heard(1), "c:\\hdaudio\\explode5.wav");
    expectLit(3, 17, false);
    expectLit(3, 24, false);
    EXPECT_EQ(S().CSMSupplies[0], 9999);
    EXPECT_EQ(S().CSMSupplies[1], 9999);
    EXPECT_EQ(csm().FuelCellShut[1], -1);
    EXPECT_EQ(csm().FuelCellShut[2], -1);
    // A dark switch is not pressed: pressing it would start its fuel cell.
    expectLit(3, 31, false);
    EXPECT_EQ(S().CSMSupplies[2], 100);
    EXPECT_EQ(csm().FuelCellShut[3], 0);

    for (size_t i = 0; i <= 11; ++i) {
        const bool burstLamp = i == 0 || i == 1 || i == 2 || i == 5 || i == 7;
        EXPECT_EQ(S().CSMPanel3Lights[i], burstLamp ? 1 : i == 3 ? 2 : 0) << "panel 3 lamp " << i;
    }
    for (size_t i = 0; i <= 19; ++i)
        EXPECT_EQ(S().CSMPanel2Lights[i], i == 9 ? 1 : 0) << "panel 2 lamp " << i;
    EXPECT_TRUE(csm().imgMAlarm.Visible());
    EXPECT_EQ(S().MasterAlarmSounding, -1);
    EXPECT_EQ(heard(4), "c:\\hdaudio\\cwtest.wav");
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(CryoTanks, TheFuelCellsGoOffThroughTheirOwnSwitchesPowerRuleIncluded) {
    intPowerOff();
    csm().Taurel13();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 111) << "each switch's own ending; fuel cell 2's is written last";
    EXPECT_EQ(S().CrewLost, -1);
}

TEST_F(CryoTanks, OnlyBothTanksStirredOnARequestBurst) {
    // No request: the stirs only sound.
    press(3, 14);
    press(3, 21);
    EXPECT_EQ(S().CryoStir1Done, 0);
    EXPECT_EQ(S().CryoStir2Done, 0);
    EXPECT_FALSE(burst());
    press(3, 14);
    press(3, 21);

    S().CryoStirNeeded = -1;
    press(3, 21);
    EXPECT_EQ(S().CryoStir2Done, -1);
    EXPECT_FALSE(burst()) << "one tank stirred";
    press(3, 21); // turned off: no stir
    press(3, 21);
    EXPECT_FALSE(burst());
    press(3, 14);
    EXPECT_EQ(S().CryoStir1Done, -1);
    EXPECT_TRUE(burst());
    EXPECT_EQ(heard(1), "c:\\hdaudio\\explode5.wav");
    EXPECT_EQ(S().CryoStirNeeded, 0) << "the request is used up";

    // Another stir cannot burst the tank again.
    S().CSMSupplies[0] = 100;
    setOn(3, 17);
    press(3, 14);
    press(3, 14);
    EXPECT_FALSE(burst());
}

TEST_F(CryoTanks, NoStirCountsOnThePadOrWithoutTheServiceModule) {
    S().CryoStirNeeded = -1;
    S().OnPad = -1;
    press(3, 14);
    EXPECT_EQ(S().EndReason, 20);
    EXPECT_EQ(S().CryoStir1Done, 0);

    S().OnPad = 0;
    S().RunState = 1;
    S().SPSJettisoned = -1;
    press(3, 21);
    press(3, 14);
    press(3, 14);
    EXPECT_EQ(S().CryoStir1Done, 0);
    EXPECT_EQ(S().CryoStir2Done, 0);
    EXPECT_FALSE(burst());
}

} // namespace

// A crew's way through the LM panels by mouse, as a player would go: across from the CSM, LM
// main power and a battery on, the panel coming alive at the next tick, the panel-1 switches
// dead until the selector feeds panel 1 from the charged battery.
#include <gtest/gtest.h>

#include "tests/csm/radio_console_fixture.h"

namespace {

struct CrewInTheLm : csm_test::RadioConsoleFixture {
    bool clickLm(const char* bank, int index) { return h.click("frmLander", bank, index); }
    int16_t lm3(int i) { return S().LMPanel3Switches.get(i); }
    // Two seconds of the master clock: the LM models run with an LM panel in front.
    void twoSeconds() {
        for (int n = 0; n < 2; ++n) {
            h.runFor(csm_test::kSecond / 10);
            frmTime().masterTimer_Timer();
        }
    }
};

TEST_F(CrewInTheLm, PowersUpPanel3AndFeedsPanel1FromBattery3) {
    S().LMTransferAllowed = -1;
    ASSERT_TRUE(h.click("frmLunar", "imgCSM3bf", 26));
    ASSERT_EQ(S().ConsoleView, 6);
    ASSERT_TRUE(prog->frmLander.isLoaded());

    // Nothing has power yet: a screen selector is dead, main power and a battery are not.
    ASSERT_TRUE(clickLm("imgLM3bf", 0));
    EXPECT_EQ(lm3(0), 0);
    for (int i : {17, 23, 32}) ASSERT_TRUE(clickLm("imgLM3bf", i));
    EXPECT_EQ(lm3(17), 6);
    EXPECT_EQ(lm3(23), 6);
    EXPECT_EQ(lm3(32), 6);
    EXPECT_EQ(prog->frmLander.gLM3(2).Value(), 100);

    twoSeconds();
    EXPECT_EQ(S().LMPanelsPowered[3], -1);
    ASSERT_TRUE(clickLm("imgLM3bf", 13));
    EXPECT_EQ(lm3(13), 6) << "panel 3 has power";
    EXPECT_EQ(S().RadioPowerOn, -1);

    // Panel 1 is fed from battery 1, still empty.
    ASSERT_TRUE(clickLm("imgLM3bf", 4));
    EXPECT_EQ(S().ConsoleView, 4);
    ASSERT_TRUE(clickLm("imgLM1bf", 3));
    EXPECT_EQ(S().LMPanel1Switches.get(3), 0);
    ASSERT_TRUE(clickLm("imgLM1bf", 2));
    EXPECT_EQ(S().ConsoleView, 6);

    // The selector: mode on, panel 1's breaker, battery 3.
    for (int i : {27, 15, 32}) ASSERT_TRUE(clickLm("imgLM3bf", i));
    EXPECT_EQ(S().LMPanel1Battery, 2);
    EXPECT_EQ(lm3(15), 0) << "the breaker chose, it did not toggle";
    ASSERT_TRUE(clickLm("imgLM3bf", 27)); // mode off
    ASSERT_TRUE(clickLm("imgLM3bf", 15));
    EXPECT_EQ(lm3(15), 6);

    twoSeconds();
    EXPECT_EQ(S().LMPanelsPowered[1], -1);
    ASSERT_TRUE(clickLm("imgLM3bf", 4));
    ASSERT_TRUE(clickLm("imgLM1bf", 3));
    EXPECT_EQ(S().LMPanel1Switches.get(3), 6) << "master arm on";
    EXPECT_EQ(S().RunState, 1);
    EXPECT_LT(S().LMBatteryCharges[2], 35000) << "both panels draw on battery 3";
}

} // namespace

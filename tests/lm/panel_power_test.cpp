// A panel that loses its power: its lit switches go off and are remembered, its battery's
// lamps light once that battery has been used, some screens close; its return brings the
// remembered switches back. No switch effect runs either way.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "lm/switch_rules.h"
#include "tests/lm/lm_panels_fixture.h"

namespace {

using namespace lm_test;

struct PanelPower : LmPanels {
    void kill(int16_t panel) {
        if (panel == kLM1) lm().killPan1();
        if (panel == kLM2) lm().killPan2();
        if (panel == kLM3) lm().killPan3();
    }
    void lite(int16_t panel) {
        if (panel == kLM1) lm().litePan1();
        if (panel == kLM2) lm().litePan2();
        if (panel == kLM3) lm().litePan3();
    }
    std::array<int16_t, 9> lamps1() const {
        std::array<int16_t, 9> l{};
        std::copy(prog->S.LMPanel1Lights.begin(), prog->S.LMPanel1Lights.end(), l.begin());
        return l;
    }
};

TEST_F(PanelPower, Panel2GoesDarkWithoutEffectsAndComesBackAsItWas) {
    for (int16_t i : {2, 7, 13, 20}) setCell(kLM2, i, 6);
    S().LMRadarOn = -1;
    lm().raddisplay.setVisible(true);
    S().LMTankLevels = {2500, 750, 800, 0};
    S().MissionPhase = 6;
    markSounds();

    lm().killPan2();
    for (int16_t i : {2, 7, 13}) {
        expectLit(kLM2, i, false);
        EXPECT_EQ(saved(kLM2).get(i), 6) << i;
    }
    expectLit(kLM2, 20, true);
    EXPECT_EQ(saved(kLM2).get(20), 0) << "the radar modes are out of the panel's reach";
    EXPECT_FALSE(lm().raddisplay.Visible());
    EXPECT_EQ(S().LMTankLevels[0], 2500);
    EXPECT_EQ(S().LMTankLevels[2], 800);
    EXPECT_EQ(S().LMRadarOn, -1);
    EXPECT_EQ(S().RunState, 1);

    lm().litePan2();
    for (int16_t i : {2, 7, 13, 20}) expectLit(kLM2, i, true);
    for (int i = 0; i <= 24; ++i) EXPECT_EQ(saved(kLM2).get(i), 0) << i;
    EXPECT_TRUE(lm().raddisplay.Visible());
    EXPECT_TRUE(heard().empty()) << "no sound either way";
}

TEST_F(PanelPower, Panel3KeepsItsPowerSwitchesAndTakesTheBandWithIt) {
    for (int16_t i = 0; i <= 36; ++i) setCell(kLM3, i, 6);
    S().OmniBandOn = -1;
    for (plat::PictureBox* s : {&lm().CompStatus, &lm().inputLM, &lm().lmdata, &lm().gimbledisplay,
                                &lm().CurveBox, &lm().LMUpdate})
        s->setVisible(true);

    lm().killPan3();
    for (int16_t i = 0; i <= 36; ++i) expectLit(kLM3, i, lm::actsUnpowered(kLM3, i));
    EXPECT_EQ(S().OmniBandOn, 0);
    for (plat::PictureBox* s : {&lm().CompStatus, &lm().inputLM, &lm().lmdata, &lm().gimbledisplay})
        EXPECT_FALSE(s->Visible());
    EXPECT_TRUE(lm().CurveBox.Visible()) << "the plot stays up";
    EXPECT_TRUE(lm().LMUpdate.Visible()) << "the status board stays up";

    lm().lmdata.setVisible(true);
    lm().litePan3();
    for (int16_t i = 0; i <= 36; ++i) expectLit(kLM3, i, true);
    EXPECT_EQ(S().OmniBandOn, -1);
    EXPECT_FALSE(lm().lmdata.Visible()) << "the screens come back without their switches' screens";

    // The band follows the radio switch as it is at the return.
    lm().killPan3();
    setCell(kLM3, 13, 0);
    saved(kLM3).set(13, 0);
    lm().litePan3();
    EXPECT_EQ(S().OmniBandOn, 0);
}

TEST_F(PanelPower, TheSavedCellAloneDecidesWhatComesBack) {
    for (int16_t panel : {kLM1, kLM2, kLM3}) {
        const int16_t a = panel == kLM3 ? 13 : 3;
        const int16_t b = panel == kLM3 ? 14 : 5;
        setCell(panel, a, 6);
        kill(panel);
        lite(panel);
        expectLit(panel, a, true);
        // Turned off after the return, it stays off at the next.
        setCell(panel, a, 0);
        kill(panel);
        // Turned on while dark (a press under the bypass, a script), it stays on.
        setCell(panel, b, 6);
        lite(panel);
        expectLit(panel, a, false);
        expectLit(panel, b, true);
    }
}

struct LampCase {
    int16_t panel;
    int16_t MissionState::*used;
    int16_t usedValue;
    std::vector<int> lamps1, lamps2;
};

struct Lamps : PanelPower, ::testing::WithParamInterface<LampCase> {};

TEST_P(Lamps, LightOnlyOnceThePanelsOwnBatteryHasBeenUsed) {
    const LampCase& c = GetParam();
    // Whichever battery feeds the panel now, the flag numbered like the panel decides.
    S().LMPanel1Battery = S().LMPanel2Battery = S().LMPanel3Battery = 0;
    S().LMBattery1Used = S().LMBattery2Used = S().LMBattery3Used = 0;
    if (c.panel != kLM1) S().LMBattery1Used = -1;
    kill(c.panel);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(S().LMPanel1Lights[static_cast<size_t>(i)], 0) << i;
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(S().LMPanel2Lights[static_cast<size_t>(i)], 0) << i;
    lite(c.panel);

    S().*c.used = c.usedValue;
    kill(c.panel);
    for (int i = 0; i <= 7; ++i) {
        const bool lit = std::find(c.lamps1.begin(), c.lamps1.end(), i) != c.lamps1.end();
        EXPECT_EQ(S().LMPanel1Lights[static_cast<size_t>(i)], lit ? 1 : 0) << i;
    }
    for (int i = 0; i <= 11; ++i) {
        const bool lit = std::find(c.lamps2.begin(), c.lamps2.end(), i) != c.lamps2.end();
        EXPECT_EQ(S().LMPanel2Lights[static_cast<size_t>(i)], lit ? 1 : 0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThreePanels, Lamps,
    ::testing::Values(
        LampCase{kLM1, &MissionState::LMBattery1Used, -1, {0, 1, 6}, {}},
        LampCase{kLM2, &MissionState::LMBattery2Used, -1, {0, 1, 2, 3, 4, 5}, {3, 10}},
        LampCase{kLM3, &MissionState::LMBattery3Used, -1, {0, 1, 3, 6, 7}, {6, 8, 10, 11}}));

TEST_F(PanelPower, Panel3sLampsNeedItsBatteryUsedAsMinusOne) {
    S().LMBattery3Used = 1;
    lm().killPan3();
    EXPECT_EQ(S().LMPanel1Lights[0], 0);
    EXPECT_EQ(S().LMPanel2Lights[6], 0);
}

// From a cold LM: the crew powers panel 3 from battery 3, drains it with the one-shot loads, and
// brings the panel back by connecting the reserve.
TEST_F(PanelPower, ADrainedBatteryTakesItsPanelDownAndTheReserveBringsItBack) {
    const auto second = [&] {
        prog->systems.lmPanels();
        prog->systems.lmBattDep2();
    };
    S().LMPanelsPowered = {0, 0, 0, 0};
    S().LMBatteryCharges = {};
    for (int16_t i : {15, 17, 19, 23}) setCell(kLM3, i, 0);
    S().LMMainPowerOn = 0;

    for (int16_t i : {17, 23, 32}) press(kLM3, i);
    EXPECT_EQ(S().LMBatteryCharges[2], 35000);
    EXPECT_EQ(lm().gLM3(2).Value(), 100);
    press(kLM3, 13);
    EXPECT_EQ(cells(kLM3).get(13), 0) << "no power yet";
    second();
    EXPECT_EQ(S().LMPanelsPowered[3], -1);
    press(kLM3, 13);
    expectLit(kLM3, 13, true);

    int seconds = 0;
    while (S().LMPanelsPowered[3] != 0 && seconds++ < 10) {
        press(kLM3, 16);
        second();
    }
    EXPECT_EQ(seconds, 4) << "three and a half one-shot loads in a full battery";
    EXPECT_EQ(S().LMBatteryCharges[2], 0);
    EXPECT_EQ(S().LMSystemStates[2], 0);
    EXPECT_EQ(S().LMPanel2Lights[2], 1) << "battery 3 has been used";
    expectLit(kLM3, 13, true);
    second();
    expectLit(kLM3, 13, false);
    EXPECT_EQ(S().OmniBandOn, 0);
    markSounds();
    press(kLM3, 0);
    EXPECT_EQ(clicks(), 0) << "a dark panel ignores its screens";

    press(kLM3, 36); // the reserve, 35000 held back
    second();
    EXPECT_EQ(S().LMBatteryCharges[2], 11000) << "topped up to the reserve's level";
    EXPECT_EQ(S().LMPanelsPowered[3], -1);
    second();
    expectLit(kLM3, 13, true);
    EXPECT_EQ(S().OmniBandOn, -1);
    for (int16_t i : {17, 23, 32, 36}) expectLit(kLM3, i, true);
}

} // namespace

namespace {

using namespace lm_test;

// Presses in any order, on any panel, with the model's seconds and the panels' power changing
// between them: every cell stays a switch's value, every gauge on its scale, every charge whole
// and not below 0.
TEST_F(LmPanels, AnyPressOrderKeepsCellsGaugesAndChargesInRange) {
    uint32_t seed = 12345;
    const auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    S().LMBatteryCharges = {};
    S().LMLanded = -1; // the wrong switch-offs end nothing, so the run goes on
    for (int step = 0; step < 3000; ++step) {
        const int16_t panel = static_cast<int16_t>(kLM1 + next(3));
        const int16_t last = panel == kLM1 ? 8 : panel == kLM2 ? 22 : 36;
        const int16_t index = static_cast<int16_t>(next(static_cast<uint32_t>(last + 1)));
        if (index == 12 && panel == kLM3) continue; // the crew's way out of the console
        press(panel, index);
        S().RunState = 1;
        if (next(4) == 0) {
            prog->systems.lmPanels();
            prog->systems.lmBattDep2();
        }
        if (next(50) == 0) S().PowerLockBypassed = S().PowerLockBypassed == -1 ? 0 : -1;
        if (S().ConsoleView < kLM1) S().ConsoleView = kLM3;
    }
    for (int16_t panel : {kLM1, kLM2, kLM3})
        for (int i = cells(panel).lower(); i <= cells(panel).upper(); ++i) {
            const int16_t cell = cells(panel).get(i);
            EXPECT_TRUE(cell == 0 || cell == 6) << panel << "/" << i << " = " << cell;
            EXPECT_TRUE(saved(panel).get(i) == 0 || saved(panel).get(i) == 6) << panel << "/" << i;
        }
    for (int k : lm().gLM3.indices()) {
        EXPECT_GE(lm().gLM3(k).Value(), 0) << k;
        EXPECT_LE(lm().gLM3(k).Value(), 100) << k;
    }
    for (size_t k = 0; k <= 3; ++k) {
        EXPECT_GE(S().LMBatteryCharges[k], 0) << k;
        EXPECT_LE(S().LMBatteryCharges[k], 4 * 35000) << k;
    }
    for (int16_t b : {S().LMPanel1Battery, S().LMPanel2Battery, S().LMPanel3Battery}) {
        EXPECT_GE(b, 0);
        EXPECT_LE(b, 2);
    }
}

} // namespace

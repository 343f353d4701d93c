// CSM panel 3: what each switch plays or costs, the flows and fuel cells, the inverter, the
// breaker's power-down and power-up, the crew transfer, and leaving and returning to the console.
#include <gtest/gtest.h>

#include <string>

#include "platform/system/random.h"
#include "tests/csm/panels_fixture.h"

namespace {

using csm_test::SwitchCase;

// Presses panel 3 switches and follows their effects into supplies, batteries, lamps and the other
// two panels. The table checks single presses, and the later tests run sequences in which one step
// leaves what the next one needs. Power-down keeps a record of the lit switches and power-up
// restores from it, whether the breaker, switch 8, or the procedures of frmTime start them. The
// last tests take the console through an unload and through a power failure that the crew repairs.
struct Panel3 : csm_test::PanelsFixture {
    void press(int16_t i) { PanelsFixture::press(3, i); }
};

struct Panel3Switch : Panel3, ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Panel3Switch, PlaysOrEndsAsItsRowSays) {
    const SwitchCase& c = GetParam();
    S().OnPad = c.onPad ? -1 : 0;
    if (!c.intPowerOn) intPowerOff();
    if (c.startOn) setOn(3, c.index);
    press(c.index);
    // As on panel 2, a row without a sound makes no claim about channel 3.
    if (c.sound[0] != '\0') {
        EXPECT_EQ(heard(3), std::string("c:\\hdaudio\\") + c.sound);
    }
    EXPECT_EQ(S().RunState, c.code == 0 ? 1 : 0);
    if (c.code != 0) {
        EXPECT_EQ(S().EndReason, c.code);
        EXPECT_EQ(S().CrewLost, c.crewLost);
    }
}

// The ECS breaker costs 57 with internal power or without it, unlike the gas flow, which costs 104
// without power and has its own test for the powered case. FuelFlowWithoutItsSetUp plays its sound
// and still ends the mission, with the crew alive.
INSTANTIATE_TEST_SUITE_P(
    Table, Panel3Switch,
    ::testing::Values(
        SwitchCase{"MainPumpOff", 3, 1, true, false, false, "", 98, -1},
        SwitchCase{"MainBusOff", 3, 3, true, false, false, "", 100, -1},
        SwitchCase{"QuadOnThePad", 3, 4, false, true, true, "", 58, 0},
        SwitchCase{"TankHeaterOnThePad", 3, 7, false, true, true, "", 60, 0},
        SwitchCase{"TankStirOnThePad", 3, 14, false, true, true, "", 20, 0},
        SwitchCase{"ABusOn", 3, 9, false, false, true, "abcbus.wav", 0, 0},
        SwitchCase{"InvertOff", 3, 11, true, false, false, "", 103, -1},
        SwitchCase{"O2Off", 3, 13, true, false, false, "", 104, -1},
        SwitchCase{"SpsBreakerOff", 3, 15, true, false, false, "", 105, -1},
        SwitchCase{"FuelCell2Off", 3, 24, true, false, false, "", 111, -1},
        SwitchCase{"BattAOff", 3, 18, true, false, false, "", 108, -1},
        SwitchCase{"BattBOff", 3, 25, true, false, false, "", 117, -1},
        SwitchCase{"BattCOff", 3, 32, true, false, false, "", 115, -1},
        SwitchCase{"HydroOff", 3, 20, true, false, false, "", 116, -1},
        SwitchCase{"EcsBreakerOffWithPower", 3, 29, true, false, true, "elect7.wav", 57, -1},
        SwitchCase{"EcsBreakerOffWithoutPower", 3, 29, true, false, false, "", 57, -1},
        SwitchCase{"FuelFlowWithoutItsSetUp", 3, 6, false, false, true, "flowon1.wav", 59, 0},
        SwitchCase{"TielineOn", 3, 30, false, false, true, "elect8.wav", 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Panel3, GasFlowOffWithPowerCutsTheSupply) {
    press(13);
    // Turning the flow on fills the supply to 3600, and turning it off marks it 9999, the value a
    // shut fuel cell also gets.
    EXPECT_EQ(S().CSMSupplies[6], 3600);
    press(13);
    EXPECT_EQ(S().CSMSupplies[6], 9999);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(Panel3, AFuelCellShutStaysShut) {
    // Gives the cell a supply to lose. Switch 17 uses supply 0 but shut flag 1, as the flags are
    // numbered from 1.
    S().CSMSupplies[0] = 100;
    setOn(3, 17);
    press(17);
    EXPECT_EQ(S().CSMSupplies[0], 9999);
    EXPECT_EQ(csm().FuelCellShut[1], -1);
    // The switch lights again, but the shut flag keeps the supply at 9999 instead of starting the
    // cell.
    press(17);
    expectLit(3, 17, true);
    EXPECT_EQ(S().CSMSupplies[0], 9999);
}

TEST_F(Panel3, InverterTurnsDischargingBatteriesOffAndRearmsThemWhenOff) {
    press(18);
    EXPECT_EQ(S().CSMBatteryStates[0], 1);
    // The battery goes from 1 to 3 when the inverter comes on and back to 1 when it goes off,
    // which also sets two panel 2 lamps blinking and raises the alarm.
    press(11);
    EXPECT_EQ(S().CSMBatteryStates[0], 3);
    press(11);
    EXPECT_EQ(S().CSMBatteryStates[0], 1);
    EXPECT_EQ(S().CSMPanel2Lights[1], 1);
    EXPECT_EQ(S().CSMPanel2Lights[16], 1);
    EXPECT_TRUE(csm().imgMAlarm.Visible());
}

TEST_F(Panel3, MainBreakerLightsTheOtherBreakersWithoutTheirEffects) {
    // All four start dark, so finding them lit is the work of the one press on switch 2.
    for (int16_t i : {8, 15, 22, 29}) S().CSMPanel3Switches.set(i, 0);
    press(2);
    for (int16_t i : {8, 15, 22, 29}) expectLit(3, i, true);
    EXPECT_EQ(S().EngineBreakerOn, -1);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(Panel3, PowerDownThenUpGivesBackEveryLitSwitch) {
    setOn(1, 9);
    setOn(2, 3);
    setOn(2, 28);
    setOn(3, 13);
    setOn(3, 18);
    // Lit last, so that the press below turns the breaker off and starts the power-down with the
    // other switches already on.
    setOn(3, 8);
    press(8); // off: power-down
    expectLit(1, 9, false);
    expectLit(2, 3, false);
    expectLit(2, 28, false);
    expectLit(3, 13, false);
    expectLit(3, 18, true); // batteries stay
    press(8);               // on: power-up
    expectLit(1, 9, true);
    expectLit(2, 3, true);
    expectLit(2, 28, true);
    expectLit(3, 13, true);
    expectLit(3, 8, true);
}

TEST_F(Panel3, TheMasterFormsBreakerProceduresPowerDownAndUpWithoutTheBreaker) {
    setOn(1, 9);
    setOn(2, 28);
    setOn(3, 13);
    setOn(3, 18);
    S().ConsoleView = 7;
    prog->frmTime.CBreakOff();
    expectLit(2, 28, true); // nothing with the flight screen in front

    // View 4 allows the power-down but not the power-up. The refused power-up must keep the
    // record, because the later call in view 2 restores from it.
    S().ConsoleView = 4;
    prog->frmTime.CBreakOff();
    expectLit(1, 9, false);
    expectLit(2, 28, false);
    expectLit(3, 13, false);
    expectLit(3, 18, true); // batteries stay
    prog->frmTime.Cbreakon();
    expectLit(2, 28, false); // not back with an LM panel in front

    S().ConsoleView = 2;
    // Counted just before the call, so any sound the power-up made would raise the number.
    const size_t playsBefore = h.backend().mixer().heard().size();
    prog->frmTime.Cbreakon();
    expectLit(1, 9, true);
    expectLit(2, 28, true);
    expectLit(3, 13, true);
    EXPECT_EQ(h.backend().mixer().heard().size(), playsBefore) << "without the breaker's sound";
}

TEST_F(Panel3, CrewTransferOnlyInItsWindow) {
    S().LMTransferAllowed = 0;
    press(26);
    EXPECT_EQ(S().NextConsole, 0);
    EXPECT_EQ(S().MissionPhase, 1);
    expectLit(3, 26, true);
    // The refused press still lit the switch, so it is cleared to make the next press a switch-on.
    S().CSMPanel3Switches.set(26, 0);
    S().LMTransferAllowed = -1;
    press(26);
    EXPECT_EQ(S().MissionPhase, 3);
    EXPECT_EQ(S().AmbienceLoop, 3);
    EXPECT_EQ(S().CurrentConsole, 1);
    EXPECT_EQ(S().NextConsole, 2);
}

TEST_F(Panel3, TheConsoleKeepsItsGaugesTuningAndPageAcrossAnUnload) {
    csm().gCSM1(2).setValue(42);
    csm().gCSM3(7).setValue(17);
    setOn(2, 4);  // IMU
    // Switch 16 is the selector of page 5, the page number expected after the reload.
    setOn(2, 16); // ECS RATES
    setOn(1, 0);  // ASCENT TRACK never comes back
    linkUp(2, 3);
    // The order matters: the gauges and switches are committed while the controls still exist, and
    // ResetPanelsCSM can put them back just once the form is loaded again.
    csm().CommitToMemoryCSM();
    csm().unload();
    csm().load();
    csm().ResetPanelsCSM();
    EXPECT_EQ(csm().gCSM1(2).Value(), 42);
    EXPECT_EQ(csm().gCSM3(7).Value(), 17);
    EXPECT_EQ(S().CSMDisplayPage, 5);
    EXPECT_TRUE(csm().ECSdisplay.Visible());
    EXPECT_EQ(S().IMUOn, 1);
    EXPECT_TRUE(csm().imgCSM1alt(5).Visible());
    expectLit(2, 16, true);
    expectLit(2, 4, true);
    expectLit(1, 0, false);
    EXPECT_EQ(S().PrimeStation, 2);
    EXPECT_EQ(S().SecondStation, 3);
    EXPECT_EQ(S().PrimeStationRequired, 2);
}

} // namespace

// The CSM power failure turns main power, the CSM breaker and the ECS breaker off and keeps a
// copy of the console; the crew brings the power back with the breaker and the check passes.
TEST_F(Panel3, TheCrewFixesThePowerFailureWithMainPowerTheBreakerAndTheEcsBreaker) {
    // The four breakers and the switches below are lit first, so that the failure has something to
    // turn off and the power-up something to give back.
    for (int16_t i : {8, 15, 22, 29}) setOn(3, i);
    setOn(2, 7);  // CSM SYSTEM
    setOn(2, 28); // RADIO SYSTEMS
    S().ConsoleView = 2;
    S().ProblemArmed = -1;
    S().ProblemNumber = 6;
    // Seed the generator so that the strike's draw of Int(17 Rnd) is 1.
    for (uint32_t state = 0;; ++state) {
        plat::Random probe(state);
        if (static_cast<int>(17 * probe.Rnd()) != 1) continue;
        h.platform().random.seed(state);
        break;
    }
    // This first call makes the armed problem strike; the same call at the end, after the reply,
    // checks the repair.
    prog->systems.WhatProblem(S().ProblemActive);
    ASSERT_EQ(S().ProblemActive, -1);
    ASSERT_EQ(S().CSMMainPowerOn, 0);
    expectLit(2, 6, false); // INT POWER went with the rest

    press(8); // refused: main power is off
    expectLit(3, 8, false);
    // CSM SYSTEM has to come first, since the breaker is refused until main power is back.
    PanelsFixture::press(2, 7);
    EXPECT_EQ(S().CSMMainPowerOn, -1);
    press(8); // the power-up
    EXPECT_EQ(heard(3), "c:\\hdaudio\\basic.wav");
    expectLit(2, 7, true);
    expectLit(3, 8, true);
    expectLit(2, 6, true);
    expectLit(2, 28, true);
    // The power-up is not relied on for the ECS breaker, which gets its own press before the
    // repair is checked.
    press(29);
    expectLit(3, 29, true);

    // The reply is set after the repairs, so the check that follows finds the power restored: the
    // problem ends, its number becomes 999 and the mission goes on.
    S().ProblemReplied = -1;
    prog->systems.WhatProblem(S().ProblemActive);
    EXPECT_EQ(S().ProblemActive, 0);
    EXPECT_EQ(S().ProblemNumber, 999);
    EXPECT_EQ(S().ChannelPlays[5].FileName, "c:\\hdaudio\\fixpb.wav");
    EXPECT_EQ(S().RunState, 1);
}

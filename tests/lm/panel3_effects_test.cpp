// LM panel 3: each switch's effect, the screen group, the battery-to-panel selector, the
// batteries' arithmetic, the lamp test, the one-shot loads, the RTT signal and the crew's way
// back to the CSM.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lm/lm_panels_fixture.h"

namespace {

using namespace lm_test;
using Sounds = std::vector<std::string>;

// The parameterised suites below inherit from this too, so a table row and a plain test press
// panel 3 by the same route.
struct Panel3 : LmPanels {
    void p3(int16_t i) { press(kLM3, i); }
};

// One press and what it leaves: the sounds besides the click, the ending (0: the mission goes
// on; every ending on this panel loses the crew).
struct EffectCase {
    const char* name;
    int16_t index;
    // Decides the cell's value before the press: 6 for on, 0 for off. The press toggles it, so the
    // expected lamp is the opposite.
    bool startOn; // the press turns it off
    bool landed;
    // Compared as a whole list, so order and count matter: switch 8 going on must play its two
    // clips in this order, and an empty list means that the press adds nothing to the click.
    Sounds sounds;
    // One number stands for three checks: 0 expects RunState 1 and CrewLost 0, any other value
    // expects RunState 0 and CrewLost -1.
    int16_t code;
};

struct Effects : Panel3, ::testing::WithParamInterface<EffectCase> {};

TEST_P(Effects, SoundsAndEndings) {
    const EffectCase& c = GetParam();
    // True is -1 in the mission state. It has to be set before the press because the same switch
    // can end differently: switch 8 off gives 72 in flight and 0 on the Moon.
    S().LMLanded = c.landed ? -1 : 0;
    setCell(kLM3, c.index, c.startOn ? 6 : 0);
    // Marked after the set-up and right before the press, so that the list compared below belongs
    // to this press.
    markSounds();
    p3(c.index);
    // The switch changes over even when the press ends the mission: with switch 21 off in flight
    // the cell is dark and EndReason is 66.
    expectLit(kLM3, c.index, !c.startOn);
    EXPECT_EQ(effectSounds(), c.sounds);
    EXPECT_EQ(S().EndReason, c.code);
    EXPECT_EQ(S().RunState, c.code == 0 ? 1 : 0);
    EXPECT_EQ(S().CrewLost, c.code == 0 ? 0 : -1);
}

// Endings that depend on the landing come as a pair of rows, one in flight with its code and one
// landed with 0, such as switch 35 off with 77 and 0. The name becomes part of the test's name, so
// it must be unique in the table and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Panel3Switches, Effects,
    ::testing::Values(
        EffectCase{"AutoPilotOn", 8, false, false, {"4 29mesg17.wav", "3 elect8.wav"}, 0},
        EffectCase{"AutoPilotOff", 8, true, false, {}, 72},
        EffectCase{"AutoPilotOffLanded", 8, true, true, {}, 0},
        EffectCase{"StarboardQuadOn", 9, false, false, {"3 pumpon.wav"}, 0},
        EffectCase{"StarboardQuadOff", 9, true, false, {}, 58},
        EffectCase{"CautionPowerOn", 10, false, false, {"3 abcbus.wav"}, 0},
        EffectCase{"CautionPowerOff", 10, true, false, {}, 0},
        EffectCase{"RadioOn", 13, false, false, {"3 electron.wav"}, 0},
        EffectCase{"PortQuadOn", 14, false, false, {"3 pumpon.wav"}, 0},
        EffectCase{"PortQuadOff", 14, true, false, {}, 0},
        EffectCase{"Panel1BreakerOn", 15, false, false, {"3 abcbus.wav"}, 0},
        EffectCase{"MainPowerOn", 17, false, false, {"3 syson.wav"}, 0},
        EffectCase{"ForeAftQuadsOn", 18, false, false, {"3 pumpon.wav"}, 0},
        EffectCase{"Panel2BreakerOn", 19, false, false, {"3 abcbus.wav"}, 0},
        EffectCase{"FuelSystemOn", 21, false, false, {"3 9servo1.wav"}, 0},
        EffectCase{"FuelSystemOff", 21, true, false, {}, 66},
        EffectCase{"FuelSystemOffLanded", 21, true, true, {}, 0},
        EffectCase{"Panel3BreakerOn", 23, false, false, {"3 abcbus.wav"}, 0},
        EffectCase{"CabinOxygenOn", 25, false, false, {"3 pumpon.wav"}, 0},
        EffectCase{"ServoOn", 26, false, false, {"3 9servo1.wav"}, 0},
        EffectCase{"SelectorOn", 27, false, false, {"3 abcbus.wav"}, 0},
        EffectCase{"OxidizerFlowOff", 29, true, false, {}, 73},
        EffectCase{"OxidizerFlowOffLanded", 29, true, true, {}, 0},
        EffectCase{"PgnsOn", 30, false, false, {"3 electron.wav"}, 0},
        EffectCase{"PgnsOff", 30, true, false, {}, 74},
        EffectCase{"MainBreakerOff", 31, true, false, {}, 75},
        EffectCase{"MainBreakerOffLanded", 31, true, true, {}, 0},
        EffectCase{"HydrogenFlowOff", 33, true, false, {}, 76},
        EffectCase{"HydrogenFlowOffLanded", 33, true, true, {}, 0},
        EffectCase{"SoundOnly", 34, false, false, {"3 elect7.wav"}, 0},
        EffectCase{"AgsOn", 35, false, false, {"3 syson.wav"}, 0},
        EffectCase{"AgsOff", 35, true, false, {}, 77},
        EffectCase{"AgsOffLanded", 35, true, true, {}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// The flags a switch carries, on and off.
TEST_F(Panel3, SwitchesCarryTheirFlags) {
    // The member pointer lets one loop set and read different fields of the mission state.
    struct Flag {
        int16_t index;
        int16_t MissionState::*flag;
        int16_t on, off;
    };
    // A 7 in the on or off column means that the press must leave the flag alone. Switch 25 has
    // two such rows: going on writes LMOxygenRestored and not LMOxygenProblem, going off the
    // reverse.
    const Flag flags[] = {
        {10, &MissionState::LMCautionPowerOn, -1, 0}, {13, &MissionState::RadioPowerOn, -1, 0},
        {13, &MissionState::OmniBandOn, -1, 0},       {17, &MissionState::LMMainPowerOn, -1, 0},
        {25, &MissionState::LMOxygenRestored, -1, 7}, {25, &MissionState::LMOxygenProblem, 7, -1},
    };
    for (const Flag& f : flags) {
        // Repeated in each round because the row for switch 17 finishes with LMMainPowerOn at 0,
        // and the rows after it still have to press.
        powerAll();
        // 7 is neither of the values a press writes here, -1 and 0, so a press that forgets its
        // flag can't pass by finding the right value already there.
        S().*f.flag = 7;
        setCell(kLM3, f.index, 0);
        p3(f.index);
        EXPECT_EQ(S().*f.flag, f.on) << f.index << " on";
        // Set back to 7 between the presses; otherwise the value left by the on press could hide
        // what the off press does or doesn't write.
        S().*f.flag = 7;
        p3(f.index);
        EXPECT_EQ(S().*f.flag, f.off) << f.index << " off";
    }
    setCell(kLM3, 25, 0);
    p3(25);
    EXPECT_EQ(S().LMPanel2GaugeEnables[0], 1);
    p3(25);
    EXPECT_EQ(S().LMPanel2GaugeEnables[0], 0);
    p3(21);
    EXPECT_EQ(S().LMEngineSequence, 2);
}

TEST_F(Panel3, TheOneShotLoadsAreMomentary) {
    // A switch that doesn't stay on: the press leaves its flag at -1 while the cell and picture
    // are off again.
    struct Pulse {
        int16_t index;
        int16_t MissionState::*flag;
        const char* sound;
    };
    for (const Pulse& p : {Pulse{11, &MissionState::LMPanel3Pulse11, "3 abcbus.wav"},
                           Pulse{16, &MissionState::LMPanel3Pulse16, "3 97sfx59.wav"}}) {
        markSounds();
        p3(p.index);
        EXPECT_EQ(S().*p.flag, -1) << p.index;
        expectLit(kLM3, p.index, false);
        // The press also leaves its own panel and index in the Await pair, so the second round
        // must replace what the first one wrote.
        EXPECT_EQ(S().AwaitPanel, kLM3);
        EXPECT_EQ(S().AwaitButton, p.index);
        EXPECT_EQ(effectSounds(), Sounds{p.sound});
    }
}

// One run through the states of switches 29 and 33, each step building on the last: 29 on, 33 on,
// 33 off and 29 off on the Moon, then 33 on and 33 off in flight. A press added in between
// reverses the meaning of those after it.
TEST_F(Panel3, TheFlowsMoveTheEngineSequenceAndTheirGauges) {
    // Oxidizer with hydrogen off: the gauge comes on, the sequence waits for both flows.
    S().LMEngineSequence = 2;
    p3(29);
    EXPECT_EQ(S().LMEngineSequence, 2);
    EXPECT_EQ(S().LMPanel2GaugeEnables[2], 1);
    // With 29 already on, this completes the pair and the sequence goes from 2 to 3.
    p3(33);
    EXPECT_EQ(S().LMEngineSequence, 3);
    EXPECT_EQ(S().LMPanel2GaugeEnables[1], 1);

    // On the Moon the oxidizer still takes its gauge and, with hydrogen off, the sequence back.
    S().LMLanded = -1;
    p3(33);
    EXPECT_EQ(S().LMPanel2GaugeEnables[1], 1) << "hydrogen off when landed changes nothing";
    EXPECT_EQ(S().LMEngineSequence, 3);
    p3(29);
    EXPECT_EQ(S().LMPanel2GaugeEnables[2], 0);
    EXPECT_EQ(S().LMEngineSequence, 2);
    EXPECT_EQ(S().RunState, 1);

    // In flight hydrogen off ends the mission and still carries out the rest.
    S().LMLanded = 0;
    // Both flows are off here, so 3 is put in by hand. That makes both results visible: the on
    // press must leave 3 alone, and the off press must bring it down to 2.
    S().LMEngineSequence = 3;
    p3(33);
    EXPECT_EQ(S().LMEngineSequence, 3) << "with the oxidizer off the sequence stays";
    p3(33);
    EXPECT_EQ(S().EndReason, 76);
    EXPECT_EQ(S().LMPanel2GaugeEnables[1], 0);
    EXPECT_EQ(S().LMEngineSequence, 2);
}

TEST_F(Panel3, TheScreenSelectorsShowOneScreenAtATime) {
    // Runs parallel to the switches array: the screen at a position belongs to the switch at the
    // same position. Keep the two in the same order.
    plat::PictureBox* screens[] = {&lm().lmdata,        &lm().inputLM,  &lm().CurveBox,
                                   &lm().gimbledisplay, &lm().LMUpdate, &lm().CompStatus};
    const int16_t switches[] = {0, 1, 2, 3, 5, 6};
    // Takes a position in the arrays and not a switch number, so 5 means switch 6. With -1 no
    // position matches, and all six screens must be hidden with their cells at 0.
    const auto expectShown = [&](int shown) {
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(screens[s]->Visible(), s == shown) << switches[s];
            EXPECT_EQ(cells(kLM3).get(switches[s]), s == shown ? 6 : 0) << switches[s];
        }
    };
    for (int s = 0; s < 6; ++s) {
        markSounds();
        p3(switches[s]);
        expectShown(s);
        // Exactly one sound per selection, so the screen that gives way must not add one of its
        // own.
        EXPECT_EQ(effectSounds(), Sounds{"3 electron.wav"});
        EXPECT_EQ(S().LMSystemsDisplayOn, s == 0 ? -1 : 0) << switches[s];
    }
    // Switch 6 is already on from the loop. Pressing it again keeps its screen up, so a selector
    // doesn't toggle like other switches.
    p3(6);
    expectShown(5);
    // Disabled first, so that the check below can pass only if the selection itself enables the
    // plot.
    lm().CurveBox.setEnabled(false);
    p3(2);
    EXPECT_TRUE(lm().CurveBox.Enabled()) << "the plot's screen takes clicks";

    // A selection refused by the main-power rule leaves every screen cleared.
    S().LMMainPowerOn = 0;
    markSounds();
    p3(0);
    expectShown(-1);
    EXPECT_EQ(clicks(), 1);
}

struct SelectorCase {
    const char* name;
    std::vector<int16_t> presses;
    // Numbers count from 0: switch 24 gives 0, 28 gives 1 and 32 gives 2.
    std::array<int16_t, 3> batteries; // feeding panels 1, 2, 3
    std::vector<int16_t> toggled;     // switches whose cell went to 6
    std::vector<int16_t> untouched;   // switches pressed that stayed off
};

// Each case plays a whole sequence of presses, since what a battery switch does depends on those
// before it.
struct Selector : Panel3, ::testing::WithParamInterface<SelectorCase> {};

TEST_P(Selector, ChoosesAPanelsBatteryWithoutTogglingIt) {
    const SelectorCase& c = GetParam();
    // The breakers start at 0, so one that was toggled by a selector press would show as 6 at the
    // end.
    for (int16_t i : {15, 19, 23}) setCell(kLM3, i, 0);
    S().LMMainPowerOn = -1;
    for (int16_t i : c.presses) p3(i);
    EXPECT_EQ(S().LMPanel1Battery, c.batteries[0]);
    EXPECT_EQ(S().LMPanel2Battery, c.batteries[1]);
    EXPECT_EQ(S().LMPanel3Battery, c.batteries[2]);
    for (int16_t i : c.toggled) EXPECT_EQ(cells(kLM3).get(i), 6) << i;
    for (int16_t i : c.untouched) EXPECT_EQ(cells(kLM3).get(i), 0) << i;
    EXPECT_EQ(clicks(), static_cast<int>(c.presses.size())) << "every selector press clicks";
}

// With 27 on, a breaker press picks the panel and a battery press gives it that battery. In 27,
// 19, 24 breaker 19 picks panel 2 and 24 gives it battery 0, so {0, 1, 2} becomes {0, 0, 2}. In
// 27, 15, 23, 28 the later breaker wins and panel 3 gets 1. Pressing 27 again ends the mode, and
// the next 24 toggles as usual and goes to 6.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Selector,
    ::testing::Values(
        SelectorCase{"BreakerThenBattery", {27, 19, 28}, {0, 1, 2}, {27}, {19, 28}},
        SelectorCase{"Panel2FromBattery1", {27, 19, 24}, {0, 0, 2}, {27}, {19, 24}},
        SelectorCase{"NoBreakerChosen", {27, 24}, {0, 1, 2}, {27}, {24}},
        SelectorCase{"ModeStaysOnNotArmed", {27, 19, 24, 24}, {0, 0, 2}, {27}, {19, 24}},
        SelectorCase{"ModeOffTogglesAgain", {27, 19, 24, 27, 24}, {0, 0, 2}, {24}, {19, 27}},
        SelectorCase{"LastBreakerCounts", {27, 15, 23, 28}, {0, 1, 1}, {27}, {15, 23, 28}},
        SelectorCase{"BreakerNotArmedDisarms", {27, 15, 28, 23, 32}, {1, 1, 2}, {27}, {23, 32}},
        SelectorCase{"ReserveIsNoChoice", {27, 19, 36, 32}, {0, 2, 2}, {27, 36}, {19, 32}}),
    [](const auto& p) { return std::string(p.param.name); });

struct BatteryCase {
    const char* name;
    int16_t index;
    bool startOn; // the press turns it off
    float reserveBefore;
    int32_t chargeBefore;
    int32_t chargeAfter;
    float reserveAfter;
    int gauge;
};

struct Batteries : Panel3, ::testing::WithParamInterface<BatteryCase> {};

TEST_P(Batteries, OnAddsTheHeldBackChargeOffHoldsItBack) {
    const BatteryCase& c = GetParam();
    // Switches 24, 28, 32 and 36 map to slots 0 to 3, and the same slot serves the charge, the
    // reserve and the gauge.
    const size_t k = c.index == 24 ? 0 : c.index == 28 ? 1 : c.index == 32 ? 2 : 3;
    setCell(kLM3, c.index, c.startOn ? 6 : 0);
    S().LMBatteryReserves[k] = c.reserveBefore;
    S().LMBatteryCharges[k] = c.chargeBefore;
    // No case expects 50, so a press that leaves the gauge alone fails.
    lm().gLM3(static_cast<int>(k)).setValue(50);
    p3(c.index);
    EXPECT_EQ(S().LMBatteryCharges[k], c.chargeAfter);
    EXPECT_EQ(S().LMBatteryReserves[k], c.reserveAfter);
    EXPECT_EQ(lm().gLM3(static_cast<int>(k)).Value(), c.gauge);
}

// The gauge is the charge as a percentage of 35000, held to 100 and rounded with halves to even:
// 30000 gives 85.7 and shows 86, 175 gives 0.5 and shows 0, 525 gives 1.5 and shows 2. Going on
// adds the reserve and keeps it, so 11000 + 30000 = 41000 with 30000 still held. Going off moves
// the charge into the reserve and leaves 0.
INSTANTIATE_TEST_SUITE_P(
    FourBatteries, Batteries,
    ::testing::Values(BatteryCase{"OnFull", 24, false, 35000, 0, 35000, 35000, 100},
                      BatteryCase{"OnPart", 28, false, 30000, 0, 30000, 30000, 86},
                      BatteryCase{"OnAboveFull", 32, false, 30000, 11000, 41000, 30000, 100},
                      BatteryCase{"OnHalfRoundsToEvenLow", 24, false, 175, 0, 175, 175, 0},
                      BatteryCase{"OnHalfRoundsToEvenHigh", 28, false, 525, 0, 525, 525, 2},
                      BatteryCase{"OnRoundsTheCharge", 32, false, 100.5F, 0, 100, 100.5F, 0},
                      BatteryCase{"OnReserve", 36, false, 20000, 0, 20000, 20000, 57},
                      BatteryCase{"OffHoldsBack", 24, true, 0, 30000, 0, 30000, 0},
                      BatteryCase{"OffReserve", 36, true, 0, 12000, 0, 12000, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Panel3, BatteriesMarkThemselvesUsed) {
    p3(24);
    EXPECT_EQ(S().LMBattery1Used, -1);
    p3(28);
    EXPECT_EQ(S().LMBattery2Used, -1);
    p3(32);
    EXPECT_EQ(S().LMBattery3Used, -1);
    p3(36);
    EXPECT_EQ(S().LMReserveBatteryOn, -1);
    // These second presses switch the batteries off. Switch 36 is left out because its flag does
    // fall back to 0, as the next test shows.
    for (int16_t i : {24, 28, 32}) p3(i);
    EXPECT_EQ(S().LMBattery1Used, -1) << "once used, always used";
    EXPECT_EQ(S().LMBattery3Used, -1);
}

TEST_F(Panel3, TheReserveOffTakesBackWhatItGaveTheBatteriesSwitchedOff) {
    setCell(kLM3, 24, 6);
    setCell(kLM3, 28, 0);
    setCell(kLM3, 32, 0);
    setCell(kLM3, 36, 6);
    S().LMReserveBatteryOn = -1;
    // Battery 0 is on and keeps its 20000. Battery 1 is off, so its 5000 joins the reserve's own
    // 10000, and 15000 ends up held back in slot 3.
    S().LMBatteryCharges = {20000, 5000, 0, 10000, 0, 0, 0};
    p3(36);
    EXPECT_EQ(S().LMBatteryCharges[0], 20000);
    EXPECT_EQ(S().LMBatteryCharges[1], 0);
    EXPECT_EQ(S().LMBatteryCharges[3], 0);
    EXPECT_EQ(S().LMBatteryReserves[3], 15000.0F);
    EXPECT_EQ(S().LMReserveBatteryOn, 0);
    EXPECT_EQ(lm().gLM3(3).Value(), 0);
}

TEST_F(Panel3, TheLampTestLightsTheLampsAndShowsTheAlarm) {
    markSounds();
    p3(20);
    EXPECT_EQ(S().LampTestOn, 1);
    EXPECT_TRUE(lm().imgMAlarm.Visible());
    // Checks just the first sound, so the test says nothing about others that may follow it.
    EXPECT_EQ(effectSounds().front(), "3 c&wtest.wav");
    for (int i = 0; i <= 7; ++i) EXPECT_NE(S().LMPanel1Lights[static_cast<size_t>(i)], 0) << i;
}

TEST_F(Panel3, TheCrewGoesBackToTheCsmOnlyWhileDocked) {
    p3(12);
    expectLit(kLM3, 12, true);
    EXPECT_EQ(S().CurrentConsole, 0) << "not docked: the switch goes on, nothing else";
    // Switches 12 off again, so that the docked press below is once more a press that turns it on.
    p3(12);
    expectLit(kLM3, 12, false);

    S().CSMLMDocked = -1;
    S().MissionPhase = 9;
    p3(12);
    EXPECT_EQ(S().CSMLMDocked, 0);
    EXPECT_EQ(S().CurrentConsole, 2);
    EXPECT_EQ(S().NextConsole, 1);
    EXPECT_EQ(S().ConsoleView, 3) << "the CSM console is in front";
    EXPECT_FALSE(lm().isLoaded());
    EXPECT_EQ(cells(kLM3).get(12), 6) << "the switch stays on";
}

TEST_F(Panel3, TheRttSignalPlaysItsClipOnlyAfterALandingOnTarget) {
    const std::string player = driveD.file("avi/clipshow.exe", "");
    // The test reads the backend's list of started programs, so the player has to be known there
    // with a run time, here a tenth of a second.
    h.backend().processes().addProgram(player, csm_test::kSecond / 10);
    driveD.file("avi/success/shot15.avi", "");

    S().LMLanded = -1;
    S().LandedOnTarget = 0;
    p3(22);
    EXPECT_EQ(S().LMPanel3Pulse22, -1);
    EXPECT_EQ(S().RTTAcquired, 0);
    EXPECT_TRUE(h.backend().processes().starts().empty());

    // LandedOnTarget changes between these two presses. The count of 1 below covers both, so just
    // one of them may start the player.
    p3(22);
    S().LandedOnTarget = -1;
    p3(22);
    // An ASSERT, because the next check reads the first entry and must not run on an empty list.
    ASSERT_EQ(h.backend().processes().starts().size(), 1U);
    EXPECT_NE(h.backend().processes().starts()[0].args.back().find("shot15.avi"),
              std::string::npos);
    EXPECT_EQ(S().RTTAcquired, -1);
}

} // namespace

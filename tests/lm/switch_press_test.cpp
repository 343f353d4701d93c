// The press protocol of the three LM switch banks: the power gate that ignores a press without
// its click, the main-power rule that refuses a switch-on after it, the report of the switch
// turned on, and the navigation switches.
#include <gtest/gtest.h>

#include "tests/lm/lm_panels_fixture.h"

namespace {

using namespace lm_test;

// The power a press finds.
enum class Power {
    All,          // every panel fed, main power and breakers on
    NoBattery,    // the panel's battery is empty
    BreakerOff,   // the panel's breaker is off
    MainCellOff,  // switch 17's cell off while the main-power flag still says on
    MainFlagOff,  // the main-power flag off while switch 17's cell still says on
    MainPowerOff, // switch 17 off, cell and flag
};

// One press and what has to come of it. No click means the gate ignored the press; a click with
// neither a change nor a report means it was refused. A navigation switch reports itself although
// its cell ends at 0. In the cells 6 is on and 0 is off, and 7, used up, is turned on like an off
// switch.
struct PressCase {
    const char* name;
    Power power;
    int16_t bypass; // PowerLockBypassed
    int16_t panel, index;
    int16_t before;
    bool click;
    int16_t after;
    bool awaited; // the press names itself in AwaitPanel/AwaitButton
};

struct Presses : LmPanels, ::testing::WithParamInterface<PressCase> {
    void setPower(Power power, int16_t panel) {
        // The breakers of all three panels are switches of panel 3, so panel 1 loses its feed
        // through cell 15 there, not through a cell of its own.
        const int16_t breaker = panel == kLM1 ? 15 : panel == kLM2 ? 19 : 23;
        switch (power) {
        case Power::All:
            break;
        case Power::NoBattery:
            // The slot is the panel number less 3: kLM3 is 6, so its battery is slot 3.
            S().LMPanelsPowered[static_cast<size_t>(panel - 3)] = 0;
            break;
        case Power::BreakerOff:
            setCell(kLM3, breaker, 0);
            break;
        case Power::MainCellOff:
            // Writing the cell is not a press, so LMMainPowerOn keeps its value. That lets the
            // cell and the flag be tested apart.
            setCell(kLM3, 17, 0);
            break;
        case Power::MainFlagOff:
            S().LMMainPowerOn = 0;
            break;
        case Power::MainPowerOff:
            setCell(kLM3, 17, 0);
            S().LMMainPowerOn = 0;
            break;
        }
    }
};

TEST_P(Presses, PowerGateMainPowerRuleAndReport) {
    const PressCase& c = GetParam();
    setPower(c.power, c.panel);
    S().PowerLockBypassed = c.bypass;
    // Comes after setPower so that the case's own start value wins if it presses the very switch
    // setPower has turned off, such as 17 or 23.
    setCell(c.panel, c.index, c.before);
    // No case uses these numbers, so 9 and 99 still standing afterwards prove that the press
    // reported nothing.
    S().AwaitPanel = 9;
    S().AwaitButton = 99;
    markSounds();

    press(c.panel, c.index);

    EXPECT_EQ(clicks(), c.click ? 1 : 0);
    if (!c.click) {
        EXPECT_TRUE(heard().empty()) << "an ignored press makes no sound at all";
    }
    EXPECT_EQ(cells(c.panel).get(c.index), c.after);
    EXPECT_EQ(colourOf(c.panel, c.index), c.after == 6 ? kOnColour : kOffColour);
    EXPECT_EQ(S().AwaitPanel, c.awaited ? c.panel : 9);
    EXPECT_EQ(S().AwaitButton, c.awaited ? c.index : 99);
}

// The gate reads switch 17's cell, the refusal reads the flag. With only the cell off, switch 5 on
// panel 3 is ignored silently, while 10 passes the gate and turns on because the flag still says
// on. With only the flag off, 5 passes the gate, clicks and is refused. The refusal stops a
// switch-on only: 28 still goes from 6 to 0 without main power. The gate stops both ways, so 11 on
// panel 2 stays at 6. Some switches pass a dead panel, among them navigation and panel 3's 24, 31
// and 17. A bypass of -1 lifts both rules; 1 does not.
INSTANTIATE_TEST_SUITE_P(
    ThreePanels, Presses,
    ::testing::Values(
        PressCase{"P3Powered", Power::All, 0, kLM3, 0, 0, true, 6, true},
        PressCase{"P3NoBatteryScreenIgnored", Power::NoBattery, 0, kLM3, 0, 0, false, 0, false},
        PressCase{"P3NoBatteryBattery", Power::NoBattery, 0, kLM3, 24, 0, true, 6, true},
        PressCase{"P3NoBatteryMainBreaker", Power::NoBattery, 0, kLM3, 31, 0, true, 6, true},
        PressCase{"P3NoBatteryMainPowerOff", Power::NoBattery, 0, kLM3, 17, 6, true, 0, false},
        PressCase{"P3BreakerOffIgnored", Power::BreakerOff, 0, kLM3, 5, 0, false, 0, false},
        PressCase{"P3BreakerOffBreakerOn", Power::BreakerOff, 0, kLM3, 23, 0, true, 6, true},
        PressCase{"P3MainOffCautionRefused", Power::MainPowerOff, 0, kLM3, 10, 0, true, 0, false},
        PressCase{"P3MainOffBatteryRefused", Power::MainPowerOff, 0, kLM3, 28, 0, true, 0, false},
        PressCase{"P3MainOffBatteryTurnsOff", Power::MainPowerOff, 0, kLM3, 28, 6, true, 0, false},
        PressCase{"P3MainOffNavigation", Power::MainPowerOff, 0, kLM3, 7, 0, true, 0, true},
        PressCase{"P3MainOffCrewTransfer", Power::MainPowerOff, 0, kLM3, 12, 0, true, 6, true},
        PressCase{"P3MainOffMainPowerOn", Power::MainPowerOff, 0, kLM3, 17, 0, true, 6, true},
        PressCase{"P3MainOffScreenIgnored", Power::MainPowerOff, 0, kLM3, 0, 0, false, 0, false},
        PressCase{"P3MainOffBypass", Power::MainPowerOff, -1, kLM3, 0, 0, true, 6, true},
        PressCase{"P3BypassOnlyAtMinusOne", Power::MainPowerOff, 1, kLM3, 0, 0, false, 0, false},
        PressCase{"P3MainCellOffGates", Power::MainCellOff, 0, kLM3, 5, 0, false, 0, false},
        PressCase{"P3MainCellOffFlagAllows", Power::MainCellOff, 0, kLM3, 10, 0, true, 6, true},
        PressCase{"P3MainFlagOffRefuses", Power::MainFlagOff, 0, kLM3, 5, 0, true, 0, false},
        PressCase{"P3UsedUpCountsAsOff", Power::All, 0, kLM3, 34, 7, true, 6, true},
        PressCase{"P1Powered", Power::All, 0, kLM1, 3, 0, true, 6, true},
        PressCase{"P1NoBatteryIgnored", Power::NoBattery, 0, kLM1, 3, 0, false, 0, false},
        PressCase{"P1NoBatteryNavigation", Power::NoBattery, 0, kLM1, 2, 0, true, 0, true},
        PressCase{"P1BreakerOffIgnored", Power::BreakerOff, 0, kLM1, 0, 0, false, 0, false},
        PressCase{"P1MainFlagOffRefuses", Power::MainFlagOff, 0, kLM1, 4, 0, true, 0, false},
        PressCase{"P1MainOffBypass", Power::MainPowerOff, -1, kLM1, 4, 0, true, 6, true},
        PressCase{"P2Powered", Power::All, 0, kLM2, 11, 0, true, 6, true},
        PressCase{"P2NoBatteryIgnored", Power::NoBattery, 0, kLM2, 11, 0, false, 0, false},
        PressCase{"P2NoBatteryCabinOxygen", Power::NoBattery, 0, kLM2, 19, 0, true, 6, true},
        PressCase{"P2BreakerOffNavigation", Power::BreakerOff, 0, kLM2, 17, 0, true, 0, true},
        PressCase{"P2MainOffIgnored", Power::MainPowerOff, 0, kLM2, 11, 6, false, 6, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LmPanels, ASwitchTurnedOnClearsItsQueuedRequest) {
    // A request matches by panel and index together. Pressing 34 on panel 6 zeroes slot 0 where it
    // stands; the request for 34 on panel 5 stays in slot 1 and does not move up.
    S().QueuedPanels = {6, 5, 0};
    S().QueuedButtons = {34, 34, 0};
    press(kLM3, 34);
    EXPECT_EQ(S().QueuedPanels[0], 0);
    EXPECT_EQ(S().QueuedButtons[0], 0);
    EXPECT_EQ(S().QueuedPanels[1], 5) << "the same index on another panel is another switch";
}

TEST_F(LmPanels, AnIndexWithoutASwitchPressesNothing) {
    for (int16_t index : {9, -1}) press(kLM1, index);
    for (int16_t index : {23, -1}) press(kLM2, index);
    for (int16_t index : {37, -1}) press(kLM3, index);
    // None of these is an LM panel number. Panel 3 does have a switch 0 on the CSM, which is why
    // that cell is checked below.
    for (int16_t panel : {0, 3, 7}) press(panel, 0);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(S().AwaitPanel, 0);
    EXPECT_EQ(S().CSMPanel3Switches.get(0), 0) << "the LM console presses no CSM switch";
}

TEST_F(LmPanels, AClickOnASwitchImagePressesIt) {
    ASSERT_TRUE(h.click("frmLander", "imgLM3bf", 34));
    EXPECT_EQ(cells(kLM3).get(34), 6);
    EXPECT_EQ(S().AwaitPanel, kLM3);
    EXPECT_EQ(S().AwaitButton, 34);
}

struct NavigationCase {
    int16_t panel, index, shows;
};

struct Navigation : LmPanels, ::testing::WithParamInterface<NavigationCase> {};

TEST_P(Navigation, ShowsItsPanelAndStaysOff) {
    const NavigationCase& c = GetParam();
    // The panel that owns the switch has to be up first; otherwise its switches could be hidden
    // already and the check that the press hides them would prove nothing.
    lm().showPanel(kLM3, c.panel);
    lm().FeedBack2.setVisible(true);
    lm().FeedBack2.setEnabled(true);
    press(c.panel, c.index);

    EXPECT_EQ(S().ConsoleView, c.shows);
    EXPECT_EQ(lm().Picture1.Visible(), c.shows == kLM1);
    EXPECT_EQ(lm().picture2.Visible(), c.shows == kLM2);
    EXPECT_EQ(lm().Picture3.Visible(), c.shows == kLM3);
    // The switch acts as a push button: it is reported like one turned on, yet its cell and colour
    // end as off.
    expectLit(c.panel, c.index, false);
    EXPECT_EQ(S().AwaitPanel, c.panel);
    EXPECT_EQ(S().AwaitButton, c.index);
    // The leaving panel's switches are hidden, the target's shown.
    EXPECT_FALSE(bank(c.panel)(0).Visible());
    EXPECT_TRUE(bank(c.shows)(0).Visible());
    // Only panel 3's own navigation takes the reply box away.
    EXPECT_EQ(lm().FeedBack2.Visible(), c.panel != kLM3);
    EXPECT_EQ(lm().FeedBack2.Enabled(), c.panel != kLM3);
}

// Each panel has two navigation switches, one to each of the other two, so these six cover every
// change of panel in both directions.
INSTANTIATE_TEST_SUITE_P(
    SixSwitches, Navigation,
    ::testing::Values(NavigationCase{kLM1, 1, kLM2}, NavigationCase{kLM1, 2, kLM3},
                      NavigationCase{kLM2, 14, kLM1}, NavigationCase{kLM2, 17, kLM3},
                      NavigationCase{kLM3, 4, kLM1}, NavigationCase{kLM3, 7, kLM2}));

} // namespace

// The press protocol of the three CSM switch banks: the click, the toggle, the power lock and
// its exceptions, the pictures, the awaited switch and the panel changes.
#include <gtest/gtest.h>

#include "tests/csm/console_fixture.h"

namespace {

using csm_test::kOffColour;
using csm_test::kOnColour;

// Presses the switches of the three CSM panels and checks what each press leaves: the cell, the
// picture, the click sound, the awaited switch and the panel in front. The helpers turn a panel
// number from 1 to 3 into that panel's images, cells and picture tables, so one parameterised body
// can serve all three. SetUp runs the base fixture first, then loads the form and puts a silent
// wave at the click's path. A test arranges cell and picture together through setSwitch, presses,
// and reads the result back through the same helpers. Some presses call the handlers directly,
// others go through the harness desktop.
struct SwitchPress : csm_test::ConsoleFixture {
    MissionState& S() { return prog->S; }
    frmLunarForm& csm() { return prog->frmLunar; }

    void SetUp() override {
        ConsoleFixture::SetUp();
        S().MissionPhase = 1; // shown on load, in front of the backdrop
        S().OnPad = 0;
        csm().load();
        driveC.file("hdaudio/csmclick.wav", frame_test::silentWav());
    }

    // The panel number counts from 1 and is not checked, so callers must pass 1, 2 or 3; panel - 1
    // picks the bank.
    plat::ControlArray<plat::Image>& bank(int panel) {
        plat::ControlArray<plat::Image>* banks[] = {&csm().imgCSM1bf, &csm().imgCSM2bf,
                                                    &csm().imgCSM3bf};
        return *banks[panel - 1];
    }
    SwitchCells& cells(int panel) {
        SwitchCells* all[] = {&S().CSMPanel1Switches, &S().CSMPanel2Switches,
                              &S().CSMPanel3Switches};
        return *all[panel - 1];
    }
    // Samples the centre pixel as a stand-for-all test of which picture is loaded. An image with
    // no picture reads as 0 instead of dereferencing null.
    plat::Pixel colourOf(int panel, int index) {
        const plat::Picture p = bank(panel)(index).Picture();
        return p ? p->get(p->width() / 2, p->height() / 2) : 0;
    }
    // Counts the plays on channel 2 since the test began, not since the last press, so later
    // expectations are running totals.
    int clicks() {
        int n = 0;
        for (const plat::MixerCall& c : h.backend().mixer().calls())
            if (c.op == plat::MixerCall::Op::Play && c.channel == 2 &&
                c.path.find("csmclick.wav") != std::string::npos)
                ++n;
        return n;
    }
    // Puts a switch in `cell` with the picture that goes with it.
    void setSwitch(int panel, int index, int16_t cell) {
        cells(panel).set(index, cell);
        // Dropping the old picture first means a colour read later cannot come from whatever the
        // image held before.
        bank(panel)(index).setPicture(nullptr);
        const TextTable* tables[] = {&S().CSMPanel1OnPictures,  &S().CSMPanel2OnPictures,
                                     &S().CSMPanel3OnPictures,  &S().CSMPanel1OffPictures,
                                     &S().CSMPanel2OffPictures, &S().CSMPanel3OffPictures};
        // The table list holds the on pictures at 0 to 2 and the off pictures at 3 to 5. Panel 2
        // with cell 0 gives 3 + 2 - 1 = 4, its off table. A used-up cell, 7, also takes the off
        // picture, since only 6 counts as on.
        bank(panel)(index).loadPicture(tables[(cell == 6 ? 0 : 3) + panel - 1]->get(index));
    }
};

// One press with the state before it and the result expected after it. Cells are 0 for off, 6 for
// on and 7 for used up; the power, bypass and shut flags are set with -1.
struct PressCase {
    const char* name;
    int16_t panel, index;
    int16_t before;       // cell
    int16_t mainPower;    // CSMMainPowerOn
    int16_t bypass;       // PowerLockBypassed
    int16_t fuelCellShut; // the FuelCellShut flag of a fuel-cell switch
    int16_t after;
    bool awaited; // the press names itself in AwaitPanel/AwaitButton
};

struct Presses : SwitchPress, ::testing::WithParamInterface<PressCase> {};

TEST_P(Presses, ClickToggleAndPowerLock) {
    const PressCase& c = GetParam();
    S().CSMMainPowerOn = c.mainPower;
    S().PowerLockBypassed = c.bypass;
    // All three fuel cells get the same flag, so a case need not say which of them its switch
    // belongs to.
    csm().FuelCellShut = {0, c.fuelCellShut, c.fuelCellShut, c.fuelCellShut};
    setSwitch(c.panel, c.index, c.before);
    const plat::Pixel pictureBefore = colourOf(c.panel, c.index);
    // No panel is numbered 9 and no bank reaches index 99, so values that survive prove the press
    // named nothing.
    S().AwaitPanel = 9;
    S().AwaitButton = 99;

    switch (c.panel) {
    case 1:
        csm().imgCSM1bf_Click(c.index);
        break;
    case 2:
        csm().imgCSM2bf_click(c.index);
        break;
    default:
        csm().imgCSM3bf_Click(c.index);
        break;
    }

    EXPECT_EQ(clicks(), 1) << "every press clicks, refused or not";
    EXPECT_EQ(cells(c.panel).get(c.index), c.after);
    // A panel change goes from 0 to 0 yet is awaited, so it must show the off picture. A refused
    // press, such as 7 staying 7, must keep the very picture it had.
    const bool changed = c.before != c.after || c.awaited;
    EXPECT_EQ(colourOf(c.panel, c.index), !changed       ? pictureBefore
                                          : c.after == 6 ? kOnColour
                                                         : kOffColour);
    EXPECT_EQ(S().AwaitPanel, c.awaited ? c.panel : 9);
    EXPECT_EQ(S().AwaitButton, c.awaited ? c.index : 99);
}

// The fuel-cell rows pin down precedence. Under the bypass alone a shut fuel cell refuses to turn
// on, but with main power at -1 the shut flag no longer matters, even if the bypass is set too.
// Turning off from 6 works in every combination listed here. Each case's name becomes its test
// name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AllThreePanels, Presses,
    ::testing::Values(PressCase{"OnWithPower", 1, 0, 0, -1, 0, 0, 6, true},
                      PressCase{"OffWithoutPower", 1, 0, 6, 0, 0, 0, 0, false},
                      PressCase{"LockedWithoutPower", 1, 0, 0, 0, 0, 0, 0, false},
                      PressCase{"PowerIsOnOnlyAtMinusOne", 1, 2, 0, 1, 0, 0, 0, false},
                      PressCase{"BypassLiftsTheLock", 1, 0, 0, 0, -1, 0, 6, true},
                      PressCase{"UsedUpCountsAsOff", 1, 5, 7, -1, 0, 0, 6, true},
                      PressCase{"UsedUpStaysLockedWithoutPower", 1, 3, 7, 0, 0, 0, 7, false},
                      PressCase{"P1PanelChange6", 1, 6, 0, 0, 0, 0, 0, true},
                      PressCase{"P1PanelChange7", 1, 7, 0, 0, 0, 0, 0, true},
                      PressCase{"P2Locked", 2, 8, 0, 0, 0, 0, 0, false},
                      PressCase{"P2OffWithoutPower", 2, 28, 6, 0, 0, 0, 0, false},
                      PressCase{"P2CSMSystemWithoutPower", 2, 7, 0, 0, 0, 0, 6, true},
                      PressCase{"P2PanelChange27", 2, 27, 0, 0, 0, 0, 0, true},
                      PressCase{"P2PanelChange33", 2, 33, 0, 0, 0, 0, 0, true},
                      PressCase{"P2OnWithPower", 2, 39, 0, -1, 0, 0, 6, true},
                      PressCase{"P3Locked", 3, 5, 0, 0, 0, 0, 0, false},
                      PressCase{"P3PanelChange12", 3, 12, 0, 0, 0, 0, 0, true},
                      PressCase{"P3PanelChange19", 3, 19, 0, 0, 0, 0, 0, true},
                      PressCase{"P3CrewTransferWithoutPower", 3, 26, 0, 0, 0, 0, 6, true},
                      PressCase{"P3BypassNotAFuelCell", 3, 5, 0, 0, -1, -1, 6, true},
                      PressCase{"P3ShutFuelCell1UnderBypass", 3, 17, 0, 0, -1, -1, 0, false},
                      PressCase{"P3ShutFuelCell2UnderBypass", 3, 24, 0, 0, -1, -1, 0, false},
                      PressCase{"P3ShutFuelCell3UnderBypass", 3, 31, 0, 0, -1, -1, 0, false},
                      PressCase{"P3RunningFuelCellUnderBypass", 3, 24, 0, 0, -1, 0, 6, true},
                      PressCase{"P3ShutFuelCellWithPower", 3, 31, 0, -1, 0, -1, 6, true},
                      PressCase{"P3ShutFuelCellWithPowerAndBypass", 3, 17, 0, -1, -1, -1, 6, true},
                      PressCase{"P3ShutFuelCellOffWithoutPower", 3, 17, 6, 0, -1, -1, 0, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The switch pressed and the panel number expected in front afterwards.
struct PanelChangeCase {
    int16_t panel, index, shows;
};

struct PanelChanges : SwitchPress, ::testing::WithParamInterface<PanelChangeCase> {};

TEST_P(PanelChanges, ShowTheirPanelAndStayOff) {
    const PanelChangeCase& c = GetParam();
    csm().showPanel(c.panel);
    // The box is made visible and enabled beforehand so that finding it hidden after a panel 3
    // change can only be the work of the press.
    csm().FeedBack.setVisible(true);
    csm().FeedBack.setEnabled(true);
    csm().pressSwitch(c.panel, c.index);

    EXPECT_EQ(S().ConsoleView, c.shows);
    EXPECT_EQ(csm().Picture1.Visible(), c.shows == 1);
    EXPECT_EQ(csm().Picture2.Visible(), c.shows == 2);
    EXPECT_EQ(csm().Picture3.Visible(), c.shows == 3);
    EXPECT_EQ(cells(c.panel).get(c.index), 0);
    EXPECT_EQ(colourOf(c.panel, c.index), kOffColour);
    // Panel 3's own changes take the reply box away; the others leave it.
    EXPECT_EQ(csm().FeedBack.Visible(), c.panel != 3);
    EXPECT_EQ(csm().FeedBack.Enabled(), c.panel != 3);
}

// Each panel has one switch to each of the other two; index 19 on panel 3, for instance, brings up
// panel 2.
INSTANTIATE_TEST_SUITE_P(SixSwitches, PanelChanges,
                         ::testing::Values(PanelChangeCase{1, 6, 2}, PanelChangeCase{1, 7, 3},
                                           PanelChangeCase{2, 27, 1}, PanelChangeCase{2, 33, 3},
                                           PanelChangeCase{3, 12, 1}, PanelChangeCase{3, 19, 2}));

// Selecting one of the page selectors, cells 12 to 21 on panel 2, must turn off the one that was
// on, picture included.
TEST_F(SwitchPress, APageSelectorActsAsARadioGroup) {
    S().CSMMainPowerOn = -1;
    setSwitch(2, 14, 6);
    csm().imgCSM2bf_click(16);
    EXPECT_EQ(cells(2).get(14), 0);
    EXPECT_EQ(colourOf(2, 14), kOffColour);
    EXPECT_EQ(cells(2).get(16), 6);

    // A plain toggle would take this cell from 6 to 0. The group is cleared before the press is
    // judged, so the same selector comes on again.
    csm().imgCSM2bf_click(16);
    EXPECT_EQ(cells(2).get(16), 6) << "the selector that was on is selected again";
    EXPECT_EQ(colourOf(2, 16), kOnColour);
    EXPECT_EQ(S().AwaitButton, 16);

    // Clearing the group does not depend on power, but turning on does. Pressing 18 therefore puts
    // out 16 and is then refused, leaving the whole group at 0.
    S().CSMMainPowerOn = 0;
    csm().imgCSM2bf_click(18);
    for (int i = 12; i <= 21; ++i) EXPECT_EQ(cells(2).get(i), 0) << "refused: all off, " << i;
}

TEST_F(SwitchPress, ASwitchTurnedOnClearsItsQueuedRequest) {
    S().CSMMainPowerOn = -1;
    // Button 4 is queued for panels 2 and 3, so a match on the button alone would strike the wrong
    // entry. Only the pair 3 and 4 may go.
    S().QueuedPanels = {2, 3, 0};
    S().QueuedButtons = {4, 4, 0};
    csm().imgCSM3bf_Click(4);
    EXPECT_EQ(S().QueuedPanels[0], 2);
    EXPECT_EQ(S().QueuedButtons[0], 4);
    EXPECT_EQ(S().QueuedPanels[1], 0);
    EXPECT_EQ(S().QueuedButtons[1], 0);
}

// Uses the first index past each bank, 14, 40 and 33, and -1. Such a press must return before the
// click sound, and reading a cell out of range is expected to give 0.
TEST_F(SwitchPress, AnIndexWithoutASwitchPressesNothing) {
    S().CSMMainPowerOn = -1;
    for (int16_t index : {14, -1}) csm().imgCSM1bf_Click(index);
    for (int16_t index : {40, -1}) csm().imgCSM2bf_click(index);
    for (int16_t index : {33, -1}) csm().imgCSM3bf_Click(index);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(S().CSMPanel1Switches.get(14), 0);
    EXPECT_EQ(S().CSMPanel2Switches.get(40), 0);
    EXPECT_EQ(S().CSMPanel3Switches.get(33), 0);
    EXPECT_EQ(S().AwaitPanel, 0);
}

// Through the desktop, as the player presses.
TEST_F(SwitchPress, ALockedPressClicksAndChangesNothing) {
    S().CSMMainPowerOn = 0;
    // The desktop click needs the panel in front, unlike the direct handler calls in the tests
    // above.
    csm().showPanel(3);
    setSwitch(3, 17, 0);
    ASSERT_TRUE(h.click("frmLunar", "imgCSM3bf", 17));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(cells(3).get(17), 0);
    EXPECT_EQ(colourOf(3, 17), kOffColour);

    S().CSMMainPowerOn = -1;
    h.runFor(csm_test::kSecond); // not a double-click
    ASSERT_TRUE(h.click("frmLunar", "imgCSM3bf", 17));
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(cells(3).get(17), 6);
    EXPECT_EQ(colourOf(3, 17), kOnColour);
    EXPECT_EQ(S().AwaitPanel, 3);
    EXPECT_EQ(S().AwaitButton, 17);
}

TEST_F(SwitchPress, AClickOnAHiddenPanelsSwitchPressesNothingThere) {
    S().CSMMainPowerOn = -1;
    csm().showPanel(3);
    for (int i = 0; i <= 13; ++i) setSwitch(1, i, 0);
    for (int i = 0; i <= 13; ++i) {
        // The result is left unasserted because the panel is hidden; what matters is that its cell
        // and picture stay as set.
        h.click("frmLunar", "imgCSM1bf", i);
        EXPECT_EQ(cells(1).get(i), 0) << i;
        EXPECT_EQ(colourOf(1, i), kOffColour) << i;
    }
    // Tests against 1 rather than for 0, because a click at that spot may still reach something on
    // the panel in front.
    EXPECT_NE(S().AwaitPanel, 1);
}

// Goes from 3 to 2 to 1 and back to 3. Every step clicks a switch on the panel the previous step
// brought up, so a change that failed to show its panel would break the next click.
TEST_F(SwitchPress, ThePlayerWalksThePanels) {
    csm().showPanel(3);
    ASSERT_TRUE(h.click("frmLunar", "imgCSM3bf", 19));
    EXPECT_EQ(S().ConsoleView, 2);
    ASSERT_TRUE(h.click("frmLunar", "imgCSM2bf", 27));
    EXPECT_EQ(S().ConsoleView, 1);
    ASSERT_TRUE(h.click("frmLunar", "imgCSM1bf", 7));
    EXPECT_EQ(S().ConsoleView, 3);
    EXPECT_TRUE(csm().Picture3.Visible());
    EXPECT_FALSE(csm().Picture1.Visible());
    EXPECT_EQ(clicks(), 3);
}

} // namespace

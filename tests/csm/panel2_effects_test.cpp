// CSM panel 2: what each switch plays or costs, the power switches, the centre pages and their
// selectors, the jettisons and the antenna bands.
#include <gtest/gtest.h>

#include <string>

#include "tests/csm/panels_fixture.h"

namespace {

using csm_test::SwitchCase;

// Presses panel 2 switches and checks the cost, the sound, the lit state and the page in the
// centre screen. The table covers switches whose result depends on the pad, the internal power and
// whether they were lit, and the later tests cover those that also depend on other switches. DATA
// DISPLAY, switch 23, has to be on before a selector shows its page, and PYRO ARM, switch 25,
// before a jettison or the chutes work. Page n belongs to selector switch n + 11, and
// CSMDisplayPage is 0 while no page is shown.
struct Panel2 : csm_test::PanelsFixture {
    void SetUp() override {
        PanelsFixture::SetUp();
        S().ConsoleView = 2;
        csm().showPanel(2);
    }
    // Hides the fixture's two-argument press, so the call has to be qualified: a plain press(2, i)
    // would find just this one and not compile.
    void press(int16_t i) { PanelsFixture::press(2, i); }
    // The centre pages, in page order 1..10.
    std::array<plat::Control*, 10> pages() {
        // The position is the page number less one, so the order matters: CSMDisplayPage 5 is
        // ECSdisplay at index 4. Pointers to the base class let controls of different types share
        // the array.
        return {&csm().RadarScrn,  &csm().gimbalAngles, &csm().spsdisplay,    &csm().GNCS,
                &csm().ECSdisplay, &csm().inputcsm,     &csm().ReentryScreen, &csm().CSD,
                &csm().Update,     &csm().radar};
    }
};

struct Panel2Switch : Panel2, ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Panel2Switch, PlaysOrEndsAsItsRowSays) {
    const SwitchCase& c = GetParam();
    S().OnPad = c.onPad ? -1 : 0;
    // Power and the lit state are set before the press because the handler judges by what it finds
    // at that moment.
    if (!c.intPowerOn) intPowerOff();
    if (c.startOn) setOn(2, c.index);
    press(c.index);
    // A row without a sound leaves channel 3 unchecked; it does not demand silence.
    if (c.sound[0] != '\0') {
        EXPECT_EQ(heard(3), std::string("c:\\hdaudio\\") + c.sound);
    }
    EXPECT_EQ(S().RunState, c.code == 0 ? 1 : 0);
    if (c.code != 0) {
        EXPECT_EQ(S().EndReason, c.code);
        EXPECT_EQ(S().CrewLost, c.crewLost);
    }
    // The switch changes even when the press ends the mission: ScsOffOnThePad starts lit, ends
    // with 46 and is dark afterwards.
    expectLit(2, c.index, !c.startOn);
}

// After the name come panel, switch, lit before, on the pad, internal power, sound, code and crew
// lost. In this table the pad endings spare the crew, with 0, and those for lost power cost it,
// with -1. AlignSightOnThePad has both a sound and a code, so the sound plays although the mission
// ends.
INSTANTIATE_TEST_SUITE_P(
    Table, Panel2Switch,
    ::testing::Values(SwitchCase{"GncsOn", 2, 2, false, false, true, "servocnk.wav", 0, 0},
                      SwitchCase{"GncsOffWithoutPower", 2, 2, true, false, false, "", 87, -1},
                      SwitchCase{"PrimeCompOffWithoutPower", 2, 3, true, false, false, "", 88, -1},
                      SwitchCase{"ImuOffWithoutPower", 2, 4, true, false, false, "", 89, -1},
                      SwitchCase{"CabinOnThePad", 2, 5, false, true, true, "", 47, 0},
                      SwitchCase{"CabinOffWithoutPower", 2, 5, true, false, false, "", 115, -1},
                      SwitchCase{"CsmSystemOffWithoutPower", 2, 7, true, false, false, "", 90, -1},
                      SwitchCase{"ScsOffOnThePad", 2, 8, true, true, true, "", 46, 0},
                      SwitchCase{"ScsOffThePad", 2, 8, false, false, true, "116sfx78.wav", 0, 0},
                      SwitchCase{"BackupCompOff", 2, 9, true, false, false, "", 91, -1},
                      SwitchCase{"BackupBatteryOff", 2, 24, true, false, false, "", 91, -1},
                      SwitchCase{"RadioOffWithoutPower", 2, 28, true, false, false, "", 92, -1},
                      SwitchCase{"CautionOffWithoutPower", 2, 29, true, false, false, "", 93, -1},
                      SwitchCase{"EcsOffWithoutPower", 2, 34, true, false, false, "", 94, -1},
                      SwitchCase{"OmniOnThePad", 2, 35, false, true, true, "", 52, 0},
                      SwitchCase{"BravoOffWithoutPower", 2, 36, true, false, false, "", 96, -1},
                      SwitchCase{"BeaconOnThePad", 2, 38, false, true, true, "", 55, 0},
                      SwitchCase{"JoystickOn", 2, 39, false, false, true, "2elect.wav", 0, 0},
                      SwitchCase{"JoystickOffWithoutPower", 2, 39, true, false, false, "", 97, -1},
                      SwitchCase{"AlignSightOnThePad", 2, 0, false, true, true, "elect7.wav", 45,
                                 0},
                      SwitchCase{"RadarSystems", 2, 22, false, false, true, "54sfx26.wav", 0, 0},
                      SwitchCase{"GncsOffWithPower", 2, 2, true, false, true, "", 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Panel2, MainPowerComesOnWithCsmSystemAndStaysOnWhileInternalPowerIs) {
    S().CSMMainPowerOn = 0;
    // With this and main power both at 0 the lock is in force. Switch 7 still gets through it, or
    // main power could never be brought on; the next test shows switch 3 refused in the same
    // state.
    S().PowerLockBypassed = 0;
    press(7);
    EXPECT_EQ(S().CSMMainPowerOn, -1);
    expectLit(2, 7, true);
    press(7); // off with INT POWER on: nothing
    EXPECT_EQ(S().CSMMainPowerOn, -1);
    EXPECT_EQ(S().RunState, 1);
    press(3); // the lock has lifted
    expectLit(2, 3, true);
    EXPECT_EQ(S().PrimeComputerOn, 1);
}

TEST_F(Panel2, WithMainPowerOffTheLockRefusesASwitchOn) {
    S().CSMMainPowerOn = 0;
    S().PowerLockBypassed = 0;
    press(3);
    expectLit(2, 3, false);
    EXPECT_EQ(S().PrimeComputerOn, 0);
}

TEST_F(Panel2, ImuShowsAndHidesTheInertialReadouts) {
    press(4);
    EXPECT_EQ(S().IMUOn, 1);
    EXPECT_TRUE(csm().imgCSM1pr(0).Visible());
    EXPECT_TRUE(csm().imgCSM1vel(5).Visible());
    press(4);
    EXPECT_EQ(S().IMUOn, 0);
    EXPECT_FALSE(csm().imgCSM1pr(3).Visible());
    EXPECT_FALSE(csm().imgCSM1alt(0).Visible());
}

TEST_F(Panel2, EachSelectorShowsItsPageAndHidesTheOthers) {
    press(23); // DATA DISPLAY
    // Any page but re-entry is asked for outside phase 11; RADAR also needs the craft off the pad.
    S().MissionPhase = 5;
    for (int16_t page = 1; page <= 10; ++page) {
        if (page == 7) continue; // re-entry only
        // Page 1 is switch 12 and page 10 is switch 21. No page is closed between presses, so each
        // press has to hide the page before it and put out its selector.
        press(static_cast<int16_t>(page + 11));
        EXPECT_EQ(S().CSMDisplayPage, page);
        for (int16_t other = 1; other <= 10; ++other)
            EXPECT_EQ(pages()[static_cast<size_t>(other - 1)]->Visible(), other == page)
                << page << " shows " << other;
        for (int16_t sel = 12; sel <= 21; ++sel) expectLit(2, sel, sel == page + 11);
    }
    // The loop left page 10, the radar, on the screen, which is why the radar is checked for
    // having gone once page 7 shows.
    S().MissionPhase = 11;
    press(18);
    EXPECT_EQ(S().CSMDisplayPage, 7);
    EXPECT_TRUE(csm().ReentryScreen.Visible());
    EXPECT_FALSE(csm().radar.Visible());
}

TEST_F(Panel2, WithDataDisplayOffASelectorLightsOverAnEmptyScreen) {
    // Switch 23 has not been pressed, so the selector lights but no page number is stored.
    press(15);
    expectLit(2, 15, true);
    EXPECT_FALSE(csm().GNCS.Visible());
    EXPECT_EQ(S().CSMDisplayPage, 0);
}

TEST_F(Panel2, DataDisplayOffUnlightsTheCurrentPagesSelectorOnly) {
    press(23);
    press(16);
    ASSERT_TRUE(csm().ECSdisplay.Visible());
    press(23);
    expectLit(2, 16, false);
    EXPECT_FALSE(csm().ECSdisplay.Visible());
}

TEST_F(Panel2, DataDisplayOffBeforeAnyPageLeavesAutoPilotLit) {
    // With no page chosen the number is 0, and 0 + 11 is this switch, which is no page selector.
    // Turning the display off must not put it out.
    setOn(2, 11);
    press(23);
    press(23);
    expectLit(2, 11, true);
}

TEST_F(Panel2, PagesThatNeedTheServiceModuleStayDarkWithoutIt) {
    press(23);
    S().SPSJettisoned = -1;
    // The selectors of pages 2, 3 and 6. The stored page has to stay 0 too, not just the screen
    // dark.
    for (int16_t sel : {13, 14, 17}) {
        press(sel);
        EXPECT_EQ(S().CSMDisplayPage, 0) << sel;
    }
    EXPECT_FALSE(csm().gimbalAngles.Visible());
    EXPECT_FALSE(csm().inputcsm.Visible());
}

TEST_F(Panel2, RadarOnThePadAndUpdateDuringReentryDoNothing) {
    press(23);
    S().OnPad = -1;
    press(12);
    EXPECT_FALSE(csm().RadarScrn.Visible());
    S().OnPad = 0;
    S().MissionPhase = 11;
    // Switch 20 is page 9, refused in phase 11 although DATA DISPLAY is on.
    press(20);
    EXPECT_FALSE(csm().Update.Visible());
    EXPECT_EQ(S().CSMDisplayPage, 0);
}

TEST_F(Panel2, LmJettisonOnlyInItsWindow) {
    driveD.file("avi/success/shot18.avi", "");
    const struct {
        int16_t clock;
        int16_t runState;
        bool plays;
    } cases[] = {{2381, 1, true}, {2404, 1, true}, {2405, 1, false}, {2380, 0, false}};
    for (const auto& c : cases) {
        S().RunState = 1;
        // Forgets the sound of the pass before, which would otherwise count as played in a pass
        // that stays silent.
        S().ChannelPlays[4].FileName.clear();
        setOn(2, 25);
        S().MissionClock = c.clock;
        // A lit switch would be turned off by the press, and no jettison would be tried.
        S().CSMPanel2Switches.set(31, 0);
        press(31);
        EXPECT_EQ(S().RunState, c.runState) << c.clock;
        EXPECT_EQ(heard(4) == "c:\\hdaudio\\warnlmjt.wav", c.plays) << c.clock;
    }
    EXPECT_EQ(S().EndReason, 51);
    EXPECT_EQ(S().CrewLost, -1);
}

TEST_F(Panel2, LmJettisonNeedsPyroArm) {
    // Inside the window, so the unlit switch 25 is the one thing holding the jettison back.
    S().MissionClock = 2390;
    press(31);
    EXPECT_EQ(heard(4), "");
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(Panel2, ServiceModuleJettisonThenASecondPressOnlyTestsTheLamps) {
    setOn(2, 25);
    press(37);
    EXPECT_EQ(S().SPSJettisoned, -1);
    EXPECT_EQ(S().StageStates[4], 3);
    EXPECT_EQ(heard(5), "c:\\hdaudio\\123sfx85.wav");
    expectLit(2, 37, true);
    press(37); // off
    // Cleared so that a second jettison sound would show; the press after the switch-off lights
    // the switch again but must not repeat it.
    S().ChannelPlays[5].FileName.clear();
    S().LampTestOn = 0;
    press(37);
    EXPECT_EQ(heard(5), "");
    expectLit(2, 37, true);
}

TEST_F(Panel2, OmniAndBravoExcludeEachOtherInFlight) {
    // Past phase 0 the two bands exclude each other; the phase 0 test below finds both switches
    // lit together.
    S().MissionPhase = 2;
    press(35);
    EXPECT_EQ(S().OmniBandOn, -1);
    press(36);
    EXPECT_EQ(S().BravoBandOn, -1);
    EXPECT_EQ(S().OmniBandOn, 0);
    expectLit(2, 35, false);
    expectLit(2, 36, true);
    press(36);
    EXPECT_EQ(S().BravoBandOn, 0);
}

TEST_F(Panel2, InPhaseZeroAnAntennaOnlyLights) {
    S().MissionPhase = 0;
    S().OmniBandOn = 0;
    setOn(2, 36);
    press(35);
    expectLit(2, 35, true);
    expectLit(2, 36, true);
    EXPECT_EQ(S().OmniBandOn, 0);
}

TEST_F(Panel2, SetGimbalBeforeAnAssignmentFillsOnlyTheLabels) {
    S().AssignedGimbalSet = 0;
    S().GimbalEntryX = "12";
    S().GimbalEntryY = "34";
    S().GimbalBurnLabel = "5";
    S().GimbalBurnIndex = -1; // a burn without an outcome for a wrong entry
    // The labels take the entries before any gimbal set is assigned, X into 3 and Y into 0, but
    // the picture must not change, so it is kept for comparison.
    const plat::Picture before = csm().imgCSM1yr(0).Picture();
    press(1);
    EXPECT_EQ(csm().GimbAData(0).Caption(), "34");
    EXPECT_EQ(csm().GimbAData(2).Caption(), "LOCKED");
    EXPECT_EQ(csm().GimbAData(3).Caption(), "12");
    EXPECT_EQ(csm().GimbAData(7).Caption(), "5");
    EXPECT_EQ(csm().imgCSM1yr(0).Picture(), before);
    press(1);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(Panel2, AlignSightWithADockingPendingGoesToTheFlightScreen) {
    S().S4BJettisoned = -1;
    S().DockingPending = -1;
    press(0);
    // The request is used up by the press, which also names the console to go to next.
    EXPECT_EQ(S().DockingPending, 0);
    EXPECT_EQ(S().CurrentConsole, 1);
    EXPECT_EQ(S().NextConsole, 3);
}

TEST_F(Panel2, ChutesNeedPyroArm) {
    press(26);
    EXPECT_EQ(heard(3), "");
    setOn(2, 25);
    // The refused press may have lit the switch, so it is put back to make the next press a
    // switch-on.
    S().CSMPanel2Switches.set(26, 0);
    press(26);
    EXPECT_EQ(heard(3), "c:\\hdaudio\\abcbus.wav");
}

} // namespace

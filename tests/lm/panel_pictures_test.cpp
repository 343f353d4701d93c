// One LM panel at a time, the panel-2 group resets, the LM master-alarm lamp and the abort
// check.
#include <gtest/gtest.h>

#include "tests/lm/lm_console_fixture.h"

namespace {

// Starts each test with the console loaded. The base set-up has to run first, as the load works on
// what it prepares.
struct PanelPictures : lm_test::LmConsole {
    void SetUp() override {
        LmConsole::SetUp();
        lm().load();
    }
};

TEST_F(PanelPictures, LeavingAPanelHidesItsSwitchesAndGaugesAndReturningShowsThem) {
    lm().Show1(0);
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(lm().imgLM1bf(i).Visible()) << i;
    for (int i = 0; i <= 2; ++i) EXPECT_FALSE(lm().gLM1(i).Visible()) << i;
    lm().Show1(1);
    for (int i = 0; i <= 8; ++i) EXPECT_TRUE(lm().imgLM1bf(i).Visible()) << i;
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(lm().gLM1(i).Visible()) << i;

    lm().Show2(0);
    for (int i = 0; i <= 22; ++i) EXPECT_FALSE(lm().imgLM2bf(i).Visible()) << i;
    // Shown by hand so that the next hide has something to do. Switch 18 goes dark with the rest
    // of the panel, but the return skips it, so it must still be hidden at the end.
    lm().imgLM2bf(18).setVisible(true); // even shown by something else, the panel's return
    lm().Show2(0);
    lm().Show2(1);
    for (int i = 0; i <= 22; ++i) EXPECT_EQ(lm().imgLM2bf(i).Visible(), i != 18) << i;
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(lm().gLM2(i).Visible()) << i;

    // Gauge 5 is tried both ways: hidden, it must not appear with the panel, and shown again
    // further down, it must not vanish with it. The gauge loop for panel 3 therefore stops at 4.
    lm().gLM3(5).setVisible(false);
    lm().Show3(1);
    EXPECT_FALSE(lm().gLM3(5).Visible()) << "the second power gauge is left alone";
    lm().Show3(0);
    for (int i = 0; i <= 36; ++i) EXPECT_FALSE(lm().imgLM3bf(i).Visible()) << i;
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(lm().gLM3(i).Visible()) << i;
    lm().gLM3(5).setVisible(true);
    lm().Show3(0);
    EXPECT_TRUE(lm().gLM3(5).Visible());
}

TEST_F(PanelPictures, AnyOtherIndexDoesNothing) {
    lm().RightWindow.setVisible(true);
    // Only 0 and 1 have a meaning here. Although flags elsewhere use -1 for true, -1 must not
    // count as show or hide.
    for (int16_t index : {-1, 2, 7}) {
        lm().Show1(index);
        lm().Show2(index);
        lm().Show3(index);
    }
    EXPECT_TRUE(lm().imgLM1bf(0).Visible());
    EXPECT_TRUE(lm().imgLM2bf(0).Visible());
    EXPECT_TRUE(lm().imgLM3bf(0).Visible());
    EXPECT_TRUE(lm().RightWindow.Visible());
}

// Leaving a panel hides its window and remembers whether it was up; returning can show the window
// but never hides it. Show2 goes with RightWindow and Show1 with LeftWindow. The order of the
// cases matters too: the second expects a hidden window right after the first had a shown one
// remembered, so each leaving must replace the old memory.
TEST_F(PanelPictures, AWindowViewGoesWithItsPanelAndComesBackAsItWas) {
    const struct {
        const char* what;
        bool shownWhenLeft;
        bool shownMeanwhile;
        bool shownOnReturn;
    } cases[] = {
        {"shown when left", true, false, true},
        {"hidden when left", false, false, false},
        {"hidden when left, shown meanwhile", false, true, true},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.what);
        lm().RightWindow.setVisible(c.shownWhenLeft);
        lm().Show2(0);
        EXPECT_FALSE(lm().RightWindow.Visible());
        if (c.shownMeanwhile) lm().RightWindow.setVisible(true);
        lm().Show2(1);
        EXPECT_EQ(lm().RightWindow.Visible(), c.shownOnReturn);

        lm().LeftWindow.setVisible(c.shownWhenLeft);
        lm().Show1(0);
        EXPECT_FALSE(lm().LeftWindow.Visible());
        if (c.shownMeanwhile) lm().LeftWindow.setVisible(true);
        lm().Show1(1);
        EXPECT_EQ(lm().LeftWindow.Visible(), c.shownOnReturn);
    }
}

TEST_F(PanelPictures, TheGroupResetsTurnTheirSwitchesOffWithoutEffects) {
    MissionState& S = prog->S;
    // Switch 21 isn't lit here but is checked below with its group. Switch 13 is lit as a control
    // and has to survive both resets.
    for (int i : {20, 22, 7, 10, 13}) {
        S.LMPanel2Switches.set(i, 6);
        // The picture is loaded along with the cell; otherwise the off colour could be found below
        // without the reset having drawn anything.
        lm().imgLM2bf(i).loadPicture(S.LMPanel2OnPictures.get(i));
    }
    S.LMTankLevels[0] = 1234;
    lm().raddisplay.setVisible(true);
    lm().resetRadar();
    for (int i : {20, 21, 22}) {
        EXPECT_EQ(S.LMPanel2Switches.get(i), 0) << i;
        EXPECT_EQ(colourOf(lm().imgLM2bf(i)), csm_test::kOffColour) << i;
    }
    EXPECT_FALSE(lm().raddisplay.Visible());
    lm().resetTanks();
    for (int i : {7, 10}) {
        EXPECT_EQ(S.LMPanel2Switches.get(i), 0) << i;
        EXPECT_EQ(colourOf(lm().imgLM2bf(i)), csm_test::kOffColour) << i;
    }
    EXPECT_EQ(S.LMPanel2Switches.get(13), 6) << "the RCS tank is not in the group";
    EXPECT_EQ(S.LMTankLevels[0], 1234) << "the tanks keep their propellant";
    EXPECT_TRUE(h.backend().mixer().heard().empty()) << "no sound";
}

TEST_F(PanelPictures, TheMasterAlarmAcknowledgesTheLmLampsOrEndsALampTest) {
    MissionState& S = prog->S;
    // Puts back the tone on channel 4, the flag and the lamp together. Each acknowledgement clears
    // them, so the second half has to call this again.
    const auto alarmPlaying = [&] {
        h.backend().mixer().play(4, (driveC.path() / "hdaudio/lm10sec.wav").string(), true);
        S.MasterAlarmSounding = -1;
        lm().imgMAlarm.setVisible(true);
    };

    // Blinking lamps go steady; steady and dark lamps stay; the CSM lamps are not touched.
    S.LMPanel1Lights[2] = S.LMPanel1Lights[5] = 1;
    S.LMPanel2Lights[3] = 2;
    S.LMPanel2Lights[11] = 1;
    S.CSMPanel2Lights[4] = 1;
    alarmPlaying();
    lm().imgMAlarm.fireClick();
    EXPECT_EQ(S.LMPanel1Lights[2], 2);
    EXPECT_EQ(S.LMPanel1Lights[5], 2);
    EXPECT_EQ(S.LMPanel1Lights[0], 0);
    EXPECT_EQ(S.LMPanel2Lights[3], 2);
    EXPECT_EQ(S.LMPanel2Lights[11], 2);
    EXPECT_EQ(S.CSMPanel2Lights[4], 1);
    EXPECT_EQ(h.backend().mixer().playing(4), "") << "the tone stops";
    EXPECT_FALSE(lm().imgMAlarm.Visible());
    EXPECT_EQ(S.MasterAlarmSounding, 0);

    // After a lamp test every LM lamp goes dark, the real cautions too.
    S.LampTestOn = 1;
    for (int i = 0; i <= 7; ++i) S.LMPanel1Lights[i] = 1;
    for (int i = 0; i <= 11; ++i) S.LMPanel2Lights[i] = 1;
    S.LMPanel2Lights[3] = 2;
    alarmPlaying();
    // Calls the handler directly, where the first half went through the control's click event.
    lm().imgMAlarm_Click();
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(S.LMPanel1Lights[i], 0) << i;
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(S.LMPanel2Lights[i], 0) << i;
    EXPECT_EQ(S.LampTestOn, 0);
    EXPECT_EQ(S.CSMPanel2Lights[4], 1);
}

} // namespace

namespace {

// Doesn't build on PanelPictures because ConsoleView has to be set before the load. One lamp is
// left blinking at 1 as the witness: an acknowledged click turns it to 2, a dropped one leaves it
// at 1.
struct AlarmClick : lm_test::LmConsole {
    void SetUp() override {
        LmConsole::SetUp();
        prog->S.ConsoleView = 5;
        lm().load();
        // Stopped so that its ticks can't interfere while runFor lets time pass.
        lm().timer1.setEnabled(false);
        lm().Picture3.setVisible(false);
        lm().picture2.setVisible(true);
        lm().imgMAlarm.setVisible(true);
        prog->frmTime.TopperOn(4);
        prog->S.LMPanel1Lights[0] = 1;
    }
};

TEST_F(AlarmClick, APlayersClickOnTheLampAcknowledges) {
    ASSERT_TRUE(h.click("frmLander", "imgMAlarm"));
    // The click takes effect while the program runs, so the lamp is checked after this.
    h.runFor(20'000);
    EXPECT_EQ(prog->S.LMPanel1Lights[0], 2);
    EXPECT_FALSE(lm().imgMAlarm.Visible());
}

TEST_F(AlarmClick, AClickQueuedForTheConsoleIsDroppedOnceTheConsoleIsUnloaded) {
    // Taken while the console is still loaded. The middle of the rectangle gives a point that
    // surely lies on the lamp.
    const plat::Rect r = lm().imgMAlarm.desktopRectPx();
    plat::InputEvent e;
    e.x = r.x + r.w / 2;
    e.y = r.y + r.h / 2;
    e.kind = plat::InputEvent::Kind::MouseDown;
    h.backend().display().post(e);
    e.kind = plat::InputEvent::Kind::MouseUp;
    h.backend().display().post(e);
    // Both mouse events are posted but not yet handled, as nothing has run in between. The unload
    // has to come before runFor, or the click would reach a live console.
    prog->S.UnloadAllowed = -1;
    ASSERT_TRUE(lm().unload());
    h.runFor(20'000);
    EXPECT_EQ(prog->S.LMPanel1Lights[0], 1);
}

struct AbortCheck : PanelPictures {
    struct Switch {
        int16_t panel;
        int index;
    };
    // Every switch the check asks for, panel-2 switch 6 standing for "6 or 8".
    static constexpr Switch kNeeded[] = {{4, 0},  {5, 15}, {6, 30}, {6, 34}, {6, 35},
                                         {6, 17}, {6, 9},  {5, 6},  {4, 5}};
    // Writes the cells directly, without presses. Panel-3 switch 6 isn't in the list, because it
    // is what the check itself lights.
    void setAll(int16_t cell) {
        for (const Switch& s : kNeeded) switchBank(*prog, s.panel)->cells.set(s.index, cell);
    }
    // Asks for both the cell and the picture, since either could be right without the other.
    bool switchSixLit() {
        return prog->S.LMPanel3Switches.get(6) == kSwitchOn &&
               colourOf(lm().imgLM3bf(6)) == csm_test::kOnColour;
    }
};

// Every switch is on and LMLoadModelOn is left as the load set it, so that is the one condition
// that can fail the check.
TEST_F(AbortCheck, NeverPassesInAMissionSinceTheLoadModelIsNeverOn) {
    setAll(kSwitchOn);
    lm().abortProceed();
    EXPECT_EQ(lm().AbortProceedResult, 0);
    EXPECT_EQ(prog->S.LMPanel3Switches.get(6), kSwitchOff);
}

TEST_F(AbortCheck, PassesWithEveryConditionMetAndLightsPanelThreeSwitchSix) {
    lm().LMLoadModelOn = -1;
    setAll(kSwitchOn);
    lm().abortProceed();
    EXPECT_EQ(lm().AbortProceedResult, -1);
    EXPECT_TRUE(switchSixLit());
    EXPECT_FALSE(lm().CompStatus.Visible()) << "its screen does not come with it";

    // The other switches are still on from setAll, so this swap is the only difference from the
    // pass above.
    prog->S.LMPanel2Switches.set(6, kSwitchOff);
    prog->S.LMPanel2Switches.set(8, kSwitchOn);
    lm().abortProceed();
    EXPECT_EQ(lm().AbortProceedResult, -1) << "panel-2 switch 8 stands in for 6";
}

TEST_F(AbortCheck, AnyConditionUnmetFailsIt) {
    lm().LMLoadModelOn = -1;
    for (const Switch& missing : kNeeded) {
        setAll(kSwitchOn);
        // Cleared by hand because setAll doesn't reach it; a 0 at the end then means that this
        // call didn't light it.
        prog->S.LMPanel3Switches.set(6, kSwitchOff);
        switchBank(*prog, missing.panel)->cells.set(missing.index, kSwitchOff);
        lm().abortProceed();
        EXPECT_EQ(lm().AbortProceedResult, 0) << missing.panel << " " << missing.index;
        EXPECT_EQ(prog->S.LMPanel3Switches.get(6), kSwitchOff);
    }
}

} // namespace

// The caution lamps and the master alarm: the lamps of the panel in front, the alarm lamp of the
// console in front, the check that rings it and the CSM gas failure.
#include <gtest/gtest.h>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

// The drawing pass looks at ConsoleView and touches only that panel's pictures. Panel 2's cell 4
// is steady too, yet its picture stays hidden while panel 3 is in front.
TEST_F(SystemsFixture, OnlyTheLampsOfThePanelInFrontAreDrawn) {
    S.CSMPanel2Lights[4] = Systems::kLampSteady;
    S.CSMPanel3Lights[4] = Systems::kLampSteady;
    csm.imgCSM2w(4).setVisible(false);
    S.ConsoleView = 3;
    sys.updateWarn();
    EXPECT_TRUE(csm.imgCSM3w(4).Visible());
    EXPECT_FALSE(csm.imgCSM2w(4).Visible());
    S.ConsoleView = 1;
    // With panel 1 in front no picture is touched, so panel 3's lamp stays visible although its
    // cell has just gone off. A pass that still drew panel 3 would hide it here.
    S.CSMPanel3Lights[4] = Systems::kLampOff;
    sys.updateWarn();
    EXPECT_TRUE(csm.imgCSM3w(4).Visible()) << "panel 1 has no lamps";
}

struct AlarmView {
    int16_t view;
    bool csmLamp, lmLamp;
};

// The path and the view have to stand before ringbell runs: the view picks the alarm lamp, and the
// path becomes part of the tone's file name.
struct RingBell : SystemsFixture, ::testing::WithParamInterface<AlarmView> {
    void SetUp() override {
        S.HdAudioPath = "C:\\hdaudio";
        S.ConsoleView = GetParam().view;
    }
};

TEST_P(RingBell, ShowsTheAlarmOfTheConsoleInFrontAndLoopsTheTone) {
    const AlarmView& v = GetParam();
    sys.ringbell();
    EXPECT_EQ(csm.imgMAlarm.Visible(), v.csmLamp);
    EXPECT_EQ(lm.imgMAlarm.Visible(), v.lmLamp);
    // With neither lamp shown, as in view 7, the bell must do nothing at all: the flag stays 0, no
    // file is put on channel 4 and its loop count stays 0.
    const bool rings = v.csmLamp || v.lmLamp;
    EXPECT_EQ(S.MasterAlarmSounding, rings ? -1 : 0);
    // The path was given as "C:\\hdaudio" and comes back in lower case, so a comparison with this
    // name must be made in lower case.
    EXPECT_EQ(S.ChannelPlays[4].FileName, rings ? "c:\\hdaudio\\cwtest.wav" : "");
    EXPECT_EQ(S.ChannelPlays[4].Loops, rings ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Views, RingBell,
                         ::testing::Values(AlarmView{1, true, false}, AlarmView{2, true, false},
                                           AlarmView{3, true, false}, AlarmView{4, false, true},
                                           AlarmView{6, false, true}, AlarmView{7, false, false}));

TEST_F(SystemsFixture, ARingingAlarmShowsItsLampAgainWithoutRestartingTheTone) {
    S.ConsoleView = 2;
    S.MasterAlarmSounding = -1;
    // The made-up name is a marker: starting the tone again would overwrite it with cwtest.wav.
    S.ChannelPlays[4].FileName = "earlier.wav";
    sys.ringbell();
    EXPECT_TRUE(csm.imgMAlarm.Visible());
    EXPECT_EQ(S.ChannelPlays[4].FileName, "earlier.wav");
}

struct Check : SystemsFixture {
    void SetUp() override { S.HdAudioPath = "C:\\hdaudio"; }
};

// Panel 1 has no lamps of its own, so the check has to read the cells of the vehicle's other
// panels and not what is drawn in front.
TEST_F(Check, ABlinkingLampOnAnotherPanelRingsTheAlarm) {
    S.ConsoleView = 1;
    S.CSMPanel3Lights[11] = Systems::kLampBlinking;
    sys.WarningCheck();
    EXPECT_TRUE(csm.imgMAlarm.Visible());
    EXPECT_EQ(S.MasterAlarmSounding, -1);
}

TEST_F(Check, SteadyLampsAndTheCellWithoutALampDoNotRing) {
    S.ConsoleView = 2;
    S.CSMPanel2Lights.fill(Systems::kLampSteady);
    // Only cells 0 to 19 of this panel have a lamp, so a blinking value in cell 20 must not ring.
    // The LM cell below is ignored because the CSM is in front.
    S.CSMPanel2Lights[20] = Systems::kLampBlinking;
    S.LMPanel1Lights[0] = Systems::kLampBlinking;
    sys.WarningCheck();
    EXPECT_FALSE(csm.imgMAlarm.Visible());
    EXPECT_EQ(S.MasterAlarmSounding, 0);
}

TEST_F(Check, TheLMRingsOnItsOwnLamps) {
    S.ConsoleView = 5;
    S.LMPanel2Lights[11] = Systems::kLampBlinking;
    sys.WarningCheck();
    EXPECT_TRUE(lm.imgMAlarm.Visible());
    EXPECT_FALSE(csm.imgMAlarm.Visible());
}

TEST_F(SystemsFixture, AGasFailureShowsTheAlarmOnlyWithTheCSMInFront) {
    S.ConsoleView = 4;
    sys.GasFailure();
    EXPECT_FALSE(csm.imgMAlarm.Visible());
    EXPECT_FALSE(lm.imgMAlarm.Visible());
    // The same call with a CSM panel in front shows the alarm lamp and sets panel 3's cell 4
    // blinking.
    S.ConsoleView = 3;
    sys.GasFailure();
    EXPECT_TRUE(csm.imgMAlarm.Visible());
    EXPECT_EQ(S.CSMPanel3Lights[4], Systems::kLampBlinking);
}

} // namespace

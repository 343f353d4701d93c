// The blinker's periods per panel, the lamp test and the master-alarm acknowledgement of both
// vehicles, and the switch-picture blinker.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

// The blinker's count is not read directly. The tests watch lamp 0 of the panel in front and count
// the passes between its changes.
struct Blinking : SystemsFixture {
    // The default branch stands for view 5, but views 1, 6 and 7 would land there as well, so the
    // helpers below are meaningful only with views 2 to 5 in front.
    plat::ControlArray<plat::Image>& lampsOf(int16_t view) {
        switch (view) {
        case 2:
            return csm.imgCSM2w;
        case 3:
            return csm.imgCSM3w;
        case 4:
            return lm.imgLM1w;
        default:
            return lm.imgLM2w;
        }
    }
    // The pointer leads into the mission state itself, so a write through it is what the next pass
    // reads. The branches must match those of lampsOf, or a test would set one panel's cell and
    // watch another's lamp.
    int16_t* cellsOf(int16_t view) {
        switch (view) {
        case 2:
            return S.CSMPanel2Lights.data();
        case 3:
            return S.CSMPanel3Lights.data();
        case 4:
            return S.LMPanel1Lights.data();
        default:
            return S.LMPanel2Lights.data();
        }
    }
    // Passes until lamp 0 (blinking) of the panel in front changes, at most `limit`.
    int passesToFlip(int limit = 2000) {
        // The lamp is picked once, from the view at the time of the call. Right after a flip the
        // result is a full period; at any other moment it is only what remains of the current one.
        plat::Image& lamp = lampsOf(S.ConsoleView)(0);
        const bool before = lamp.Visible();
        for (int n = 1; n <= limit; ++n) {
            sys.updateWarn();
            if (lamp.Visible() != before) return n;
        }
        // The default limit of 2000 is well above the longest period, 500 passes, so -1 means that
        // the lamp does not blink at all.
        return -1;
    }
    // Caution power is switched on for every view because the LM lamps are not redrawn without it.
    void blinkOn(int16_t view) {
        S.ConsoleView = view;
        S.LMCautionPowerOn = -1;
        cellsOf(view)[0] = Systems::kLampBlinking;
    }
};

TEST_F(Blinking, EachPanelBlinksAtItsOwnPeriodAndFasterDuringAMalfunction) {
    // The periods are counted in passes of updateWarn. Panel 2, for example, flips every 150
    // passes normally and every 10 while a problem is active.
    const struct {
        int16_t view;
        int passes, passesInMalfunction;
    } periods[] = {{2, 150, 10}, {3, 50, 10}, {4, 500, 50}, {5, 200, 20}};
    for (const auto& p : periods) {
        for (bool malfunction : {false, true}) {
            SCOPED_TRACE(testing::Message() << "view " << p.view << " malfunction " << malfunction);
            blinkOn(p.view);
            S.ProblemActive = malfunction ? -1 : 0;
            passesToFlip(); // in step with the blinker
            const int want = malfunction ? p.passesInMalfunction : p.passes;
            // Two flips in a row cover one change in each direction, so the lit and the dark half
            // of the blink are both measured.
            EXPECT_EQ(passesToFlip(), want);
            EXPECT_EQ(passesToFlip(), want);
        }
    }
}

TEST_F(Blinking, BlinkingLampsAlternateSteadyLampsStayOffLampsHideOthersAreLeft) {
    blinkOn(3);
    S.CSMPanel3Lights[1] = Systems::kLampSteady;
    // A cell value that is none of the lamp states leaves the picture alone. Lamp 2 is therefore
    // shown first and must stay shown, while lamp 11, whose cell is off, is shown first and must
    // be hidden.
    S.CSMPanel3Lights[2] = 7;
    csm.imgCSM3w(2).setVisible(true);
    csm.imgCSM3w(11).setVisible(true);
    bool seen[2] = {false, false};
    for (int flip = 0; flip < 4; ++flip) {
        passesToFlip();
        // The visibility serves as the index: seen[0] records a dark phase and seen[1] a lit one,
        // and both must turn up within the four flips.
        seen[csm.imgCSM3w(0).Visible()] = true;
        EXPECT_TRUE(csm.imgCSM3w(1).Visible());
        EXPECT_TRUE(csm.imgCSM3w(2).Visible());
        EXPECT_FALSE(csm.imgCSM3w(11).Visible());
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(Blinking, PanelsWithoutLampsLeaveTheCountAsItStands) {
    blinkOn(2);
    passesToFlip();
    for (int i = 0; i < 40; ++i) sys.updateWarn();
    for (int16_t view : {1, 6, 7}) {
        S.ConsoleView = view;
        for (int i = 0; i < 500; ++i) sys.updateWarn();
    }
    S.ConsoleView = 2;
    // The 40 passes made with panel 2 in front are still in the count after the other views, so
    // 110 passes remain until the flip.
    EXPECT_EQ(passesToFlip(), 150 - 40);
}

TEST_F(Blinking, AShorterPeriodTakesEffectAtOnce) {
    blinkOn(2);
    passesToFlip();
    for (int i = 0; i < 99; ++i) sys.updateWarn(); // the count stands at 100
    S.ProblemActive = -1;
    // The count of 100 is already past the malfunction period of 10, so the very next pass flips.
    // This needs a "reached or passed" comparison; a test for equality would let the count run on.
    // The flip starts a new count, which then takes the full 10.
    EXPECT_EQ(passesToFlip(), 1);
    EXPECT_EQ(passesToFlip(), 10);
}

TEST_F(Blinking, WithoutCautionPowerTheLmLampsKeepWhatTheyShowedWhileThePhaseRuns) {
    blinkOn(4);
    passesToFlip();
    const bool shown = lm.imgLM1w(0).Visible();
    S.LMCautionPowerOn = 0;
    // Lamp 3 is lit in its cell after the power has gone, so its picture staying hidden shows that
    // nothing is drawn.
    S.LMPanel1Lights[3] = Systems::kLampSteady;
    // The phase flips at passes 500 and 1000 and stands 200 into its third period at the end. Two
    // flips bring it back in line with the frozen picture of lamp 0, so the next one, 300 passes
    // on, changes that lamp.
    for (int i = 0; i < 1200; ++i) sys.updateWarn();
    EXPECT_EQ(lm.imgLM1w(0).Visible(), shown);
    EXPECT_FALSE(lm.imgLM1w(3).Visible());
    // 1200 passes at 500 flip the phase twice: with power back, the next flip draws again.
    S.LMCautionPowerOn = -1;
    EXPECT_EQ(passesToFlip(), 300);
    EXPECT_TRUE(lm.imgLM1w(3).Visible());
}

// The parameter is the view in front, and views from 4 up count as the LM. own() and other() then
// give the cells of the vehicle under test and of the one that must stay untouched.
struct LampTest : SystemsFixture, ::testing::WithParamInterface<int16_t> {
    bool lm() const { return GetParam() >= 4; }
    // Panel 0 is the vehicle's first lamp panel and any other number its second. The spans write
    // through to the mission state and stop at the last cell that has a lamp: 8 and 12 in the LM,
    // 20 and 12 in the CSM.
    std::span<int16_t> own(int panel) {
        if (lm())
            return panel == 0 ? std::span(S.LMPanel1Lights).first(8)
                              : std::span(S.LMPanel2Lights).first(12);
        return panel == 0 ? std::span(S.CSMPanel2Lights).first(20)
                          : std::span(S.CSMPanel3Lights).first(12);
    }
    std::span<int16_t> other(int panel) {
        if (!lm())
            return panel == 0 ? std::span(S.LMPanel1Lights).first(8)
                              : std::span(S.LMPanel2Lights).first(12);
        return panel == 0 ? std::span(S.CSMPanel2Lights).first(20)
                          : std::span(S.CSMPanel3Lights).first(12);
    }
    Systems::Vehicle vehicle() const { return lm() ? Systems::Vehicle::LM : Systems::Vehicle::CSM; }
    void SetUp() override {
        S.HdAudioPath = "C:\\hdaudio";
        S.ConsoleView = GetParam();
    }
};

TEST_P(LampTest, TheTestLightsEveryLampOfTheVehicleAndItsAcknowledgementClearsThemAll) {
    own(0)[3] = Systems::kLampSteady; // a real caution, acknowledged before the test
    // The flag decides what the acknowledgement does later: with it set, all lamps of the vehicle
    // go off and the flag is reset; without it, blinking lamps turn steady.
    S.LampTestOn = 1;
    sys.testWarnings();
    for (int p : {0, 1}) {
        for (int16_t c : own(p)) EXPECT_EQ(c, Systems::kLampBlinking);
        for (int16_t c : other(p)) EXPECT_EQ(c, Systems::kLampOff) << "the other vehicle";
    }
    EXPECT_EQ(S.MasterAlarmSounding, -1);
    EXPECT_EQ(S.ChannelPlays[4].FileName, "c:\\hdaudio\\cwtest.wav");

    // The lamp test has overwritten the steady caution in cell 3 with a blinking one, so nothing
    // is left to tell it from the tested lamps, and it goes off with them.
    sys.acknowledgeMasterAlarm(vehicle());
    for (int p : {0, 1})
        for (int16_t c : own(p)) EXPECT_EQ(c, Systems::kLampOff) << "the real caution too";
    EXPECT_EQ(S.LampTestOn, 0);
    EXPECT_EQ(S.MasterAlarmSounding, 0);
}

TEST_P(LampTest, AnAcknowledgementMakesBlinkingLampsSteadyAndLeavesTheOthers) {
    own(0)[1] = Systems::kLampBlinking;
    own(1)[0] = Systems::kLampBlinking;
    own(1)[2] = Systems::kLampSteady;
    other(0)[1] = Systems::kLampBlinking;
    S.MasterAlarmSounding = -1;
    // LampTestOn is not set here, so this is the ordinary path: blinking turns to steady, steady
    // and off stay as they are, and the tone's flag drops to 0.
    sys.acknowledgeMasterAlarm(vehicle());
    EXPECT_EQ(own(0)[1], Systems::kLampSteady);
    EXPECT_EQ(own(1)[0], Systems::kLampSteady);
    EXPECT_EQ(own(1)[2], Systems::kLampSteady);
    EXPECT_EQ(own(0)[0], Systems::kLampOff);
    EXPECT_EQ(other(0)[1], Systems::kLampBlinking) << "each console acknowledges its own";
    EXPECT_EQ(S.MasterAlarmSounding, 0);
    // A lamp that blinks after the acknowledgement rings again at the next check.
    own(0)[4] = Systems::kLampBlinking;
    // The lamps just acknowledged are steady and do not count for the check. The newly blinking
    // cell 4 alone sets the alarm off again.
    sys.WarningCheck();
    EXPECT_EQ(S.MasterAlarmSounding, -1);
}

// One view for each vehicle is enough, since the acknowledgement takes the vehicle and not the
// panel. The last argument names the two runs.
INSTANTIATE_TEST_SUITE_P(Vehicles, LampTest, ::testing::Values(2, 5),
                         [](const auto& p) { return p.param >= 4 ? "LM" : "CSM"; });

// View 7 belongs to neither vehicle, so the lamp test has no panels to light, and a check
// afterwards finds nothing to ring for.
TEST_F(SystemsFixture, NoLampTestOnTheFlightScreen) {
    S.ConsoleView = 7;
    sys.testWarnings();
    EXPECT_EQ(S.CSMPanel2Lights[0], Systems::kLampOff);
    EXPECT_EQ(S.LMPanel1Lights[0], Systems::kLampOff);
    EXPECT_EQ(S.MasterAlarmSounding, 0);
    sys.WarningCheck();
    EXPECT_EQ(S.MasterAlarmSounding, 0);
}

struct SwitchBlinker : SystemsFixture {
    // The visibility of the switch image after each call, and the cell it ends with.
    std::pair<std::vector<bool>, int16_t> blink(int16_t view, int index, int16_t start, int calls) {
        S.ConsoleView = view;
        // The bank joins the cells and the pictures of one panel. It is used without asking
        // whether there is one, so callers must pass a panel that has switches, 1 to 6.
        const std::optional<SwitchBank> bank = switchBank(prog, view);
        bank->cells.set(index, start);
        // The picture starts visible, so the first call of a running blink is seen as a change to
        // hidden.
        bank->images(index).setVisible(true);
        std::vector<bool> seen;
        for (int i = 0; i < calls; ++i) {
            sys.updateBut();
            seen.push_back(bank->images(index).Visible());
        }
        return {seen, bank->cells.get(index)};
    }
};

TEST_F(SwitchBlinker, ACellOfOneBlinksFiveTimesAndEndsOffAndShown) {
    // Each call turns the picture over: three times hidden and three times shown, ending visible.
    // The cell must leave the run as off, or the switch would go on blinking.
    const std::vector<bool> blinkRun{false, true, false, true, false, true};
    for (int16_t view : {1, 2, 3, 4, 5, 6}) {
        const auto [seen, cell] = blink(view, 2, 1, 6);
        EXPECT_EQ(seen, blinkRun) << "panel " << view;
        EXPECT_EQ(cell, kSwitchOff) << "panel " << view;
    }
}

TEST_F(SwitchBlinker, OnOffAndUsedUpCellsStayAsTheyAre) {
    struct Case {
        int16_t start;
        bool shown;
    };
    // Neither of these values is a step of the blink, so two calls must change neither the cell
    // nor the visible picture.
    for (const Case c : {Case{kSwitchOff, true}, Case{kSwitchOn, true}}) {
        const auto [seen, cell] = blink(3, 10, c.start, 2);
        EXPECT_EQ(seen, (std::vector<bool>{c.shown, c.shown})) << c.start;
        EXPECT_EQ(cell, c.start);
    }
    const auto [seen, cell] = blink(2, 39, kSwitchUsed, 1);
    EXPECT_EQ(seen, std::vector<bool>{true}) << "a used-up switch keeps its image";
    EXPECT_EQ(cell, kSwitchUsed);
    // The check above began with a visible picture, which cannot tell "left alone" from "shown
    // again". Hiding it and calling once more settles that.
    csm.imgCSM2bf(39).setVisible(false);
    sys.updateBut();
    EXPECT_FALSE(csm.imgCSM2bf(39).Visible());
}

TEST_F(SwitchBlinker, WalksOnlyThePanelInFrontAndLeavesTheStageSwitchesAndTheLastCells) {
    S.ConsoleView = 1;
    // The value 3 is the middle of a blink: a call that walks the cell makes it 4, and a cell that
    // is passed over still reads 3. Cells 1, 3 and 5 of panel 1 are passed over even with that
    // panel in front.
    for (int i : {1, 3, 5}) S.CSMPanel1Switches.set(i, 3);
    S.CSMPanel2Switches.set(4, 3);
    S.LMPanel3Switches.set(36, 3);
    sys.updateBut();
    for (int i : {1, 3, 5}) EXPECT_EQ(S.CSMPanel1Switches.get(i), 3) << i;
    EXPECT_EQ(S.CSMPanel2Switches.get(4), 3) << "panel 2 is not in front";

    S.ConsoleView = 6;
    sys.updateBut();
    // The walk must include its upper bound: a loop ending one cell early would leave the 3 here.
    EXPECT_EQ(S.LMPanel3Switches.get(36), 4) << "cell 36 is the LM panel 3's last";

    S.ConsoleView = 7;
    S.CSMPanel2Switches.set(4, 3);
    sys.updateBut();
    EXPECT_EQ(S.CSMPanel2Switches.get(4), 3) << "nothing on the flight screen";
}

} // namespace

// The LM burn controls, keypad, radios and reply box rendered headless as a player sees them:
// every key, digit and the typed reply drawn whole where the layout puts it. With
// TAUREL_SCREENSHOT_DIR set, the panels are also written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/lm/lm_controls_fixture.h"

namespace {

// Puts a panel into a chosen state, takes the composed desktop and compares it pixel by pixel with
// what each control draws for itself. A control counts as whole when covered() returns 0, meaning
// that nothing overlies it and that it is drawn at its own place. The state is built first, by
// handlers, typed input or direct writes, and the desktop is read only after that. Saving a PNG is
// a side effect that the comparisons do not depend on.
struct LmControlsView : lm_test::LmControls {
    // Counts the pixels of `c` on the desktop that differ from its own look.
    int covered(const plat::Surface& shot, const plat::Control& c) {
        const plat::Surface* face = c.look();
        // -1 can never equal the expected 0, so a control with nothing to draw fails instead of
        // passing as uncovered.
        if (face == nullptr) return -1;
        const plat::Rect at = c.desktopRectPx();
        int differing = 0;
        for (int y = 0; y < at.h; ++y)
            for (int x = 0; x < at.w; ++x) {
                const plat::Pixel want = face->get(x, y);
                if ((want >> 24) == 0) continue; // keyed out: the panel shows through
                differing += shot.get(at.x + x, at.y + y) != want;
            }
        return differing;
    }
    void save(const std::string& name) {
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/" + name));
        }
    }
};

TEST_F(LmControlsView, PanelThreeShowsTheKeypadTheDialsAndAnOpenReplyBox) {
    showPanel(3);
    lm().inputLM.setVisible(true);
    // These two screens are up by design; they are closed so that they cannot cover the keypad.
    lm().gimbledisplay.setVisible(false);
    lm().CurveBox.setVisible(false);
    // Stores 0.15 for X, then leaves Y half typed: a 1 and the point without Enter, so display 15
    // ends on the point.
    for (int k : {2, 1, 0, 11, 8, 10, 6, 11, 0}) lm().inputdigs_Click(static_cast<int16_t>(k));
    for (int i = 0; i < 3; ++i) lm().RadioPrime_SpinUp();
    for (int i = 0; i < 6; ++i) lm().RadioSecond_SpinUp();
    linkUp(2, 3);
    lm().imgLM3Aos_Click();
    h.type("frmLander", "FeedBack2", "roger");
    h.runFor(csm_test::kSecond / 10);
    const plat::Surface& shot = h.app().composite();
    save("lm-panel-3-controls.png");

    for (int k = 0; k <= 15; ++k) EXPECT_EQ(covered(shot, lm().inputdigs(k)), 0) << "key " << k;
    EXPECT_EQ(lm().inputdigs(14).Caption(), "0.15");
    EXPECT_EQ(lm().inputdigs(15).Caption(), "1.");
    for (auto* digits : {&lm().imgfreq, &lm().imgchan1, &lm().imgfreq2, &lm().imgchan2})
        for (int i : digits->indices())
            EXPECT_EQ(covered(shot, (*digits)(i)), 0) << (*digits)(i).name() << " " << i;
    EXPECT_EQ(covered(shot, lm().FeedBack2), 0);
    EXPECT_EQ(lm().FeedBack2.Text(), "roger");
    EXPECT_EQ(covered(shot, lm().imgLM3AOS), 0) << "the AOS lamp is lit and uncovered";
    for (plat::SpinButton* dial : {&lm().RadioPrime, &lm().RadioSecond})
        EXPECT_EQ(covered(shot, *dial), 0) << dial->name();
}

TEST_F(LmControlsView, PanelOneShowsTheLeverTheSelectorAndTheirReadouts) {
    // Index 1 is the button's released picture; it is put on the drive before the click that is to
    // show it.
    csm_test::writeBmp(driveD, S().EightBallButtonPictures[1], 24, 16, 0xFF808080u);
    showPanel(1);
    lm().Show1(1);
    lm().gimbut2_Click();
    h.setScroll("frmLander", "Thrust", -1, 45);
    // Two presses from the start reach the second row, 1:15, which gives all four places a
    // picture, the colon included.
    lm().ThrustDuration_SpinDown();
    lm().ThrustDuration_SpinDown();
    // Shown by the restore or the IMU switch.
    for (int i : lm().imgLM1td.indices()) lm().imgLM1td(i).setVisible(true);
    const plat::Surface& shot = h.app().composite();
    save("lm-panel-1-controls.png");

    for (int i = 0; i < 3; ++i) EXPECT_EQ(covered(shot, lm().Thrustdig(i)), 0) << "thrust " << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(covered(shot, lm().imgLM1td(i)), 0) << "duration " << i;
    EXPECT_EQ(covered(shot, lm().Thrust), 0);
    EXPECT_EQ(covered(shot, lm().ThrustDuration), 0);
    EXPECT_EQ(covered(shot, lm().gimbut2), 0);
}

TEST_F(LmControlsView, PanelTwoShowsTheRadarStripAndPanelThreeTheCheckedRates) {
    constexpr plat::Pixel kStrip = 0xFF40C040u;
    // The strip is as wide as raddisplay, 154 pixels, and of one colour, so a single pixel at the
    // centre shows that it is drawn.
    csm_test::writeBmp(driveD, "D:\\panels\\radarlm\\hirez.bmp", 154, 300, kStrip);
    // Panel power, main power and two panel 3 switches are written directly, ahead of the clicks
    // that bring up the radar.
    S().LMPanelsPowered[2] = -1;
    S().LMPanel3Switches.set(17, 6);
    S().LMPanel3Switches.set(19, 6);
    S().LMMainPowerOn = -1;
    S().MissionClock = 1500;
    showPanel(2);
    lm().Show2(1);
    lm().imgLM2bf_Click(2);
    lm().imgLM2bf_Click(20);
    h.runFor(csm_test::kSecond);
    const plat::Surface& two = h.app().composite();
    save("lm-panel-2-radar.png");
    const plat::Rect radar = lm().raddisplay.desktopRectPx();
    EXPECT_EQ(two.get(radar.x + radar.w / 2, radar.y + radar.h / 2), kStrip);

    // The assigned set and both rates are stored before switch 6 is clicked, so that the click
    // finds them and can set GimbalRatesOK.
    S().AssignedGimbalSet = 2;
    S().GimbalEntryX = "0.27";
    S().GimbalEntryY = "1.69";
    lm().imgLM2bf_Click(6);
    showPanel(3);
    lm().gimbledisplay.setVisible(true);
    const plat::Surface& three = h.app().composite();
    save("lm-panel-3-rates.png");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(covered(three, lm().Grates(i)), 0) << i;
    EXPECT_EQ(S().GimbalRatesOK, -1);
}

} // namespace

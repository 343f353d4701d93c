// The guard covers as a player meets them: a closed cover lies over what it guards and takes the
// clicks aimed there; a click opens it and shows what it guards; another closes it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "art/csm_covers.h"
#include "tests/csm/radio_console_fixture.h"

namespace {

using art::CoverPicture;

// Drives the three guard covers by clicks aimed at screen positions and by direct calls to their
// handlers, then reads the mission flags, the controls' visibility and the sounds heard. A click
// goes to whatever lies in front, so aiming at a guarded switch shows whether its cover is closed.
// The flags live in MissionState and outlast the form. Their senses differ: the jettison and LES
// flags are 1 when closed, the emergency flag is 1 when open.
struct Covers : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        // Walks the enumeration by value, so SafetyOpen has to stay its last member for every
        // cover to get a picture file.
        for (int c = 0; c <= static_cast<int>(CoverPicture::SafetyOpen); ++c) {
            const auto which = static_cast<CoverPicture>(c);
            plat::saveBmpFile(
                art::drawCsmCover(which),
                driveD.file(csm_test::onDrive("D:" + std::string(art::coverPicturePath(which))),
                            ""));
        }
        for (const char* wav : {"sfx/safety1.wav", "sfx/safeopen.wav", "warnings/warnles.wav",
                                "buttons/csmclick.wav"})
            driveD.file(wav, frame_test::silentWav());
    }
    // The form refuses to unload while the flag is 0, so it is raised for the unload alone and
    // lowered again before the load.
    void reload() {
        S().UnloadAllowed = -1;
        csm().unload();
        S().UnloadAllowed = 0;
        csm().load();
    }
    void show(int16_t panel) {
        S().ConsoleView = panel;
        csm().showPanel(panel);
    }
    // A player's click, then a pause longer than a double click.
    void click(const char* control, int index = -1) {
        // A failed assertion here leaves only this helper, and the calling test carries on. The
        // index -1 stands for a control outside any array.
        ASSERT_TRUE(h.click("frmLunar", control, index)) << control;
        h.runFor(csm_test::kSecond);
    }
    int heightPx(const plat::Control& c) const { return c.heightPx(); }
};

TEST_F(Covers, TheJettisonCoverOpensDownwardsShowingTheUnusedSwitchesAndClosesAgain) {
    show(1);
    // A switch holding 7 stays hidden when the cover opens, so of the three beneath it only 3 and
    // 5 appear.
    S().CSMPanel1Switches.set(1, 7); // the S-1C is gone
    click("imgCSM1bf", 3);           // lands on the closed cover
    EXPECT_EQ(S().JettisonCoverClosed, 0);
    // Open, the cover sits 690 lower than its closed position of 3450.
    EXPECT_EQ(csm().csm1jett.Top(), 4140);
    EXPECT_FALSE(csm().imgCSM1bf(1).Visible());
    EXPECT_TRUE(csm().imgCSM1bf(3).Visible());
    EXPECT_TRUE(csm().imgCSM1bf(5).Visible());
    EXPECT_EQ(S().CSMPanel1Switches.get(3), 0) << "the cover took the click";
    EXPECT_EQ(heard(2), "d:\\sfx\\safeopen.wav");

    click("csm1jett");
    EXPECT_EQ(S().JettisonCoverClosed, 1);
    EXPECT_EQ(csm().csm1jett.Top(), 3450);
    for (int i : {1, 3, 5}) EXPECT_FALSE(csm().imgCSM1bf(i).Visible()) << i;
    EXPECT_EQ(heard(2), "d:\\sfx\\safety1.wav");
}

TEST_F(Covers, TheLaunchEscapeCoverShowsTheButtonWithItsWarningAndHidesItWithAClick) {
    show(1);
    click("ECovr2");
    EXPECT_EQ(S().LESCoverClosed, 0);
    EXPECT_TRUE(csm().lesabort.Visible());
    EXPECT_EQ(heard(4), "d:\\warnings\\warnles.wav");
    EXPECT_EQ(heard(2), "d:\\sfx\\safety1.wav");

    // Calling the handler directly closes the cover whatever lies in front of it on the screen.
    csm().ECovr2_Click();
    EXPECT_EQ(S().LESCoverClosed, 1);
    EXPECT_FALSE(csm().lesabort.Visible());
    EXPECT_EQ(heard(5), "d:\\buttons\\csmclick.wav");
}

TEST_F(Covers, TheSafetyCoverGuardsItsThreeSwitchesUntilOpened) {
    show(2);
    S().CSMMainPowerOn = -1;
    // Measured before the first click, so the closed size can be compared after opening and again
    // after closing.
    const int closedHeight = heightPx(csm().EmergencyCover);
    click("imgCSM2bf", 31); // on the closed cover: it opens
    EXPECT_EQ(S().EmergencyCoverOpen, 1);
    EXPECT_EQ(S().CSMPanel2Switches.get(31), 0);
    EXPECT_LT(heightPx(csm().EmergencyCover), closedHeight) << "only the raised lid shows";
    EXPECT_EQ(heard(2), "d:\\sfx\\safeopen.wav");
    EXPECT_EQ(heard(4), "d:\\sfx\\safety1.wav");

    // The same aim point as before now reaches the switch, because the opened cover no longer lies
    // over it.
    click("imgCSM2bf", 31); // now on the switch
    EXPECT_EQ(S().CSMPanel2Switches.get(31), 6);

    click("EmergencyCover");
    EXPECT_EQ(S().EmergencyCoverOpen, 0);
    EXPECT_EQ(heightPx(csm().EmergencyCover), closedHeight);
    click("imgCSM2bf", 25);
    EXPECT_EQ(S().CSMPanel2Switches.get(25), 0) << "closed again over its switches";
}

TEST_F(Covers, AReloadedConsoleShowsTheCoversClosedWhileTheirFlagsStay) {
    show(1);
    // Direct calls, since only panel 1 is in front and the emergency cover belongs to panel 2.
    csm().csm1jett_Click();
    csm().ECovr2_Click();
    csm().EmergencyCover_Click();
    reload();
    // The reload puts the cover at 3435, 15 above the 3450 that a closing click gives, which tells
    // the two closed positions apart.
    EXPECT_EQ(csm().csm1jett.Top(), 3435);
    EXPECT_FALSE(csm().lesabort.Visible());
    for (int i : {1, 3, 5}) EXPECT_FALSE(csm().imgCSM1bf(i).Visible());
    EXPECT_EQ(S().JettisonCoverClosed, 0);
    EXPECT_EQ(S().LESCoverClosed, 0);
    EXPECT_EQ(S().EmergencyCoverOpen, 1);
    // The first click follows the flag: it closes a cover that already looks closed.
    csm().csm1jett_Click();
    EXPECT_EQ(S().JettisonCoverClosed, 1);
    EXPECT_EQ(csm().csm1jett.Top(), 3450);
}

TEST_F(Covers, CoversWithoutTheirPicturesStillOpenAndClose) {
    // Removed after the setup wrote it, so the cover has to open with that file absent. The flag
    // and the switches must change all the same.
    std::filesystem::remove(driveD.path() / "panels/csm/CSM1JETO.BMP");
    show(1);
    csm().csm1jett_Click();
    EXPECT_EQ(S().JettisonCoverClosed, 0);
    EXPECT_TRUE(csm().imgCSM1bf(5).Visible());
}

} // namespace

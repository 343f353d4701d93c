// The console in the whole program: loaded hidden at start-up behind the rocket picture, and
// brought up by the countdown's first step.
#include <gtest/gtest.h>

#include "tests/csm/console_fixture.h"

namespace {

// Runs the program's own start-up from bare folders instead of the fixture's prepared state, and
// stops once the console becomes visible. On the way, a watcher notes whether the console was
// loaded but hidden when the backdrop picture appeared.
TEST(ConsoleStartup, TheCountdownBringsTheConsoleUpWithPanelThree) {
    frame_test::TempFolder driveC, driveD;
    driveC.file("windows/taurel.ini", "C:\\TAUREL\\\r\n");
    csm_test::writeBmp(driveD, "D:\\avi\\GENERAL\\rocket1.bmp", 200, 100, 0xFFFFFFFFu);
    plat::Harness h;
    h.backend().drives().setDrive('C', driveC.path().string());
    h.backend().drives().setDrive('D', driveD.path().string());
    Program prog(h.app(), "D:");

    bool hiddenBehindTheRocket = false;
    // Registered before the run, because that moment has passed by the time run returns. If it
    // never comes, the flag stays false and the test fails.
    h.when([&] { return prog.BackDrop.BackImage.Visible(); },
           [&] { hiddenBehindTheRocket = prog.frmLunar.isLoaded() && !prog.frmLunar.Visible(); });
    const auto outcome =
        h.run([&] { prog.run(); }, 60 * csm_test::kSecond, [&] { return prog.frmLunar.Visible(); });
    // Stopped means the console appeared, not that the 60 seconds ran out.
    ASSERT_EQ(outcome, plat::Harness::Outcome::Stopped);
    EXPECT_TRUE(hiddenBehindTheRocket);
    EXPECT_EQ(prog.S.MissionClock, -350);
    EXPECT_TRUE(prog.frmLunar.topmost());
    EXPECT_FALSE(prog.BackDrop.BackImage.Visible());
    EXPECT_TRUE(prog.frmLunar.Picture3.Visible());
    EXPECT_FALSE(prog.frmLunar.Picture1.Visible());
    EXPECT_EQ(h.app().desktop().front(), &prog.frmLunar);
}

} // namespace

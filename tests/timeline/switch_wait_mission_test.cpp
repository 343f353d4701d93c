// A switch wait in a running mission, in virtual time: a step starts it at a clock, the player
// clicks the named switch on the panel in front, and the master tick ends the wait.
#include <gtest/gtest.h>

#include "frame/startup_tables.h"
#include "tests/csm/console_fixture.h"
#include "timeline/steps.h"

namespace {

using csm_test::kSecond;

// Runs the whole program in virtual time and checks that clicking an awaited switch ends the wait,
// once before and once after the clock has stopped for it. The fixture lays out the files of two
// drives, then the test chains its events: a clock value starts the wait, the wait fixes the time
// of the click, and the click fixes when the run ends. The lambdas share the test's locals by
// reference, so all of them must run before the test body returns.
struct WaitCase {
    int clickAfterSeconds;
    bool clockStoppedMeanwhile; // the five-second reminder came first
};

struct SwitchWaitMission : ::testing::TestWithParam<WaitCase> {
    // Members are destroyed in reverse order, so the harness goes first, while the folders it uses
    // as drives still exist.
    frame_test::TempFolder driveC, driveD;
    plat::Harness h;

    SwitchWaitMission() {
        driveC.file("windows/taurel.ini", "C:\\TAUREL\\\r\n");
        driveC.file("taurel/hdaudio/csmclick.wav", frame_test::silentWav());
        csm_test::writeBmp(driveD, "D:\\avi\\GENERAL\\rocket1.bmp", 200, 100, 0xFFFFFFFFu);
        // A scratch state is filled only for its picture paths, with the same D: drive the program
        // is given later, so the files can be written before a program exists.
        MissionState tables;
        tables.AssetDrive = "D:";
        fillStartupTables(tables);
        for (int i = 0; i <= 32; ++i) {
            csm_test::writeBmp(driveD, tables.CSMPanel3OffPictures.get(i), 32, 32,
                               csm_test::kOffColour);
            csm_test::writeBmp(driveD, tables.CSMPanel3OnPictures.get(i), 32, 32,
                               csm_test::kOnColour);
        }
        h.backend().drives().setDrive('C', driveC.path().string());
        h.backend().drives().setDrive('D', driveD.path().string());
    }
};

TEST_P(SwitchWaitMission, TheNamedSwitchClickedEndsTheWaitAndTheClockRuns) {
    const WaitCase& c = GetParam();
    Program prog(h.app(), "D:");
    MissionState& S = prog.S;
    constexpr int16_t kStartClock = -340;
    constexpr int16_t kSwitch = 17; // FUEL CELL-1, off at the start

    // 0 means that the wait has not begun; the run's stop test looks at this first.
    int64_t clickAt = 0;
    int16_t clockAtClick = 0;
    bool stopped = false;
    h.when([&] { return S.MissionClock == kStartClock; },
           [&] {
               S.CSMMainPowerOn = -1; // as CSM SYSTEM turned on would
               timeline::Step(prog).waitForSwitch(CSM3(kSwitch));
               clickAt = h.now() + c.clickAfterSeconds * kSecond;
               h.at(clickAt, [&] {
                   clockAtClick = S.MissionClock;
                   // A failed assertion here leaves only this lambda, so the run and the checks
                   // after it still go on.
                   ASSERT_TRUE(prog.frmLunar.Picture3.Visible());
                   ASSERT_TRUE(h.click("frmLunar", "imgCSM3bf", kSwitch));
               });
           });
    const auto outcome =
        h.run([&] { prog.run(); }, 120 * kSecond,
              [&] {
                  // The stop is over again by the end of the run, so it is noted while the wait
                  // still stands.
                  if (clickAt != 0 && S.AwaitingCrewAction == 1 && S.ClockRunning == 0)
                      stopped = true;
                  return clickAt != 0 && h.now() >= clickAt + 3 * kSecond;
              });

    ASSERT_EQ(outcome, plat::Harness::Outcome::Stopped);
    EXPECT_EQ(S.RunState, 1);
    EXPECT_EQ(S.CSMPanel3Switches.get(kSwitch), 6);
    const plat::Picture pic = prog.frmLunar.imgCSM3bf(kSwitch).Picture();
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->get(pic->width() / 2, pic->height() / 2), csm_test::kOnColour);
    EXPECT_EQ(S.ChannelPlays[2].FileName, "c:\\taurel\\hdaudio\\csmclick.wav");
    EXPECT_EQ(S.AwaitingCrewAction, 0);
    EXPECT_EQ(S.AwaitSeconds, 0);
    EXPECT_EQ(S.ClockRunning, 1);
    EXPECT_GE(S.MissionClock, clockAtClick + 2) << "the clock runs on after the wait";
    EXPECT_EQ(stopped, c.clockStoppedMeanwhile);
    // The clock stands still from the fifth second of waiting. A click after 8 seconds loses 8 - 5
    // = 3 and finds the clock near -335; a click after 3 loses none and finds it near -337.
    const int16_t stoodStill = c.clockStoppedMeanwhile ? c.clickAfterSeconds - 5 : 0;
    EXPECT_NEAR(clockAtClick, kStartClock + c.clickAfterSeconds - stoodStill, 1);
}

INSTANTIATE_TEST_SUITE_P(ClickedAfter, SwitchWaitMission,
                         ::testing::Values(WaitCase{3, false}, WaitCase{8, true}));

} // namespace

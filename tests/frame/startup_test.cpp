// The start-up on the headless platform: the roots, the backdrop with its stand-by text, the
// mixer, the start values, and the mixer failure that ends the program before any console.
#include <csignal>
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "frame/program.h"
#include "platform/headless/harness.h"
#include "platform/system/end_signals.h"

namespace {

constexpr int64_t kSecond = 1'000'000;

struct StartupFixture : ::testing::Test {
    frame_test::TempFolder driveC;
    plat::Harness h;

    void SetUp() override {
        driveC.file("windows/taurel.ini", "C:\\TAUREL\\,\"other\"\r\nsecond line\r\n");
        h.backend().drives().setDrive('C', driveC.path().string());
    }
};

TEST_F(StartupFixture, RaisesTheBackdropAndStandsAtTMinusSixMinutes) {
    Program prog(h.app(), "  D:\\ignored words ");
    // Stops at the run loop's first yield, the start-up complete.
    const auto outcome =
        h.run([&] { prog.run(); }, 3 * kSecond, [&] { return prog.frmLunar.isLoaded(); });
    EXPECT_EQ(outcome, plat::Harness::Outcome::Stopped);
    EXPECT_FALSE(prog.frmLunar.Visible());
    EXPECT_TRUE(prog.frmLunar.Picture3.Visible());
    EXPECT_FALSE(prog.frmLunar.Picture1.Visible());

    EXPECT_EQ(prog.S.AssetDrive, "D:");
    EXPECT_EQ(prog.S.HdAudioPath, "C:\\TAUREL\\hdaudio");
    EXPECT_EQ(prog.S.UseHdAudio, -1);
    EXPECT_EQ(prog.S.MissionClock, -360);
    EXPECT_EQ(prog.S.MissionPhase, 0);
    EXPECT_EQ(prog.S.ConsoleView, 3);
    EXPECT_FALSE(prog.S.ChecklistLines.get(0).empty()) << "the start-up tables are filled";

    BackDropForm& back = prog.BackDrop;
    ASSERT_TRUE(back.isLoaded());
    EXPECT_TRUE(back.Visible());
    EXPECT_TRUE(prog.frmLunar.topmost()) << "the console stands above the backdrop";
    EXPECT_EQ(back.BackText.Caption(), "Please Standby");
    EXPECT_TRUE(back.BackText.Visible());
    // Half the width and 35% of the height of the 640 by 480 backdrop, centred.
    EXPECT_EQ(back.BackText.Width(), 320);
    EXPECT_EQ(back.BackText.Height(), 168);
    EXPECT_EQ(back.BackText.Left(), 160);
    EXPECT_EQ(back.BackText.Top(), 156);
    EXPECT_FALSE(back.OK.Visible());
    EXPECT_TRUE(back.OK.Enabled());
    EXPECT_EQ(back.OK.Top(), (480 - back.OK.Height()) / 2 + 160);

    EXPECT_TRUE(h.backend().mixer().isOpen());
    EXPECT_FALSE(prog.frmTime.CLPChecker.Enabled());
}

TEST_F(StartupFixture, DrawsTheGimbalRateDigitsWhileFillingTheTables) {
    Program prog(h.app(), "D:");
    h.run([&] { prog.run(); }, 3 * kSecond, [&] { return prog.frmLunar.isLoaded(); });
    int nonZero = 0;
    for (const auto* t :
         {&prog.S.YawRateDigits0, &prog.S.PitchRateDigits2, &prog.S.RollRateDigits3})
        for (int16_t d : *t) nonZero += d != 0;
    EXPECT_GT(nonZero, 0);
}

TEST_F(StartupFixture, AMixerThatWillNotOpenEndsTheProgramWithItsMessage) {
    h.backend().mixer().setOpenFails(true);
    Program prog(h.app(), "D:");
    int status = 0;
    const auto outcome = h.run([&] { status = prog.run(); }, 3 * kSecond);
    EXPECT_EQ(outcome, plat::Harness::Outcome::Returned);
    EXPECT_NE(status, 0) << "an end in failure";

    const auto& boxes = h.backend().messageBoxes().shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to Initialize WaveMix.\rPlease Restart Windows");
    // Nothing after the mixer step ran: no tables, the clock never set.
    EXPECT_TRUE(prog.S.ChecklistLines.get(0).empty());
    EXPECT_LT(h.now(), 3 * kSecond);
}

TEST_F(StartupFixture, ClosingTheWindowDuringTheMissionIsRefused) {
    Program prog(h.app(), "D:");
    h.at(5 * kSecond, [&] { h.closeWindow(); });
    const auto outcome = h.run([&] { prog.run(); }, 10 * kSecond);
    EXPECT_EQ(outcome, plat::Harness::Outcome::LimitReached);
    EXPECT_TRUE(prog.BackDrop.isLoaded());
    EXPECT_EQ(prog.S.RunState, 1);
}

// A terminal's Ctrl+C or a kill ends the program where it stands: no verdict, the mixer closed,
// a clean exit status.
TEST_F(StartupFixture, AnEndSignalEndsARunningMissionAtOnce) {
    for (int signal : {SIGTERM, SIGINT}) {
        plat::Harness run;
        run.backend().drives().setDrive('C', driveC.path().string());
        plat::EndSignals signals;
        Program prog(run.app(), "D:");
        int64_t sentAt = 0;
        run.at(8 * kSecond, [&] {
            sentAt = run.now();
            std::raise(signal);
        });
        int status = -1;
        const auto outcome = run.run([&] { status = prog.run(); }, 30 * kSecond);
        EXPECT_EQ(outcome, plat::Harness::Outcome::Returned) << signal;
        EXPECT_EQ(status, 0) << signal;
        EXPECT_LT(run.now() - sentAt, kSecond / 10) << signal;
        EXPECT_FALSE(run.backend().mixer().isOpen()) << signal;
        EXPECT_EQ(prog.BackDrop.VerdictAcknowledged, 0) << "no verdict wait";
    }
    EXPECT_FALSE(plat::EndSignals::takeRequest()) << "each signal is taken once";
}

// The verdict is not there yet: a double click on the backdrop at start-up acknowledges nothing,
// and the mission still waits on its verdict at the end.
TEST_F(StartupFixture, ADoubleClickOnTheBackdropBeforeTheVerdictAcknowledgesNothing) {
    Program prog(h.app(), "D:");
    bool clicked = false;
    h.when([&] { return prog.BackDrop.Visible(); },
           [&] {
               // The backdrop's own surface, clear of its text and button.
               plat::InputEvent e;
               e.x = e.y = 20;
               for (int clicks = 1; clicks <= 2; ++clicks) {
                   e.clicks = clicks;
                   e.kind = plat::InputEvent::Kind::MouseDown;
                   h.app().desktop().dispatch(e);
                   e.kind = plat::InputEvent::Kind::MouseUp;
                   h.app().desktop().dispatch(e);
               }
               clicked = h.app().desktop().hitTest(20, 20).form == &prog.BackDrop;
           });
    const auto outcome =
        h.run([&] { prog.run(); }, 3 * kSecond, [&] { return prog.frmLunar.isLoaded(); });
    EXPECT_EQ(outcome, plat::Harness::Outcome::Stopped);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(prog.BackDrop.VerdictAcknowledged, 0);
}

} // namespace

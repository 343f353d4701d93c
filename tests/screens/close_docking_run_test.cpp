// The docking screens' frame: what the set-up leaves, the time limit, and every way a screen
// ends with what it reports.
#include <gtest/gtest.h>

#include "tests/screens/close_docking_fixture.h"

namespace {

using screens_test::CloseDockingFixture;
using screens_test::kSecond;

// What differs between the two screens, so that the tests below can run on both through their
// common base class.
struct Screen {
    bool lm; // Dock2LM, else Dock2CSM
    float offsetX, offsetY;
    // The distance at the start: on Dock2LM (500 - 197) * 0.15 = 45.45.
    const char* dist;
    int64_t stillRunningAt, endsBy; // micros after the load
};

// The last two columns bracket the time limit. Dock2LM must end within 0.1 s of 130 s, while
// Dock2CSM is still flying at 130.1 s and has five more seconds to return.
const Screen kScreens[] = {
    {true, 87, 43.5f, "45.45", 129'900'000, 130'100'000},
    {false, 36, 69, "30.19", 130'100'000, 135'100'000},
};

struct DockingRun : CloseDockingFixture, ::testing::WithParamInterface<Screen> {
    CloseDockingForm& form() {
        return GetParam().lm ? static_cast<CloseDockingForm&>(prog->Dock2LM) : prog->Dock2CSM;
    }
};

TEST_P(DockingRun, TheFirstPassShowsTheStartValuesAndTheFullPropellant) {
    CloseDockingForm& f = form();
    // Stops as soon as the distance has a text, so the checks see the values of the first pass.
    fly(f, 5 * kSecond, [&] { return f.Readings(3).Caption() != ""; });
    EXPECT_EQ(f.Gauge1.Value(), 1000);
    EXPECT_EQ(f.SpriteOffsetX, GetParam().offsetX);
    EXPECT_EQ(f.SpriteOffsetY, GetParam().offsetY);
    EXPECT_EQ(f.CraftX, 500);
    EXPECT_EQ(f.CraftY, 20);
    EXPECT_EQ(f.CraftDepth, 0);
    EXPECT_TRUE(f.topmost());
    const std::vector<std::string> log = f.log();
    // The jump from 0 to 1000 units logs one entry between two rows of dashes.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "RCS AT 100%");
    EXPECT_EQ(log[0], CloseDockingForm::kDashes);
    EXPECT_EQ(f.Readings(0).Caption(), "0.00");
    // At 15 per unit of step, 300.00 and 7500.00 stand for steps of 20 and 500, the whole start
    // position, as if the craft had come from 0.
    EXPECT_EQ(f.Readings(1).Caption(), "300.00");
    EXPECT_EQ(f.Readings(2).Caption(), "7500.00");
    EXPECT_EQ(f.Readings(3).Caption(), GetParam().dist);
    EXPECT_EQ(f.Caption(), "Taurel 9 Landing");
}

TEST_P(DockingRun, LeftAloneTheScreenFailsAtItsTimeLimit) {
    CloseDockingForm& f = form();
    int64_t loadedAt = -1;
    once(f, [&] { loadedAt = h.now(); });
    bool runningLate = false;
    // loadedAt stays -1 until the set-up is done, which keeps this from firing early. The time
    // counts from there, not from the start of the harness clock.
    h.when([&] { return loadedAt >= 0 && h.now() >= loadedAt + GetParam().stillRunningAt; },
           [&] { runningLate = f.Running == plat::kTrue; });
    EXPECT_EQ(fly(f, 200 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_TRUE(runningLate);
    EXPECT_LE(h.now(), loadedAt + GetParam().endsBy);
    EXPECT_EQ(prog->S.CrewLost, -1);
}

TEST_P(DockingRun, TheExitButtonAtOnceFailsWithoutWaiting) {
    CloseDockingForm& f = form();
    int64_t pressedAt = 0;
    once(f, [&] {
        pressedAt = h.now();
        h.click(f.name(), "CMD_Exit");
    });
    EXPECT_EQ(fly(f, 10 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_EQ(prog->S.CrewLost, -1);
    // The 10 s limit would let a slow exit through, so the delay after the press is measured
    // separately.
    EXPECT_LT(h.now() - pressedAt, kSecond / 10);
}

TEST_P(DockingRun, HiddenByCtrlAltBeforeDockingItEndsAtTheLimitAsAFailure) {
    CloseDockingForm& f = form();
    // The second argument is a bit mask with 1 for Shift, 2 for Ctrl and 4 for Alt, so 6 is Ctrl
    // with Alt.
    once(f, [&] { f.Form_MouseDown(1, 6, 10, 10); });
    bool hidden = false;
    // Hiding must not end the loop: at 60 s the screen is out of sight but still running towards
    // its limit.
    h.at(60 * kSecond, [&] { hidden = !f.Visible() && f.Running == plat::kTrue; });
    EXPECT_EQ(fly(f, 200 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(prog->S.CrewLost, -1);
}

TEST_P(DockingRun, ShiftWithCtrlAltDoesNotHideIt) {
    CloseDockingForm& f = form();
    // 7 adds Shift to Ctrl and Alt, so the mask has to match as a whole, not merely contain 6.
    once(f, [&] { f.Form_MouseDown(1, 7, 10, 10); });
    fly(f, 3 * kSecond);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Running, -1);
}

TEST_P(DockingRun, AnUnloadTheProgramDidNotAllowIsRefusedButEndsTheScreen) {
    CloseDockingForm& f = form();
    bool refused = false;
    once(f, [&] { refused = !f.unload(); });
    EXPECT_EQ(fly(f, 10 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(f.isLoaded());
    // Ending through a refused unload is not reported as a failure, unlike the exit button before
    // docking.
    EXPECT_EQ(prog->S.CrewLost, 0);
}

TEST_P(DockingRun, ClosingTheProgramWindowLeavesTheScreenFlying) {
    CloseDockingForm& f = form();
    once(f, [&] { h.closeWindow(); });
    // LimitReached means that the screen's loop had not returned when the 3 s were up.
    EXPECT_EQ(fly(f, 3 * kSecond), plat::Harness::Outcome::LimitReached);
    EXPECT_EQ(f.Running, -1);
    EXPECT_EQ(f.ExitRequested, 0);
    EXPECT_EQ(prog->S.CrewLost, 0);
}

TEST_P(DockingRun, TheLogPutsTheNewestLineOnTop) {
    CloseDockingForm& f = form();
    f.Blurb("one");
    f.Blurb("two");
    EXPECT_EQ(f.log(), (std::vector<std::string>{"two", "one"}));
}

TEST_P(DockingRun, AClickOnTheLogMovesTheFocusToTheExit) {
    CloseDockingForm& f = form();
    once(f, [&] {
        for (int i = 0; i < 12; ++i) f.Blurb("line");
        h.click(f.name(), "List1");
    });
    fly(f, kSecond, [&] { return f.CMD_Exit.hasFocus(); });
    // fly() also returns when its second runs out, so the focus is checked again here.
    EXPECT_TRUE(f.CMD_Exit.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(BothScreens, DockingRun, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return p.param.lm ? "Dock2LM" : "Dock2CSM"; });

// A Dock2CSM docked in line and slowly, a pass before the docking line.
struct Dock2CsmEnding : CloseDockingFixture {
    Dock2CSMForm& f() { return prog->Dock2CSM; }
    void comeInDocked() {
        // Waits for the set-up, which would otherwise overwrite these values with the start
        // position.
        once(f(), [&] {
            f().CraftX = 297.5f;
            f().PrevX = 297.55f;
            f().CraftY = 94.5f;
            f().PrevY = 94.5f;
            f().CraftDepth = f().PrevDepth = 0.5f;
            f().VelX = -0.05f;
            // With the flags set and the entry code at 3, the crossing counts as already accepted.
            // The remaining 0.5 to the docking line takes about ten passes.
            f().InDepthBand = f().InHeightBand = f().InRangeBand = -1;
            f().RangeEntry = 3;
        });
    }
};

TEST_F(Dock2CsmEnding, DockedItWaitsPastTheLimitForTheExitAndSucceeds) {
    comeInDocked();
    // Well past the latest time limit of 135.1 s, so a limit that still applied after docking
    // would end the screen first.
    h.at(200 * kSecond, [&] { h.click("Dock2CSM", "CMD_Exit"); });
    EXPECT_EQ(fly(f(), 300 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_GE(h.now(), 200 * kSecond);
    EXPECT_EQ(f().Docked, -1);
    EXPECT_EQ(prog->S.CrewLost, 0);
}

TEST_F(Dock2CsmEnding, CtrlAltInTheWaitAfterDockingEndsAtOnceAsASuccess) {
    comeInDocked();
    // Docking sets Running to 0 and the wait for the exit sets it back to -1, so the two flags
    // together mark that wait.
    h.when([&] { return f().Docked == -1 && f().Running == -1; },
           [&] { f().Form_MouseDown(1, 6, 5, 5); });
    EXPECT_EQ(fly(f(), 30 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_LT(h.now(), 10 * kSecond);
    EXPECT_EQ(prog->S.CrewLost, 0);
}

TEST_F(Dock2CsmEnding, AnExitClickedWhileTheDockingIsLoggedKeepsTheDocking) {
    comeInDocked();
    // The log grows from the top. When DOCKING is the front line, SUCCESSFUL, GOOD JOB and two
    // rows of dashes are still to come, so the exit falls in the middle of the logging.
    h.when(
        [&] {
            const auto log = f().log();
            return !log.empty() && log.front() == "DOCKING";
        },
        [&] { f().CMD_Exit_Click(); });
    EXPECT_EQ(fly(f(), 30 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_EQ(f().Docked, -1);
    EXPECT_EQ(prog->S.CrewLost, 0);
    // The log and both sounds still came out whole, in their order.
    const auto log = f().log();
    // Stops the test here if the log is short, as begin() + 6 would then run past its end.
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(
        std::vector<std::string>(log.begin(), log.begin() + 6),
        (std::vector<std::string>{CloseDockingForm::kDashes, "GOOD JOB", CloseDockingForm::kDashes,
                                  "SUCCESSFUL", "DOCKING", CloseDockingForm::kDashes}));
    EXPECT_EQ(plays("lmdock1.wav", 4), 1);
    EXPECT_EQ(plays("probe.wav", 3), 1);
}

} // namespace

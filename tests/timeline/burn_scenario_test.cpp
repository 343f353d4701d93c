// A burn set by the crew through the crew-script commands a player has (panel change, lever,
// selector arrows), on the whole program running in virtual time: mission control assigns the
// duration and the thrust, the crew sets them, and the checks pass. A crew that leaves the
// selector alone fails its check.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frame/program.h"
#include "platform/headless/crew_script.h"
#include "platform/headless/harness.h"
#include "tests/frame/fixture_files.h"
#include "timeline/steps.h"

namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int16_t kAssignAt = -340, kCheckAt = -300;

struct BurnScenario : ::testing::Test {
    frame_test::TempFolder driveC, driveD;
    plat::Harness h{5};
    Program prog{h.app(), "D:"};

    void SetUp() override {
        driveC.file("windows/taurel.ini", "C:\\TAUREL\\,\"other\"\r\n");
        h.backend().drives().setDrive('C', driveC.path().string());
        h.backend().drives().setDrive('D', driveD.path().string());
    }

    // The crew's commands for the burn mission control has just assigned: the countdown's go
    // answered, panel 1 in front, the lever on the thrust, the selector stepped down from 0:00
    // to the duration.
    std::string crewFor(bool setDuration) const {
        const MissionState& S = prog.S;
        std::ostringstream crew;
        crew << "clock -339 click frmLunar imgCSM3Aos\n";
        crew << "clock -338 type frmLunar FeedBack go\n";
        crew << "clock -337 key 13\n";
        crew << "clock -335 click frmLunar imgCSM3bf 12\n";
        crew << "clock -333 scroll frmLunar Thrust " << S.AssignedThrustPercent << "\n";
        if (setDuration) {
            // 45, 40, 35, 30 s are positions 6 to 9.
            const int presses = 6 + (45 - S.AssignedDuration) / 5;
            for (int n = 0; n < presses; ++n)
                crew << "clock " << (-330 + n) << " spin frmLunar ThrustDuration down\n";
        }
        return crew.str();
    }

    // Runs the countdown to the check, with mission control's assignments and check at their
    // clocks; returns whether the mission still runs after the check.
    bool fly(bool setDuration) {
        h.when([&] { return prog.S.MissionClock >= kAssignAt; },
               [&] {
                   prog.timeline.ThrustDuration(1);
                   prog.timeline.ThrustPercent();
                   std::istringstream text(crewFor(setDuration));
                   const plat::CrewScript crew = plat::parseCrewScript(text);
                   EXPECT_TRUE(crew.errors.empty());
                   plat::scheduleCrewScript(
                       h, crew, [&]() -> std::optional<int> { return prog.S.MissionClock; });
               });
        bool checked = false;
        h.when([&] { return prog.S.MissionClock >= kCheckAt; },
               [&] {
                   timeline::Step step(prog);
                   step.checkDurationSet();
                   step.checkThrustSet();
                   checked = true;
               });
        h.run([&] { prog.run(); }, 120 * kSecond, [&] { return checked; });
        EXPECT_TRUE(checked);
        return prog.S.RunState == 1;
    }
};

TEST_F(BurnScenario, TheCrewSetsTheAssignedBurnAndPassesItsCheck) {
    EXPECT_TRUE(fly(true));
    EXPECT_EQ(prog.S.DurationSetOK, -1);
    EXPECT_EQ(prog.S.ThrustSetOK, -1);
    EXPECT_EQ(prog.S.DurationDisplayValue, prog.S.AssignedDuration);
    EXPECT_EQ(prog.S.CSMThrottle, prog.S.AssignedThrustPercent);
    EXPECT_EQ(prog.S.ThrustLevel, prog.S.AssignedThrustLevel);
}

TEST_F(BurnScenario, ADurationLeftUnsetFailsTheCheck) {
    EXPECT_FALSE(fly(false));
    EXPECT_EQ(prog.S.EndReason, 4);
    EXPECT_EQ(prog.S.CrewLost, -1);
}

} // namespace

// A held clock in a running mission, in virtual time: the prompts come five seconds apart, and a
// configuration completed between two prompts releases the clock at the next one, while one
// left incomplete ends the mission at the sixth prompt.
#include <gtest/gtest.h>

#include <vector>

#include "frame/program.h"
#include "platform/headless/harness.h"
#include "tests/frame/fixture_files.h"
#include "timeline/switch_banks.h"

namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int16_t kHeldAt = -340;
// The LM ascent configuration (hold 2).
constexpr SwitchRef kAscent[] = {LM2(10), LM2(1),  LM1(6),  LM2(6), LM3(14), LM3(9),
                                 LM3(18), LM3(29), LM3(33), LM1(3), LM1(5),  LM3(30)};

struct HoldPacing : ::testing::Test {
    frame_test::TempFolder driveC, driveD;
    plat::Harness h;
    Program prog{h.app(), "D:"};
    int64_t heldFrom = 0;

    void SetUp() override {
        driveC.file("windows/taurel.ini", "C:\\TAUREL\\\r\n");
        driveD.file("misscon/mc125.wav", frame_test::silentWav());
        h.backend().drives().setDrive('C', driveC.path().string());
        h.backend().drives().setDrive('D', driveD.path().string());
        h.when([&] { return prog.frmTime.lastDispatchedClock() == kHeldAt; },
               [&] {
                   prog.S.ClockOnHold = -1;
                   prog.S.HoldReason = 2;
                   heldFrom = h.now();
               });
    }

    // Whole seconds from the hold to each prompt.
    std::vector<int64_t> promptSeconds() {
        std::vector<int64_t> out;
        for (const plat::MixerCall& c : h.backend().mixer().calls())
            if (c.op == plat::MixerCall::Op::Play && c.path.ends_with("mc125.wav"))
                out.push_back((c.micros - heldFrom + kSecond / 2) / kSecond);
        return out;
    }
};

TEST_F(HoldPacing, AnIncompleteConfigurationEndsTheMissionTwentyFiveSecondsIn) {
    int64_t endedAt = 0;
    h.when([&] { return heldFrom != 0 && prog.S.RunState == 0; }, [&] { endedAt = h.now(); });
    h.run([&] { prog.run(); }, 120 * kSecond, [&] { return endedAt != 0; });
    ASSERT_NE(endedAt, 0);
    EXPECT_EQ(promptSeconds(), (std::vector<int64_t>{0, 5, 10, 15, 20}));
    EXPECT_EQ((endedAt - heldFrom + kSecond / 2) / kSecond, 25);
    EXPECT_EQ(prog.S.EndReason, 8);
    EXPECT_EQ(prog.S.CrewLost, -1);
    EXPECT_EQ(prog.S.MissionClock, kHeldAt) << "the clock stood still";
}

TEST_F(HoldPacing, ACompletedConfigurationReleasesTheClockAtTheNextPrompt) {
    h.when([&] { return heldFrom != 0 && h.now() >= heldFrom + 7 * kSecond; },
           [&] {
               for (SwitchRef sw : kAscent) switchBank(prog, sw.panel)->cells.set(sw.index, 6);
           });
    h.run([&] { prog.run(); }, 120 * kSecond,
          [&] { return heldFrom != 0 && h.now() >= heldFrom + 30 * kSecond; });
    EXPECT_EQ(promptSeconds(), (std::vector<int64_t>{0, 5}));
    EXPECT_EQ(prog.S.RunState, 1);
    EXPECT_EQ(prog.S.ClockOnHold, 0);
    EXPECT_EQ(prog.timeline.AscentConfigOK, -1);
    EXPECT_EQ(prog.S.MissionClock, kHeldAt + 20) << "released at ten seconds, running since";
}

} // namespace

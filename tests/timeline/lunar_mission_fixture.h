#pragma once
// The whole program in virtual time, taken to lunar orbit as soon as its console is up: the
// clock jumps to the given value with the crew in the CSM, its power and radio on and both
// stations tuned. The run loop, the master tick and the crew-action gate then run the lunar
// scripts as they would after the translunar flight; the crew acts through the harness.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/program.h"
#include "platform/headless/harness.h"
#include "tests/frame/fixture_files.h"
#include "timeline/steps.h"

namespace timeline_test {

constexpr int64_t kMissionSecond = 1'000'000;

struct LunarMission : ::testing::Test {
    frame_test::TempFolder driveC, driveD;
    plat::Harness h{5};
    Program prog{h.app(), "D:"};
    MissionState& S = prog.S;
    // Each mission-control call heard on channel 1, with the clock it was made at.
    std::vector<std::pair<int16_t, std::string>> calls;

    void SetUp() override {
        driveC.file("windows/taurel.ini", "C:\\TAUREL\\\r\n");
        h.backend().drives().setDrive('C', driveC.path().string());
        h.backend().drives().setDrive('D', driveD.path().string());
    }

    void startInLunarOrbit(int16_t clock) {
        h.when([this] { return S.MissionClock == -349; },
               [this, clock] {
                   S.MissionClock = clock;
                   S.StageTick = 5;
                   S.OnPad = 0;
                   S.MissionPhase = 2;
                   S.CSMMainPowerOn = -1;
                   S.RadioPowerOn = -1;
                   S.OmniBandOn = -1;
                   S.PrimeStation = S.PrimeStationRequired = 4;
                   S.SecondStation = S.SecondStationRequired = 2;
                   S.DurationSetOK = -1;
                   S.ThrustSetOK = -1;
               });
    }

    // The crew in the LM on panel 3, the LM powered from its three batteries with its radio on,
    // both stations tuned.
    void intoPoweredLM() {
        timeline::Step(prog).transfer(1, 2);
        S.PrimeStation = S.PrimeStationRequired = 4;
        S.SecondStation = S.SecondStationRequired = 2;
        S.LMMainPowerOn = -1;
        S.LMPanelsPowered = {0, -1, -1, -1};
        for (int b = 0; b <= 2; ++b) S.LMBatteryCharges[b] = 35000;
        for (int i : {13, 15, 17, 19, 23, 25, 28}) S.LMPanel3Switches.set(i, 6);
        S.OmniBandOn = -1;
    }

    // Lunar orbit at `clock` with the crew already in the LM, undocked, the powered descent
    // under way.
    void startDescending(int16_t clock) {
        startInLunarOrbit(clock);
        h.when([this] { return S.MissionClock >= 960; },
               [this] {
                   S.MissionPhase = 3;
                   S.CSMLMDocked = 0;
                   prog.timeline.DescentConfigOK = -1;
                   prog.timeline.LMDescentCountOn = -1;
                   S.LandingPending = -1;
                   intoPoweredLM();
               });
    }

    // Does `action` once the clock has reached `clock`.
    void atClock(int16_t clock, std::function<void()> action) {
        h.when([this, clock] { return S.MissionClock >= clock; }, std::move(action));
    }

    // Flies until the verdict is up, `until` holds or `seconds` of virtual time have passed.
    plat::Harness::Outcome fly(
        int seconds, std::function<bool()> until = [] { return false; }) {
        std::string last;
        return h.run([this] { prog.run(); }, seconds * kMissionSecond,
                     [this, last, until]() mutable {
                         const std::string& now = S.ChannelPlays[1].FileName;
                         if (now != last && !now.empty()) calls.emplace_back(S.MissionClock, now);
                         last = now;
                         return prog.BackDrop.OK.Visible() || until();
                     });
    }

    // Whether the trace holds a line that is exactly `what`.
    bool traced(const std::string& what) {
        for (const plat::TraceEntry& e : h.backend().trace().entries())
            if (e.what == what) return true;
        return false;
    }

    // The clock at which a call to a file ending in `file` was first heard; -1 for never.
    int16_t heardAt(const std::string& file) const {
        for (const auto& [clock, path] : calls)
            if (path.size() >= file.size() &&
                path.compare(path.size() - file.size(), file.size(), file) == 0)
                return clock;
        return -1;
    }
};

} // namespace timeline_test

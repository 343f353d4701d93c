#pragma once
// The program in lunar orbit, for the steps of the lunar scripts: the CSM console up, both
// stations tuned with both bands on, the clip player on the drive. `inLM()` and `onFlightScreen()`
// move the crew; `run(clock)` runs that clock's step as the run loop's dispatch would.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/legacy/text.h"
#include "tests/csm/console_fixture.h"
#include "timeline/steps.h"

namespace timeline_test {

struct LunarFixture : csm_test::ConsoleFixture {
    MissionState& S() { return prog->S; }
    timeline::Step step() { return timeline::Step(*prog); }

    void SetUp() override {
        ConsoleFixture::SetUp();
        driveD.file("avi/clipshow.exe", "player");
        h.backend().processes().addProgram((driveD.path() / "avi/clipshow.exe").string(),
                                           csm_test::kSecond);
        MissionState& s = prog->S;
        s.RunState = 1;
        s.OnPad = 0;
        s.MissionPhase = 3;
        s.DurationSetOK = -1;
        s.ThrustSetOK = -1;
        step().transfer(0, 1);
        // Tuned after the console is up: each console keeps the tuning across a change.
        s.PrimeStation = s.PrimeStationRequired = 4;
        s.SecondStation = s.SecondStationRequired = 2;
        s.OmniBandOn = -1;
        s.BravoBandOn = -1;
    }

    void inLM() { step().transfer(1, 2); }
    // Back from the LM through the crew's way across, the tuning kept by each console.
    void backInCSM() {
        if (!prog->front.lm()) inLM();
        step().transfer(2, 1);
    }
    // The flight screen in the mode of `phase` (6 the landing approach, 8 the docking).
    void onFlightScreen(int16_t phase) {
        S().MissionPhase = phase;
        step().transfer(S().ConsoleView <= 3 ? 1 : 2, 3);
    }
    void linkDown() { S().PrimeStation = 999; }

    // The step of `clock`, dispatched with the voice channels cleared first.
    void run(int16_t clock) {
        for (ChannelPlay& p : S().ChannelPlays) p.FileName.clear();
        S().MissionClock = clock;
        if (clock >= 1500)
            prog->timeline.main5();
        else
            prog->timeline.main4();
    }

    // What the step left on `channel`, as "<file>" of the hard-disk folder or the drive's path.
    std::string voice(int channel = 1) {
        const std::string& path = S().ChannelPlays[static_cast<size_t>(channel)].FileName;
        const std::string hd = plat::LCase(S().HdAudioPath);
        return path.rfind(hd, 0) == 0 ? path.substr(hd.size()) : path;
    }

    // The clips the player was started for, in order.
    std::vector<std::string> clips() {
        std::vector<std::string> names;
        for (const auto& start : h.backend().processes().starts())
            names.push_back(plat::LCase(start.args.back()));
        return names;
    }
    void clipOnDrive(const std::string& name) { driveD.file("avi/" + name, "clip"); }

    // Sets the generator so that its next draw is `r` (to within 2^-24).
    void nextDrawIs(float r) {
        plat::Random& random = h.app().platform().random;
        constexpr uint32_t kMultiplier = 1140671485u, kIncrement = 12820163u;
        uint32_t inverse = kMultiplier;
        for (int i = 0; i < 5; ++i) inverse *= 2 - kMultiplier * inverse;
        const auto next = static_cast<uint32_t>(r * 16777216.0f);
        random.seed((next - kIncrement) * inverse);
        plat::Random probe = random;
        ASSERT_NEAR(probe.Rnd(), r, 1e-6) << "the generator is not the one this helper knows";
    }
};

} // namespace timeline_test

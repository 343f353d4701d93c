#pragma once
// A program over the headless platform with the close-in docking screens ready to show, their
// sounds on the hard-disk folder, and helpers to fly a screen inside the harness.
#include <functional>
#include <string>

#include "tests/csm/console_fixture.h"

namespace screens_test {

using csm_test::kSecond;

struct CloseDockingFixture : csm_test::ConsoleFixture {
    void SetUp() override {
        ConsoleFixture::SetUp();
        for (const char* wav : {"rcssmall.wav", "probe.wav", "lmdock1.wav", "explode5.wav"})
            driveC.file(std::string("hdaudio/") + wav, frame_test::silentWav());
    }

    // Shows the screen (its loop runs inside) until it returns, `stop` holds or `limit` passes.
    plat::Harness::Outcome fly(CloseDockingForm& f, int64_t limit,
                               std::function<bool()> stop = {}) {
        return h.run([&f] { f.Show(); }, limit, std::move(stop));
    }

    // Runs `action` once, at the first pass after the screen has set itself up.
    void once(CloseDockingForm& f, std::function<void()> action) {
        h.when([&f] { return f.isLoaded() && f.CraftX == 500 && f.RCSUnits == 1000; },
               std::move(action));
    }

    // The plays of `file` heard so far on `channel`.
    int plays(const std::string& file, int channel) {
        int n = 0;
        for (const plat::MixerCall& c : h.backend().mixer().heard())
            if (c.channel == channel && c.path.find(file) != std::string::npos) ++n;
        return n;
    }
};

} // namespace screens_test

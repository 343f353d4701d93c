#pragma once
// The console fixture with the CSM console loaded and in front, for the timeline's steps and
// gate, and a counter of the plays the recording mixer heard.
#include <string>

#include "platform/legacy/text.h"
#include "tests/csm/console_fixture.h"
#include "timeline/steps.h"

namespace timeline_test {

struct TimelineFixture : csm_test::ConsoleFixture {
    MissionState& S() { return prog->S; }

    void SetUp() override {
        ConsoleFixture::SetUp();
        prog->S.MissionPhase = 1;
        prog->S.OnPad = 0;
        prog->frmLunar.load();
        for (const char* wav : {"csmclick.wav", "mc03.wav", "aborted.wav"})
            driveC.file(std::string("hdaudio/") + wav, frame_test::silentWav());
        driveD.file("misscon/noconfig.wav", frame_test::silentWav());
    }

    timeline::Step step() { return timeline::Step(*prog); }

    // Plays heard on `channel` of a path ending in `file` (any case).
    int plays(int channel, const std::string& file) {
        const std::string want = plat::LCase(file);
        int n = 0;
        for (const plat::MixerCall& c : h.backend().mixer().calls()) {
            const std::string p = plat::LCase(c.path);
            n += c.op == plat::MixerCall::Op::Play && c.channel == channel &&
                 p.size() >= want.size() &&
                 p.compare(p.size() - want.size(), want.size(), want) == 0;
        }
        return n;
    }
};

} // namespace timeline_test

#pragma once
// A program over the headless platform with a drive C holding the configuration file and the
// sounds the frame plays, so that the recording mixer hears them.
#include <algorithm>
#include <string>

#include "fixture_files.h"
#include "frame/program.h"
#include "platform/headless/harness.h"
#include "platform/legacy/text.h"

namespace frame_test {

constexpr int64_t kSecond = 1'000'000;

struct MissionFixture {
    TempFolder driveC;
    plat::Harness h;
    Program prog{h.app(), "C:"};
    MissionState& S = prog.S;

    MissionFixture() {
        driveC.file("windows/taurel.ini", "C:\\TAUREL\\\r\n");
        for (const char* name : {"csm10sec", "lmengin", "lm10sec", "landspy", "2sateng", "aborted"})
            driveC.file(std::string("taurel/hdaudio/") + name + ".wav", silentWav());
        for (const char* name :
             {"doucopy1", "doucopy2", "doucopy3", "doucopy4", "EMGabort", "lmAbort", "akabort"})
            driveC.file(std::string("misscon/") + name + ".wav", silentWav());
        driveC.file("warnings/lesAlarm.wav", silentWav());
        h.backend().drives().setDrive('C', driveC.path().string());
    }

    // The state the run loop gives a mission, for tests that drive the tick themselves.
    void runningMission() {
        S.AssetDrive = "C:";
        S.HdAudioPath = "C:\\TAUREL\\hdaudio";
        S.RunState = 1;
        prog.sound.InitMixer();
    }

    // Plays heard on `channel` of a file whose name is `file` (any case).
    int plays(int channel, const std::string& file) {
        const std::string want = plat::LCase(file);
        return static_cast<int>(
            std::count_if(h.backend().mixer().calls().begin(), h.backend().mixer().calls().end(),
                          [&](const plat::MixerCall& c) {
                              const std::string p = plat::LCase(c.path);
                              return c.op == plat::MixerCall::Op::Play && c.channel == channel &&
                                     p.size() >= want.size() &&
                                     p.compare(p.size() - want.size(), want.size(), want) == 0;
                          }));
    }
};

} // namespace frame_test

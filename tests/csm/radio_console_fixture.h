#pragma once
// The CSM console loaded with panel 3 in front, the voices the dials, the re-entry display and
// the replies play on the drives, and the link parts set so a test can bring the link up.
#include <string>

#include "tests/csm/console_fixture.h"

namespace csm_test {

struct RadioConsoleFixture : ConsoleFixture {
    MissionState& S() { return prog->S; }
    frmLunarForm& csm() { return prog->frmLunar; }
    frmTimeForm& frmTime() { return prog->frmTime; }
    Timeline& timeline() { return prog->timeline; }

    void SetUp() override {
        ConsoleFixture::SetUp();
        for (int n = 1; n <= 5; ++n) {
            driveD.file("misscon/1TUNE" + std::to_string(n) + ".wav", frame_test::silentWav());
            driveC.file("hdaudio/FREQ" + std::to_string(n) + ".wav", frame_test::silentWav());
        }
        for (const char* wav : {"nogo", "go", "roger", "abort", "copy", "nocopy"})
            driveC.file(std::string("hdaudio/") + wav + ".wav", frame_test::silentWav());
        for (const char* wav : {"doucopy1", "akabort"})
            driveD.file(std::string("misscon/") + wav + ".wav", frame_test::silentWav());
        S().MissionPhase = 1; // shown on load
        S().OnPad = 0;
        S().ConsoleView = 3;
        S().RunState = 1;
        csm().load();
    }

    // Tunes both dials to the stations mission control requires, band and power on.
    void linkUp(int16_t prime = 2, int16_t second = 3) {
        S().PrimeStationRequired = prime;
        S().SecondStationRequired = second;
        S().PrimeStation = prime;
        S().SecondStation = second;
        S().LinkUsesBravo = 0;
        S().OmniBandOn = -1;
        S().RadioPowerOn = -1;
        S().SignalLost = 0;
        frmTime().updateRadioSig();
    }

    // The file last started on `channel`, as kept lower-cased.
    std::string heard(int channel) const { return lastPlay(channel); }
};

} // namespace csm_test

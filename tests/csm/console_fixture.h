#pragma once
// A program over the headless platform, stood where the start-up leaves it (roots read, tables
// filled, mixer open, backdrop up), with a small asset drive D: one solid-colour BMP for every
// CSM and LM switch picture, the covers, and the sounds the screen changes play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/program.h"
#include "frame/startup_tables.h"
#include "platform/graphics/bmp.h"
#include "platform/headless/harness.h"
#include "tests/frame/fixture_files.h"

namespace csm_test {

constexpr int64_t kSecond = 1'000'000;
// Every off switch picture is this colour, every on picture kOnColour.
constexpr plat::Pixel kOffColour = 0xFF2040E0u;
constexpr plat::Pixel kOnColour = 0xFFE04020u;

// The host path under `drive` of a DOS path on drive D.
inline std::string onDrive(const std::string& dosPath) {
    std::string rel = dosPath.substr(dosPath.find('\\') + 1);
    for (char& c : rel)
        if (c == '\\') c = '/';
    return rel;
}

inline void writeBmp(const frame_test::TempFolder& drive, const std::string& dosPath, int w, int h,
                     plat::Pixel colour) {
    const std::string host = drive.file(onDrive(dosPath), "");
    plat::saveBmpFile(plat::Surface(w, h, colour), host);
}

struct ConsoleFixture : ::testing::Test {
    frame_test::TempFolder driveC;
    frame_test::TempFolder driveD;
    plat::Harness h;
    std::unique_ptr<Program> prog;

    void SetUp() override {
        h.backend().drives().setDrive('C', driveC.path().string());
        h.backend().drives().setDrive('D', driveD.path().string());
        prog = std::make_unique<Program>(h.app(), "D:");
        MissionState& S = prog->S;
        S.AssetDrive = "D:";
        S.HdAudioPath = "C:\\hdaudio";
        fillStartupTables(S);
        writeSwitchPictures();
        for (const char* wav : {"csm10sec.wav", "lm10sec.wav", "landspy.wav", "x133y93.wav"})
            driveC.file(std::string("hdaudio/") + wav, frame_test::silentWav());
        driveD.file("sfx/2sateng.wav", frame_test::silentWav());
        prog->BackDrop.Show();
        ASSERT_EQ(prog->sound.InitMixer(), -1);
    }

    void writeSwitchPictures() {
        MissionState& S = prog->S;
        const TextTable* off[] = {&S.CSMPanel1OffPictures, &S.CSMPanel2OffPictures,
                                  &S.CSMPanel3OffPictures, &S.LMPanel1OffPictures,
                                  &S.LMPanel2OffPictures,  &S.LMPanel3OffPictures};
        const TextTable* on[] = {&S.CSMPanel1OnPictures, &S.CSMPanel2OnPictures,
                                 &S.CSMPanel3OnPictures, &S.LMPanel1OnPictures,
                                 &S.LMPanel2OnPictures,  &S.LMPanel3OnPictures};
        for (const TextTable* t : off)
            for (int i = t->lower(); i <= t->upper(); ++i)
                if (!t->get(i).empty()) writeBmp(driveD, t->get(i), 32, 32, kOffColour);
        for (const TextTable* t : on)
            for (int i = t->lower(); i <= t->upper(); ++i)
                if (!t->get(i).empty()) writeBmp(driveD, t->get(i), 32, 32, kOnColour);
    }

    // The last sound played on `channel`, lower-cased as the program keeps it.
    std::string lastPlay(int channel) const { return prog->S.ChannelPlays[channel].FileName; }
};

} // namespace csm_test

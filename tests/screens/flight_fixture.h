#pragma once
// The flight screen over the headless platform, with a small asset drive of its own: star
// fields with a few bright stars, target frames that are filled squares with their masks, the
// sight window and its mask, and the sounds the screen plays. A stand-in close-in screen ends
// as the test says.
#include <gtest/gtest.h>

#include <string>

#include "tests/csm/console_fixture.h"

namespace flight_test {

using csm_test::kSecond;

constexpr plat::Pixel kStar = 0xFFFFFFF0u;
constexpr plat::Pixel kTargetColour = 0xFFC8C8C8u;
constexpr int kFrameSide = 60; // the test's target frames are squares of this side

// A close-in screen that ends at once, lost or not, and records how it was shown.
class StubCloseIn : public plat::Form {
public:
    StubCloseIn(Program& prog, std::string name)
        : plat::Form(prog.app, std::move(name)), prog_(prog) {
        endDesign();
    }
    void Form_Load() override {
        ++shows;
        masterTimerRanDuring = prog_.frmTime.masterTimer.Enabled();
        dockingTickRanDuring = prog_.docking.Timer1.Enabled();
        flightScreenShownDuring = prog_.docking.Visible();
        if (lose) prog_.S.CrewLost = -1;
    }
    void Form_Unload(int16_t& Cancel) override { unloadAllowed = prog_.S.UnloadAllowed; }

    bool lose = false;
    int shows = 0;
    bool masterTimerRanDuring = true, dockingTickRanDuring = true, flightScreenShownDuring = true;
    int16_t unloadAllowed = 0;

private:
    Program& prog_;
};

struct FlightFixture : csm_test::ConsoleFixture {
    std::unique_ptr<StubCloseIn> dock2LM, dock2CSM;

    void SetUp() override {
        csm_test::ConsoleFixture::SetUp();
        writeFlightPictures();
        for (const char* wav :
             {"sfx/rcstrst.wav", "sfx/updwnrcs.wav", "sfx/119sfx81.wav", "warnings/starlock.wav"})
            driveD.file(wav, frame_test::silentWav());
        const std::string player = driveD.file("avi/clipshow.exe", "");
        driveD.file("avi/death/shot33.avi", "");
        h.backend().processes().addProgram(player, 0);
        dock2LM = std::make_unique<StubCloseIn>(*prog, "Dock2LM");
        dock2CSM = std::make_unique<StubCloseIn>(*prog, "Dock2CSM");
        prog->docking.closeInScreen = [this](int16_t window) -> plat::Form* {
            return window == 10 ? dock2LM.get() : dock2CSM.get();
        };
    }

    void writeFlightPictures() {
        for (const char* field : {"docking/csm4/strfld2.bmp", "docking/csm4/strfld3.bmp",
                                  "panels/starfind/strfld4.bmp"}) {
            plat::Surface s(800, 600, 0xFF000000u);
            for (int k = 0; k < 400; ++k) s.set((k * 131) % 800, (k * 71) % 600, kStar);
            plat::saveBmpFile(s, driveD.file(field, ""));
        }
        plat::Surface frame(kFrameSide, kFrameSide, kTargetColour);
        plat::Surface mask(kFrameSide, kFrameSide, 0xFF000000u);
        for (int n = 1; n <= 18; ++n) {
            const std::string k = std::to_string(n);
            plat::saveBmpFile(frame, driveD.file("docking/s4b/s4b" + k + ".bmp", ""));
            plat::saveBmpFile(mask, driveD.file("docking/mask/s4b" + k + "m.bmp", ""));
            plat::saveBmpFile(frame, driveD.file("docking/CSM/csm" + k + ".bmp", ""));
            plat::saveBmpFile(mask, driveD.file("docking/cMask/cMask" + k + ".bmp", ""));
        }
        // The sight: a frame 20 pixels wide round a clear view.
        plat::Surface sight(640, 347, 0xFF303030u), sightMask(640, 347, 0xFF000000u);
        for (int y = 20; y < 327; ++y)
            for (int x = 20; x < 620; ++x) {
                sight.set(x, y, 0xFF000000u);
                sightMask.set(x, y, 0xFFFFFFFFu);
            }
        plat::saveBmpFile(sight, driveD.file("panels/starfind/strfndw.bmp", ""));
        plat::saveBmpFile(sightMask, driveD.file("panels/starfind/strfndm.bmp", ""));
    }

    dockingForm& screen() { return prog->docking; }

    // Loads the screen for a docking in `phase`, with the approach's one-time start done.
    void openDocking(int16_t phase) {
        prog->S.MissionPhase = phase;
        prog->S.ConsoleView = 7;
        screen().load();
    }

    void openStarFinder(int16_t limit) {
        prog->S.StarSightingPending = -1;
        prog->S.StarSightingTimeLimit = limit;
        prog->S.ConsoleView = 7;
        screen().load();
    }

    // How often the player was started for a clip whose path ends so.
    int clipStarts(const std::string& clip) {
        int n = 0;
        for (const auto& start : h.backend().processes().starts())
            for (const std::string& a : start.args)
                if (a.size() >= clip.size() &&
                    a.compare(a.size() - clip.size(), clip.size(), clip) == 0)
                    ++n;
        return n;
    }
};

} // namespace flight_test

// The console picture sequences: the CSM external camera by mission phase, the camera noise and
// re-entry frames of every run-loop pass, the LM window camera, and the attitude ball's frames
// on each view. Each camera picture on the test drive has its own colour, so the picture shown
// tells which file it came from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/startup_tables.h"
#include "platform/legacy/text.h"
#include "tests/csm/console_fixture.h"
#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

// Pictures are recognised by colour: the file at index i of `paths` is painted with colourOf(i),
// and shown() turns the pixel back into the index. The entries must therefore keep their order
// once a file is written.
struct Cameras : SystemsFixture {
    frame_test::TempFolder driveD;
    std::vector<std::string> paths; // every camera picture, by colour index

    // The drive and AssetDrive are set before the tables are filled, and the tables before their
    // files are made. Camera cells need "D:" put in front; the paths of the other two tables are
    // used as they stand.
    void SetUp() override {
        h.backend().drives().setDrive('D', driveD.path().string());
        S.AssetDrive = "D:";
        fillStartupTables(S);
        for (int i = 1; i <= 18; ++i)
            if (!S.CameraPictures.get(i).empty()) addPicture("D:" + S.CameraPictures.get(i));
        for (int i = 0; i <= 3; ++i) addPicture(S.ReentryFramePictures.get(i));
        for (int i = 0; i <= 2; ++i) addPicture(S.CSMSnowPictures.get(i));
        S.ConsoleView = 2;
    }
    void addPicture(const std::string& dosPath) {
        // Two table cells may name one file in different cases; the first colour holds.
        for (const std::string& p : paths)
            if (plat::LCase(p) == plat::LCase(dosPath)) return;
        // The colour is taken from the size before the push, which is the index this path is about
        // to get.
        csm_test::writeBmp(driveD, dosPath, 8, 8, colourOf(static_cast<int>(paths.size())));
        paths.push_back(dosPath);
    }
    // The + 1 keeps plain black from standing for a file: index 0 becomes 0xFF000001, and shown()
    // subtracts the 1 again.
    static plat::Pixel colourOf(int i) { return 0xFF000000u | static_cast<uint32_t>(i + 1); }
    // The file the camera image shows, by its colour; "" for none.
    std::string shown() const {
        const plat::Picture p = csm.radar.Picture();
        if (p == nullptr) return "";
        const int i = static_cast<int>(p->get(0, 0) & 0xFFFFFF) - 1;
        // A colour that belongs to no entry gives "?", which equals no path, so an unexpected
        // picture fails the comparison. Paths are compared in lower case because the tables may
        // spell one file in several ways.
        return i >= 0 && i < static_cast<int>(paths.size()) ? plat::LCase(paths[i]) : "?";
    }
    std::string camera(int cell) { return plat::LCase("D:" + S.CameraPictures.get(cell)); }
};

// Fourteen views go round, so call 15 is back at cell 1 and the call at clock 0 must give cell 2.
// From clock 1 the picture is cell 16, although the phase is still 0.
TEST_F(Cameras, OnThePadTheViewsComeInTurn) {
    S.MissionPhase = 0;
    S.MissionClock = -100;
    for (int call = 1; call <= 15; ++call) {
        sys.CAMERA();
        EXPECT_EQ(shown(), camera(call <= 14 ? call : 1)) << "call " << call;
    }
    S.MissionClock = 0; // still on the pad
    sys.CAMERA();
    EXPECT_EQ(shown(), camera(2));
    S.MissionClock = 1;
    sys.CAMERA();
    EXPECT_EQ(shown(), camera(16));
}

TEST_F(Cameras, EachPhaseHasItsViewAndSomeKeepTheLast) {
    const struct {
        int16_t phase;
        int cell; // 0: the last picture stays
    } cases[] = {{1, 16}, {2, 16}, {3, 0},  {4, 17},  {5, 18},  {6, 0},
                 {7, 0},  {8, 18}, {9, 18}, {10, 17}, {11, 16}, {12, 0}};
    for (const auto& c : cases) {
        // Show a view the phase's own cannot be, first.
        const int16_t before = c.cell == 18 ? 4 : 5;
        // Phase 4 puts up cell 17 and phase 5 cell 18, so the starting picture differs from the
        // expected one. For phase 3, which has no view of its own, phase 5 comes first and cell 18
        // must remain.
        S.MissionPhase = before;
        sys.CAMERA();
        S.MissionPhase = c.phase;
        sys.CAMERA();
        EXPECT_EQ(shown(), camera(c.cell != 0   ? c.cell
                                  : before == 4 ? 17
                                                : 18))
            << "phase " << c.phase;
    }
}

TEST_F(Cameras, DuringTheReentryOneDrawInFiveLeavesThePicture) {
    S.MissionPhase = 11;
    S.ReentryActive = 1;
    const std::string before = camera(16);
    int kept = 0, views = 0;
    for (int call = 0; call < 200; ++call) {
        // Phase 1 puts cell 16 back before each draw; otherwise a re-entry picture from an earlier
        // call could not be told from a new one.
        S.MissionPhase = 1;
        sys.CAMERA();
        S.MissionPhase = 11;
        sys.CAMERA();
        if (shown() == before) {
            ++kept;
        } else {
            EXPECT_NE(shown().find("\\panels\\reentry\\reentry"), std::string::npos) << shown();
            ++views;
        }
    }
    // One in five of 200 calls is 40, and the bounds leave room for chance on both sides. Fewer
    // than 70 kept means more than 130 drawn, as the last check repeats.
    EXPECT_GT(kept, 20);
    EXPECT_LT(kept, 70);
    EXPECT_GT(views, 130);
}

// The calls on other views must neither draw nor use up a turn: had the three counted, panel 2
// would begin with cell 4.
TEST_F(Cameras, TheExternalCameraIsOnlyLookedAtOnPanelTwo) {
    S.MissionPhase = 0;
    S.MissionClock = -100;
    for (int16_t view : {1, 3, 5}) {
        S.ConsoleView = view;
        sys.CAMERA();
    }
    EXPECT_EQ(shown(), "");
    S.ConsoleView = 2;
    sys.CAMERA();
    EXPECT_EQ(shown(), camera(1)) << "the pad views did not move elsewhere";
}

TEST_F(Cameras, NoiseAndReentryFramesChangeOnEveryPass) {
    auto sequence = [&](int passes) {
        std::vector<std::string> out;
        for (int i = 0; i < passes; ++i) {
            sys.CameraViews();
            out.push_back(shown());
        }
        return out;
    };
    auto lower = [](const TextTable& t, std::initializer_list<int> cells) {
        std::vector<std::string> out;
        for (int c : cells) out.push_back(plat::LCase(t.get(c)));
        return out;
    };
    S.ReentryFramesOn = 0;
    // The counter moves before the picture is chosen, so the first pass shows cell 1, and three
    // noise pictures wrap after cell 2.
    EXPECT_EQ(sequence(4), lower(S.CSMSnowPictures, {1, 2, 0, 1}));
    S.ReentryFramesOn = 1;
    // One counter serves both: the frames go on from where the noise left it.
    EXPECT_EQ(sequence(5), lower(S.ReentryFramePictures, {2, 3, 0, 1, 2}));
    S.ReentryFramesOn = -1;
    // At -1 the sequence is frozen: the picture stays on cell 2, where the five passes before left
    // it.
    EXPECT_EQ(sequence(2), lower(S.ReentryFramePictures, {2, 2}));
}

TEST_F(Cameras, EachPassPictureIsResolvedOnceAndAMissingOneLeavesTheLast) {
    S.ReentryFramesOn = 0;
    // The file has to go before the first pass, since a picture once resolved is not looked up
    // again.
    std::filesystem::remove(driveD.path() / "PANELS/snow/snow3.BMP");
    // Pass n asks for cell n mod 3, so the missing cell 2 is asked for 100 times, the last time on
    // pass 299.
    for (int i = 0; i < 299; ++i) sys.CameraViews();
    // Pass 299 asked for snow3 (cell 2), which is missing: snow2 of pass 298 stays.
    EXPECT_EQ(shown(), plat::LCase(S.CSMSnowPictures.get(1)));
    int loads = 0, missing = 0;
    for (const plat::TraceEntry& e : h.backend().trace().entries()) {
        if (e.what.find("\\snow\\") == std::string::npos) continue;
        // "picture missing " also begins with "picture ", so it must be tested first or the
        // missing file would count as a load. rfind from position 0 is a starts-with test.
        if (e.what.rfind("picture missing ", 0) == 0)
            ++missing;
        else if (e.what.rfind("picture ", 0) == 0)
            ++loads;
    }
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(missing, 1);
}

// --- The LM window camera ----------------------------------------------------------------------

TEST_F(Cameras, TheWindowCameraWipesTheRadarDisplayEverySecond) {
    S.ConsoleView = 5;
    // The line runs through (5, 5), the point checked afterwards. The wipe clears what was drawn
    // but leaves the assigned picture as it was.
    lm.raddisplay.Line(0, 0, 20, 20, 0xFFFFFFFFu);
    const plat::Picture before = lm.raddisplay.Picture();
    sys.lmCamera();
    EXPECT_EQ(lm.raddisplay.surface().get(5, 5), lm.raddisplay.BackColor());
    EXPECT_EQ(lm.raddisplay.Picture(), before);
}

TEST_F(Cameras, TheLiftoffSequenceShowsItsNineFramesThenEndsTheCamera) {
    for (int f = 1; f <= 9; ++f)
        csm_test::writeBmp(driveD, "D:\\panels\\lmcamera\\liftoff\\" + std::to_string(f) + ".bmp",
                           4, 4, colourOf(100 + f));
    // The colours from 101 up lie beyond those of the camera files, so none of the nine frames can
    // be mistaken for one of them.
    S.ConsoleView = 6;
    S.MissionPhase = 7;
    S.LMLiftoffCameraOn = -1;
    S.LMCameraRunning = -1;
    for (int f = 1; f <= 9; ++f) {
        sys.lmCamera();
        ASSERT_NE(lm.raddisplay.Picture(), nullptr);
        EXPECT_EQ(lm.raddisplay.Picture()->get(0, 0), colourOf(100 + f)) << f;
    }
    // The ninth frame does not end the sequence; it takes a tenth call to clear the running flag.
    EXPECT_EQ(S.LMCameraRunning, -1);
    sys.lmCamera();
    EXPECT_EQ(S.LMCameraRunning, 0);
}

TEST_F(Cameras, WithItsSequencesOffTheWindowCameraShowsNothing) {
    S.ConsoleView = 4;
    for (int16_t phase : {6, 7}) {
        S.MissionPhase = phase;
        sys.lmCamera();
    }
    EXPECT_EQ(lm.raddisplay.Picture(), nullptr);
}

// --- The attitude ball --------------------------------------------------------------------------

TEST_F(SystemsFixture, TheBallTurnsOnThePanelOneOfEachConsole) {
    plat::ControlArray<plat::Image>& frames = prog.frmTime.gimble;
    // The twelve frames run from 0 to 11, so starting at 10 brings the wrap on the second call.
    S.EightBallFrame = 10;
    S.ConsoleView = 1;
    sys.update8();
    EXPECT_EQ(S.EightBallFrame, 11);
    EXPECT_EQ(csm.imgCSM1gimble.Picture(), frames(11).Picture());
    sys.update8();
    EXPECT_EQ(S.EightBallFrame, 0);
    EXPECT_EQ(csm.imgCSM1gimble.Picture(), frames(0).Picture());
    // If these two frames were the same picture, the comparisons above could not show that the
    // ball had turned.
    EXPECT_NE(frames(0).Picture(), frames(11).Picture());

    // Panels 2 and 3 move the frame without drawing; panel 1 goes on from there.
    for (int16_t view : {2, 3}) {
        S.ConsoleView = view;
        sys.update8();
    }
    // The frame is now 2 while the image still shows 0. The next call on panel 1 therefore jumps
    // to 3, and the LM, sharing the counter, goes on with 4.
    EXPECT_EQ(csm.imgCSM1gimble.Picture(), frames(0).Picture());
    S.ConsoleView = 1;
    sys.update8();
    EXPECT_EQ(csm.imgCSM1gimble.Picture(), frames(3).Picture());

    S.ConsoleView = 4;
    sys.update8();
    EXPECT_EQ(lm.imgLM1gimble.Picture(), frames(4).Picture());
    S.ConsoleView = 7;
    sys.update8();
    EXPECT_EQ(S.EightBallFrame, 4);
}

TEST_F(SystemsFixture, TheTickTurnsTheBallOnTheCSMOnly) {
    S.RunState = 1;
    S.EightBallSpinning = 1;
    // update8() would turn the ball on this view, so an unchanged frame shows that the tick itself
    // holds back on the LM.
    S.ConsoleView = 4;
    const plat::Picture lmBall = lm.imgLM1gimble.Picture();
    for (int i = 0; i < 5; ++i) prog.frmTime.masterTimer_Timer();
    EXPECT_EQ(S.EightBallFrame, 0);
    EXPECT_EQ(lm.imgLM1gimble.Picture(), lmBall);
    S.ConsoleView = 1;
    for (int i = 0; i < 5; ++i) prog.frmTime.masterTimer_Timer();
    // One frame per tick: five ticks from 0 give 5, with nothing carried over from the ticks on
    // the LM.
    EXPECT_EQ(S.EightBallFrame, 5);
    EXPECT_EQ(csm.imgCSM1gimble.Picture(), prog.frmTime.gimble(5).Picture());
}

} // namespace

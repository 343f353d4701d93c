// The end of the mission: the verdict and its button, the death clip after the dismissal, the
// console put away and the product's main program started.
#include <gtest/gtest.h>

#include "frame/verdict_texts.h"
#include "mission_fixture.h"

namespace {

using frame_test::kSecond;
using frame_test::MissionFixture;

// Runs the whole program to its end and checks the verdict, the clip, the unloaded consoles and
// the programs started afterwards. endWith registers two hooks before the run: one forces the
// ending at a fixed clock value, the other waits for the verdict and dismisses it. The hooks
// record the shown text and the time of dismissal for the tests to compare. Anything a test needs
// on the drive or among the processes must be set up before endWith, because that call runs the
// program through.
struct EndOfMission : ::testing::Test, MissionFixture {
    int64_t dismissedAt = -1;
    std::string shownText;

    EndOfMission() {
        driveC.file("avi/clipshow.exe", "player");
        driveC.file("avi/general/tau09.avi", "clip");
        h.backend().processes().addProgram((driveC.path() / "avi/clipshow.exe").string(), kSecond);
    }

    // Ends the mission at clock -355 with this state, dismisses the verdict 2 s later and runs
    // to the end of the program.
    plat::Harness::Outcome endWith(int16_t reason, int16_t crewLost, int16_t clock,
                                   int16_t phase = 0) {
        // The whole end state is written in one callback, so the run loop cannot see RunState at 0
        // with an old code or crew flag. The arguments are captured by value, so the hook does not
        // depend on this call's parameters.
        h.when([&] { return S.MissionClock == -355; },
               [=, this] {
                   S.EndReason = reason;
                   S.CrewLost = crewLost;
                   S.MissionClock = clock;
                   S.MissionPhase = phase;
                   S.RunState = 0;
               });
        // Waits for both the button and the text, so the caption is read only once the verdict is
        // fully up.
        h.when([&] { return prog.BackDrop.OK.Visible() && prog.BackDrop.BackText.Visible(); },
               [&] {
                   shownText = prog.BackDrop.BackText.Caption();
                   h.at(h.now() + 2 * kSecond, [&] {
                       // The time is taken before the click, so a clip started by the dismissal
                       // can never appear earlier than it.
                       dismissedAt = h.now();
                       h.invokeClick("BackDrop", "OK");
                   });
               });
        // The limit of 120 seconds keeps a program that fails to end from hanging the test.
        return h.run([&] { prog.run(); }, 120 * kSecond);
    }
};

// The end state and the button caption it must produce.
struct ButtonCase {
    int16_t reason, crewLost, clock;
    const char* caption;
};
struct VerdictButton : EndOfMission, ::testing::WithParamInterface<ButtonCase> {};

TEST_P(VerdictButton, CaptionByCodeAndClock) {
    const ButtonCase& c = GetParam();
    endWith(c.reason, c.crewLost, c.clock);
    EXPECT_EQ(prog.BackDrop.OK.Caption(), c.caption);
}

// For code 999 the caption turns between clock 2980 and 2981, but only with the crew alive: at
// 2990 a lost crew still gets the farewell. Code 0 ignores that threshold and gives Abort for a
// living crew.
INSTANTIATE_TEST_SUITE_P(Table, VerdictButton,
                         ::testing::Values(ButtonCase{999, 0, 2980, "goodbye, cruel world"},
                                           ButtonCase{999, 0, 2981, "I actually made it!"},
                                           ButtonCase{999, -1, 2990, "goodbye, cruel world"},
                                           ButtonCase{0, -1, 100, "goodbye, cruel world"},
                                           ButtonCase{0, 0, 2990, "Abort"}));

// End code 9 selects clip tau09.avi. The start must not come before the dismissal, and the run
// must leave the ambience at 999 and the mixer closed.
TEST_F(EndOfMission, TheDeathClipPlaysAfterTheVerdictIsDismissed) {
    EXPECT_EQ(endWith(9, -1, 100), plat::Harness::Outcome::Returned);
    EXPECT_EQ(shownText, std::string(verdictText(9, false)));
    const auto& starts = h.backend().processes().starts();
    ASSERT_FALSE(starts.empty());
    EXPECT_NE(starts[0].program.find("clipshow"), std::string::npos);
    EXPECT_GE(starts[0].micros, dismissedAt);
    EXPECT_NE(starts[0].args.back().find("tau09.avi"), std::string::npos);
    EXPECT_EQ(S.AmbienceLoop, 999);
    EXPECT_FALSE(h.backend().mixer().isOpen());
}

TEST_F(EndOfMission, TheVerdictIsTracedOnceWhenShown) {
    endWith(9, -1, 100);
    // Comparing the whole list also catches a second trace line. The line holds the button caption
    // first and then the verdict text.
    std::vector<std::string> verdicts;
    for (const plat::TraceEntry& e : h.backend().trace().entries())
        if (e.what.rfind("verdict ", 0) == 0) verdicts.push_back(e.what);
    EXPECT_EQ(verdicts, std::vector<std::string>{
                            "verdict \"goodbye, cruel world\" \"  Oxygen failure! Pilot error.\""});
}

TEST_F(EndOfMission, TheCrewAliveGetsNoClipAndTheMainProgramStarts) {
    driveC.file("taurel9.exe", "main");
    const std::string mainProgram = (driveC.path() / "taurel9.exe").string();
    h.backend().processes().addProgram(mainProgram, 0);
    h.backend().drives().setProgramFolder(driveC.path().string());
    EXPECT_EQ(endWith(0, 0, 100), plat::Harness::Outcome::Returned);
    const auto& starts = h.backend().processes().starts();
    // Exactly one start means no clip was played before the main program.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, mainProgram);
    EXPECT_EQ(starts[0].args, std::vector<std::string>{"nosim"});
    EXPECT_EQ(starts[0].workingDir, driveC.path().string());
    EXPECT_FALSE(prog.BackDrop.isLoaded());
}

// The main program is neither on the drive nor registered here, so nothing may be started and the
// run must still return.
TEST_F(EndOfMission, WithoutTheMainProgramTheProgramStillEnds) {
    EXPECT_EQ(endWith(0, 0, 100), plat::Harness::Outcome::Returned);
    EXPECT_TRUE(h.backend().processes().starts().empty());
}

// A mission phase and whether the CSM form must be unloaded at that phase.
struct UnloadCase {
    int16_t phase;
    bool csmUnloaded;
};
struct ConsoleUnload : EndOfMission, ::testing::WithParamInterface<UnloadCase> {};

TEST_P(ConsoleUnload, ByMissionPhase) {
    prog.frmLander.load(); // as if the crew had been in the LM
    endWith(5, 0, 100, GetParam().phase);
    const bool csm = GetParam().csmUnloaded;
    // The LM is put away in phases 3 to 8 and the CSM in the other phases listed, except 13, where
    // both stay loaded. In phase 8, for example, the LM goes and the CSM remains.
    const bool lm = GetParam().phase >= 3 && GetParam().phase <= 8;
    EXPECT_EQ(prog.frmLunar.isLoaded(), !csm) << "phase " << GetParam().phase;
    EXPECT_EQ(prog.frmLander.isLoaded(), !lm) << "phase " << GetParam().phase;
}

INSTANTIATE_TEST_SUITE_P(Phases, ConsoleUnload,
                         ::testing::Values(UnloadCase{0, true}, UnloadCase{2, true},
                                           UnloadCase{3, false}, UnloadCase{8, false},
                                           UnloadCase{9, true}, UnloadCase{12, true},
                                           UnloadCase{13, false}));

// The text is empty but the verdict box must still appear, since the dismissing hook waits for it
// and the program could not finish otherwise.
TEST_F(EndOfMission, ACodeOutsideTheTableShowsAnEmptyVerdict) {
    EXPECT_EQ(endWith(-7, 0, 100), plat::Harness::Outcome::Returned);
    EXPECT_EQ(shownText, "");
}

TEST_F(EndOfMission, Screenshot) {
    // This hook takes the picture while the verdict is up; endWith dismisses it only 2 seconds
    // later.
    h.when([&] { return prog.BackDrop.OK.Visible() && prog.BackDrop.BackText.Visible(); },
           [&] { EXPECT_TRUE(h.screenshot("/tmp/verdict.png")); });
    endWith(13, -1, 150);
}

// The texts are compared letter for letter, including the two leading spaces and the repeated
// words, so tidying the wording breaks this test. The second argument can select another text for
// the same code, as the two lines for code 0 show.
TEST(VerdictTexts, SampleOfCodesAsWritten) {
    EXPECT_EQ(verdictText(0, false),
              "  You have just aborted a 900 million dollar mission.  The federal government is "
              "slightly upset about losing millions of taxpayers dollars for your unnecessary "
              "abort.");
    EXPECT_EQ(verdictText(0, true),
              "  You are lucky this time.  Good thing you aborted the mission while you could!");
    EXPECT_EQ(verdictText(8, false),
              "  Top secret Taurel mission ends in death do to to pilot error");
    EXPECT_EQ(verdictText(99, true), "  LAUNCH ABORTED, PILOT ERROR MAIN BREAKER SYSTEM SHUTDOWN");
    EXPECT_EQ(verdictText(117, false), "  LAUNCH ABORTED, PILOT ERROR B BATTERY SYSTEM SHUTDOWN");
    EXPECT_EQ(verdictText(128, false), "  YOU FAILED TO TO RECYCLE THE B BUS");
    EXPECT_EQ(verdictText(200, false), "  YOU INCORRECTLY SET YOUR GIMBALS");
    // Codes in the gaps, on both sides of 200 and at the extremes must give an empty text rather
    // than read outside the table.
    for (int16_t none : {118, 119, 138, 199, 201, 999, -1, 32767})
        EXPECT_EQ(verdictText(none, false), "");
}

} // namespace

// The status board on both consoles: the checklist lines around the current one, the remarks,
// and the one step of lag the run loop gives them.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/mission_fixture.h"
#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

constexpr const char* kKept = nullptr; // the board keeps what it showed

struct BoardCase {
    int16_t index;
    const char* csm;
    const char* lm;
};

struct StatusBoard : SystemsFixture, ::testing::WithParamInterface<BoardCase> {
    void SetUp() override {
        for (int i = 0; i <= 126; ++i)
            S.ChecklistLines.set(i, i == 123 ? std::string()
                                             : std::string("L").append(std::to_string(i)));
        csm.MissStat.setCaption("BEFORE");
    }
    const char* expected(const char* want, const char* kept) { return want ? want : kept; }
};

TEST_P(StatusBoard, ShowsTheLinesAroundTheCurrentOneOnEachConsole) {
    const BoardCase& c = GetParam();
    S.ChecklistIndex = c.index;
    S.ConsoleView = 2;
    sys.Update_Update();
    EXPECT_EQ(csm.MissStat.Caption(), expected(c.csm, "BEFORE"));
    S.ConsoleView = 6;
    sys.Update_Update();
    EXPECT_EQ(lm.MissStat.Caption(), expected(c.lm, "MISSSTAT"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StatusBoard,
    ::testing::Values(BoardCase{-1, "NO DATA AVAILABLE\rTELEMETRY LOS", kKept},
                      BoardCase{0, "L0", kKept}, BoardCase{2, "L2\rL1\rL0", kKept},
                      BoardCase{3, "L3\rL2\rL1\rL0", "L3\rL2\rL1\rL0"},
                      BoardCase{4, "L4\rL3\rL2\rL1\rL0", "L4\rL3\rL2\rL1"},
                      // The empty line 123 keeps its place.
                      BoardCase{125, "L125\rL124\r\rL122\rL121", "L125\rL124\r\rL122"},
                      BoardCase{127, "\rL126\rL125\rL124\r", "\rL126\rL125\rL124"},
                      // Lines the checklist does not have leave the board as it was.
                      BoardCase{128, kKept, kKept}, BoardCase{-2, kKept, kKept}));

TEST_F(SystemsFixture, OnlyTheExactNoneReadsAsNoRemarks) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"none", "NO REMARKS AT THIS TIME"},
                 {"None", "None"},
                 {"none ", "none "},
                 {"A\rB", "A\rB"}};
    for (const auto& c : cases) {
        S.RemarksText = c.text;
        S.ChecklistIndex = -2; // the remarks are written even when the checklist is not
        S.ConsoleView = 1;
        sys.Update_Update();
        EXPECT_EQ(csm.Remarks.Caption(), c.shown);
        S.ConsoleView = 5;
        sys.Update_Update();
        EXPECT_EQ(lm.Remarks.Caption(), c.shown);
    }
}

TEST_F(SystemsFixture, TheFlightScreenLeavesBothBoards) {
    S.ChecklistIndex = 0;
    S.ChecklistLines.set(0, "L0");
    S.RemarksText = "X";
    S.ConsoleView = 7;
    sys.Update_Update();
    EXPECT_EQ(csm.MissStat.Caption(), "");
    EXPECT_EQ(csm.Remarks.Caption(), "");
    EXPECT_EQ(lm.MissStat.Caption(), "MISSSTAT");
    EXPECT_EQ(lm.Remarks.Caption(), "REMARKS");
}

// The board is refreshed before each step runs, so it shows what the step before left.
struct BoardLag : ::testing::Test, frame_test::MissionFixture {};

TEST_F(BoardLag, AStepsRemarksShowAtTheNextStep) {
    std::string duringStep, atNextStep;
    h.when([&] { return prog.frmTime.lastDispatchedClock() == -355; },
           [&] {
               // What the step of -355 leaves, as its script would.
               S.RemarksText = "LEFT BY -355";
               S.ChecklistIndex = 1;
           });
    h.when([&] { return S.RemarksText == "LEFT BY -355"; },
           [&] { duringStep = prog.frmLunar.Remarks.Caption(); });
    h.when([&] { return prog.frmTime.lastDispatchedClock() == -354; },
           [&] { atNextStep = prog.frmLunar.Remarks.Caption(); });
    h.run([&] { prog.run(); }, 60 * frame_test::kSecond, [&] { return S.MissionClock >= -353; });
    EXPECT_NE(duringStep, "LEFT BY -355");
    EXPECT_EQ(atNextStep, "LEFT BY -355");
    EXPECT_EQ(prog.frmLunar.MissStat.Caption(),
              S.ChecklistLines.get(1) + "\r" + S.ChecklistLines.get(0));
}

} // namespace

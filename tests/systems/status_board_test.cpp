// The status board's lines, by the checklist's current line.
#include <gtest/gtest.h>

#include "systems/status_board.h"

namespace {

struct BoardCase {
    int16_t index;
    const char* csm;
    const char* lm; // nullptr: the LM board keeps what it shows
};

struct StatusBoard : ::testing::TestWithParam<BoardCase> {
    MissionState S;
    StatusBoard() {
        for (int i = 0; i <= 6; ++i) S.ChecklistLines.set(i, "L" + std::to_string(i));
    }
};

TEST_P(StatusBoard, ShowsTheLinesAroundTheCurrentOne) {
    const BoardCase& c = GetParam();
    S.ChecklistIndex = c.index;
    EXPECT_EQ(csmChecklistCaption(S), c.csm);
    bool changes = false;
    const std::string lm = lmChecklistCaption(S, changes);
    EXPECT_EQ(changes, c.lm != nullptr);
    if (c.lm) {
        EXPECT_EQ(lm, c.lm);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StatusBoard,
    ::testing::Values(BoardCase{-1, "NO DATA AVAILABLE\rTELEMETRY LOS", nullptr},
                      BoardCase{0, "L0", nullptr}, BoardCase{2, "L2\rL1\rL0", nullptr},
                      BoardCase{3, "L3\rL2\rL1\rL0", "L3\rL2\rL1\rL0"},
                      BoardCase{6, "L6\rL5\rL4\rL3\rL2", "L6\rL5\rL4\rL3"}));

TEST(Remarks, NoneReadsAsNoRemarks) {
    MissionState S;
    S.RemarksText = "none";
    EXPECT_EQ(remarksCaption(S), "NO REMARKS AT THIS TIME");
    S.RemarksText = "A\rB";
    EXPECT_EQ(remarksCaption(S), "A\rB");
}

} // namespace

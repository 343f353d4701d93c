// The console in front: which screen each ConsoleView puts in front, what is drawn on it, and
// that a console without a control answers nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "frame/program.h"
#include "platform/headless/harness.h"

namespace {

// Sets the ConsoleView number and checks which form's controls the ConsoleFront calls then reach.
// The program runs on the headless harness, and S and front are references into it, so they must
// be declared after prog. Drawn digits and balls are checked by comparing a control's picture with
// the source picture on frmTime. Text changes are checked through both the caption and the harness
// trace.
struct ConsoleFrontTest : ::testing::Test {
    plat::Harness h;
    Program prog{h.app(), "C:"};
    MissionState& S = prog.S;
    ConsoleFront& front = prog.front;

    plat::Picture digit(int d) { return prog.frmTime.imgdnum(d).Picture(); }

    // Searching backwards from position 0 can match only at the start, so this keeps the entries
    // that begin with the prefix, in trace order.
    std::vector<std::string> traced(const std::string& prefix) {
        std::vector<std::string> out;
        for (const plat::TraceEntry& e : h.backend().trace().entries())
            if (e.what.rfind(prefix, 0) == 0) out.push_back(e.what);
        return out;
    }
};

// A view number with the console and the picture box it must select.
struct ViewCase {
    int16_t view;
    Console console;
    const char* panel; // the picture box in front; empty for none
};

struct ViewsTest : ConsoleFrontTest, ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewsTest, ConsoleAndPanelOfTheView) {
    S.ConsoleView = GetParam().view;
    EXPECT_EQ(front.console(), GetParam().console);
    plat::PictureBox* panel = front.panel();
    // Both forms have boxes named Picture1 and Picture3, so the form's name is added to tell them
    // apart. A null panel becomes an empty string, which matches the rows without a box.
    EXPECT_EQ(panel == nullptr ? std::string() : panel->name() + "@" + panel->form().name(),
              GetParam().panel);
}

// Views 0 and 8 lie just outside the range in use and must select nothing, while 7 is a console of
// its own that has no panel.
INSTANTIATE_TEST_SUITE_P(EveryView, ViewsTest,
                         ::testing::Values(ViewCase{0, Console::None, ""},
                                           ViewCase{1, Console::CSM, "Picture1@frmLunar"},
                                           ViewCase{2, Console::CSM, "Picture2@frmLunar"},
                                           ViewCase{3, Console::CSM, "Picture3@frmLunar"},
                                           ViewCase{4, Console::LM, "Picture1@frmLander"},
                                           ViewCase{5, Console::LM, "picture2@frmLander"},
                                           ViewCase{6, Console::LM, "Picture3@frmLander"},
                                           ViewCase{7, Console::FlightScreen, ""},
                                           ViewCase{8, Console::None, ""}));

TEST_F(ConsoleFrontTest, AReadOutIsDrawnOnTheConsoleInFrontOnly) {
    const std::array<int16_t, 6> digits{1, 2, 3, 4, 5, 6};
    S.ConsoleView = 5;
    front.showReadout(Readout::Altitude, digits);
    // Digit slots follow the array order: slot 2 shows digits[2], which is 3. The same slot on the
    // other console must not have changed to it.
    EXPECT_EQ(prog.frmLander.imgLM1alt(2).Picture(), digit(3));
    EXPECT_NE(prog.frmLunar.imgCSM1alt(2).Picture(), digit(3));
    S.ConsoleView = 1;
    front.showReadout(Readout::Altitude, digits);
    EXPECT_EQ(prog.frmLunar.imgCSM1alt(5).Picture(), digit(6));
}

TEST_F(ConsoleFrontTest, AConsoleWithoutTheControlAnswersNothing) {
    const std::array<int16_t, 6> digits{7, 7, 7, 7, 7, 7};
    // Panel 3 of the LM has no clock or ball of its own, yet both calls still draw on the LM's
    // panel 1 controls, because they choose by console and not by panel.
    S.ConsoleView = 6; // LM panel 3 has no caution lamps; the clock and ball are drawn on the LM
    front.showReadout(Readout::Clock, digits);
    front.showBall(3);
    EXPECT_FALSE(front.cautionLamps().has_value());
    EXPECT_NE(prog.frmLunar.imgCSM1mc(0).Picture(), digit(7));
    EXPECT_EQ(prog.frmLander.imgLM1mc(0).Picture(), digit(7));
    EXPECT_NE(prog.frmLunar.imgCSM1gimble.Picture(), prog.frmTime.gimble(3).Picture());
    EXPECT_EQ(prog.frmLander.imgLM1gimble.Picture(), prog.frmTime.gimble(3).Picture());
    // These calls must return quietly when there is no console to draw on: no lamp, no caption and
    // no trace line on either form.
    S.ConsoleView = 7; // nothing at all on the flight screen
    front.lightMasterAlarm();
    front.showAos(true);
    front.showRemarks("LINE");
    EXPECT_FALSE(prog.frmLunar.imgMAlarm.Visible());
    EXPECT_FALSE(prog.frmLander.imgMAlarm.Visible());
    EXPECT_FALSE(prog.frmLunar.imgCSM3Aos.Visible());
    EXPECT_EQ(prog.frmLunar.Remarks.Caption(), "");
    EXPECT_TRUE(traced("remarks").empty());
}

// Each row pairs a view with its lamp images, its state cells and its last index. Lamps and cells
// are compared by address, which proves that the answer refers to the live form and mission state
// and not to copies.
TEST_F(ConsoleFrontTest, CautionLampsFollowThePanelInFront) {
    const struct {
        int16_t view;
        CautionPanel panel;
        const plat::ControlArray<plat::Image>* lamps;
        const int16_t* cells;
        int last;
    } cases[] = {
        {2, CautionPanel::CSM2, &prog.frmLunar.imgCSM2w, S.CSMPanel2Lights.data(), 19},
        {3, CautionPanel::CSM3, &prog.frmLunar.imgCSM3w, S.CSMPanel3Lights.data(), 11},
        {4, CautionPanel::LM1, &prog.frmLander.imgLM1w, S.LMPanel1Lights.data(), 7},
        {5, CautionPanel::LM2, &prog.frmLander.imgLM2w, S.LMPanel2Lights.data(), 11},
    };
    for (const auto& c : cases) {
        S.ConsoleView = c.view;
        ASSERT_TRUE(front.cautionLamps().has_value()) << c.view;
        EXPECT_EQ(front.cautionLamps()->panel, c.panel) << c.view;
        EXPECT_EQ(&front.cautionLamps()->lamps, c.lamps) << c.view;
        EXPECT_EQ(front.cautionLamps()->cells.data(), c.cells) << c.view;
        EXPECT_EQ(front.cautionLamps()->last, c.last) << c.view;
    }
    // Panel 1 of the CSM, panel 3 of the LM and the flight screen have no caution lamps, so the
    // optional must be empty.
    for (int16_t view : {1, 6, 7}) {
        S.ConsoleView = view;
        EXPECT_FALSE(front.cautionLamps().has_value()) << view;
    }
}

TEST_F(ConsoleFrontTest, TheBoardTracesWhatChangesOnIt) {
    S.ConsoleView = 2;
    front.showRemarks("FIRST\rSECOND");
    // Repeating the same text must add no trace line; only a change is traced.
    front.showRemarks("FIRST\rSECOND");
    front.showChecklist("LINE 3\rLINE 2\rLINE 1");
    front.showChecklist("LINE 3\rLINE 2\rLINE 1");
    EXPECT_EQ(prog.frmLunar.Remarks.Caption(), "FIRST\rSECOND");
    EXPECT_EQ(traced("remarks"), (std::vector<std::string>{"remarks \"FIRST / SECOND\""}));
    // The two traces differ in form: remarks join all lines with a slash, while the checklist
    // gives only its first line.
    EXPECT_EQ(traced("checklist"), (std::vector<std::string>{"checklist \"LINE 3\""}));
    S.ConsoleView = 6; // the LM board is another board: it shows the text anew
    front.showChecklist("LINE 3\rLINE 2\rLINE 1");
    EXPECT_EQ(prog.frmLander.MissStat.Caption(), "LINE 3\rLINE 2\rLINE 1");
    // The total is 2: one line from the CSM board and one from the LM board, with the repeat
    // adding none.
    EXPECT_EQ(traced("checklist").size(), 2U);
}

} // namespace

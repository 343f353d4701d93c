#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/crew_script.h"
#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

CrewScript parse(const std::string& text) {
    std::istringstream in(text);
    return parseCrewScript(in);
}

using Op = CrewCommand::Op;

TEST(CrewScript, ReadsEachCommandWithItsArguments) {
    const auto s = parse("# a crew\n"
                         "at 1.5 click frmLunar imgCSM3bf 28\n"
                         "\n"
                         "clock -350 dblclick BackDrop BackImage\n"
                         "at 2 type frmLunar FeedBack go for # launch  \r\n"
                         "at 3 scroll frmLunar Thrust 40   # trailing comment\n"
                         "at 3 scroll docking VScroll1 0 55\n"
                         "at 4 joystick 100 65535 9\n"
                         "at 5 key 13\n"
                         "at 6 dismiss\n"
                         "at 7 close\n"
                         "at 8 screenshot out.png\n"
                         "at 9 spin frmLunar RadioPrime up\n"
                         "at 9 spin frmLander Dial 2 down\n"
                         "at 10 dblclick BackDrop\n");
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    ASSERT_EQ(s.commands.size(), 13u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].op, Op::Click);
    EXPECT_EQ(c[0].time, 1.5);
    EXPECT_EQ(c[0].form, "frmLunar");
    EXPECT_EQ(c[0].control, "imgCSM3bf");
    EXPECT_EQ(c[0].index, 28);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].when, CrewCommand::When::Clock);
    EXPECT_EQ(c[1].time, -350);
    EXPECT_EQ(c[1].index, -1);
    EXPECT_EQ(c[2].text, "go for # launch  ");
    EXPECT_EQ(c[3].index, -1);
    EXPECT_EQ(c[3].value, 40);
    EXPECT_EQ(c[4].index, 0);
    EXPECT_EQ(c[4].value, 55);
    EXPECT_EQ(c[5].x, 100);
    EXPECT_EQ(c[5].y, 65535);
    EXPECT_EQ(c[5].buttons, 9);
    EXPECT_EQ(c[6].value, 13);
    EXPECT_EQ(c[7].op, Op::Dismiss);
    EXPECT_EQ(c[8].op, Op::Close);
    EXPECT_EQ(c[9].text, "out.png");
    EXPECT_EQ(c[10].op, Op::Spin);
    EXPECT_EQ(c[10].control, "RadioPrime");
    EXPECT_EQ(c[10].index, -1);
    EXPECT_TRUE(c[10].up);
    EXPECT_EQ(c[11].index, 2);
    EXPECT_FALSE(c[11].up);
    EXPECT_EQ(c[12].op, Op::DblClick);
    EXPECT_EQ(c[12].form, "BackDrop");
    EXPECT_EQ(c[12].control, "");
}

struct BadLine {
    const char* line;
    const char* problem;
};

class CrewScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(CrewScriptBadLine, IsReportedWithItsLineNumber) {
    const auto s = parse("at 1 close\n" + std::string(GetParam().line) + "\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], std::string("line 2: ") + GetParam().problem);
    EXPECT_EQ(s.commands.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CrewScriptBadLine,
    ::testing::Values(
        BadLine{"click a b", "expected 'at <seconds>' or 'clock <n>'"},
        BadLine{"at soon close", "bad time 'soon'"}, BadLine{"at 1", "missing command"},
        BadLine{"at 1 jump", "unknown command 'jump'"},
        BadLine{"at 1 click frmLunar", "click needs <form> <control> [index]"},
        BadLine{"at 1 click f c x", "bad index 'x'"}, BadLine{"at 1 key", "key needs one key code"},
        BadLine{"at 1 scroll f c 1 2 3", "scroll needs <form> <control> [index] <value>"},
        BadLine{"at 1 joystick 1 2", "joystick needs <x> <y> <buttons>"},
        BadLine{"at 1 close now", "close takes no arguments"},
        BadLine{"at 1 spin f c", "spin needs <form> <control> [index] up|down"},
        BadLine{"at 1 spin f c 1 left", "spin needs <form> <control> [index] up|down"},
        BadLine{"at 1 spin f c x up", "bad index 'x'"},
        BadLine{"at 1 dblclick", "dblclick needs <form> [<control> [index]]"}));

TEST(CrewScript, ScheduledCommandsDriveTheProgram) {
    Harness h;
    struct F : Form {
        explicit F(Application& app) : Form(app, "f") {
            setScaleMode(kScalePixels);
            b.Move(10, 10, 50, 20);
            b.onClick = [this] { clickTimes.push_back(this->app().now()); };
            endDesign();
        }
        CommandButton b{*this, "b"};
        std::vector<int64_t> clickTimes;
    } f{h.app()};
    f.Show();
    // A mission clock that starts at -10 and steps once a second.
    const MissionClockSource clock = [&]() -> std::optional<int> {
        return -10 + static_cast<int>(h.now() / 1'000'000);
    };
    const auto s = parse("at 0.5 click f b\nclock -8 click f b\n");
    scheduleCrewScript(h, s, clock);
    h.runFor(3'000'000);
    ASSERT_EQ(f.clickTimes.size(), 2u);
    EXPECT_EQ(f.clickTimes[0], 500'000);
    EXPECT_EQ(f.clickTimes[1], 2'000'000);
}

// A player's spin presses each half of the button, and a double click on a form lands on its
// own surface, never on a control over it.
TEST(CrewScript, SpinsBothWaysAndDoubleClicksTheFormItself) {
    Harness h;
    struct F : Form {
        explicit F(Application& app) : Form(app, "f") {
            setScaleMode(kScalePixels);
            setWidth(100 * kTwipsPerPixel);
            setHeight(60 * kTwipsPerPixel);
            // The button covers the top left corner, where a naive double click would land.
            cover.Move(0, 0, 40, 40);
            cover.onDblClick = [this] { presses.push_back("cover"); };
            dial.Move(60, 0, 20, 40);
            dial.onSpinUp = [this] { presses.push_back("up"); };
            dial.onSpinDown = [this] { presses.push_back("down"); };
            endDesign();
        }
        void Form_DblClick() override { presses.push_back("form"); }
        PictureBox cover{*this, "cover"};
        SpinButton dial{*this, "dial"};
        std::vector<std::string> presses;
    } f{h.app()};
    f.Show();
    scheduleCrewScript(h,
                       parse("at 0.1 spin f dial up\nat 0.2 spin f dial down\n"
                             "at 0.3 spin f dial up\nat 0.4 dblclick f\n"),
                       {});
    h.runFor(1'000'000);
    EXPECT_EQ(f.presses, (std::vector<std::string>{"up", "down", "up", "form"}));
}

} // namespace
} // namespace plat

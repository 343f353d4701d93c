/*
 * Checks the text scripts that play a user's actions: parsing them into commands, refusing
 * malformed or oversized input with a line number, and running them against real forms. A script
 * is first parsed into commands and errors, then scheduled on the harness, and nothing happens
 * until the harness runs its clock forward. Commands fire either at a run time in seconds or when
 * a mission clock reaches a number. The running cases use small local forms whose handlers record
 * what arrived, so both the order and the target of each action can be compared.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

#include "platform/headless/crew_script.h"
#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"
#include "tests/support/temp_folder.h"

namespace plat {
namespace {

CrewScript parse(const std::string& text) {
    std::istringstream in(text);
    // The 600 is the length of the run in seconds and the upper limit for 'at' times, which is why
    // it appears in the time errors expected below.
    return parseCrewScript(in, 600);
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
    // Fifteen lines less the comment and the blank one.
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
    // An index of -1 stands for a control named without one.
    EXPECT_EQ(c[1].index, -1);
    // The text of 'type' runs to the end of the line as written, so the '#' and the trailing
    // spaces stay and just the carriage return is dropped. After the other commands a '#' starts a
    // comment.
    EXPECT_EQ(c[2].text, "go for # launch  ");
    EXPECT_EQ(c[3].index, -1);
    // A lone number after the control is the value, not the index. With two numbers, as in '0 55'
    // on the next scroll line, the first is the index.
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
    // Without a control, dblclick is aimed at the form itself, which is told by the empty name.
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

// Several cases sit just past a limit, such as index 32768, key 256 and time 600.5. The index
// 4294967324 is 2^32 + 28, so a parser that cut it to 32 bits would quietly click element 28
// instead of refusing it.
INSTANTIATE_TEST_SUITE_P(
    Lines, CrewScriptBadLine,
    ::testing::Values(
        BadLine{"click a b", "expected 'at <seconds>' or 'clock <n>'"},
        BadLine{"at soon close", "bad time 'soon' (0 to the run's 600 seconds)"},
        BadLine{"at 1 jump", "unknown command 'jump'"}, BadLine{"at 1", "missing command"},
        BadLine{"at 1 click frmLunar", "click needs <form> <control> [index]"},
        BadLine{"at 1 click f c x", "bad index 'x' (0 to 32767)"},
        BadLine{"at 1 key", "key needs one key code (1 to 255)"},
        BadLine{"at 1 scroll f c 1 2 3", "scroll needs <form> <control> [index] <value>"},
        BadLine{"at 1 joystick 1 2",
                "joystick needs <x> <y> <buttons> (axes 0 to 65535, buttons 0 to 15)"},
        BadLine{"at 1 close now", "close takes no arguments"},
        BadLine{"at 1 spin f c", "spin needs <form> <control> [index] up|down"},
        BadLine{"at 1 spin f c 1 left", "spin needs <form> <control> [index] up|down"},
        BadLine{"at 1 spin f c x up", "bad index 'x' (0 to 32767)"},
        BadLine{"at 1 dblclick", "dblclick needs <form> [<control> [index]]"},
        // Numbers out of range or with anything around them never wrap or run at once.
        BadLine{"at 1e300 close", "bad time '1e300' (0 to the run's 600 seconds)"},
        BadLine{"at 600.5 close", "bad time '600.5' (0 to the run's 600 seconds)"},
        BadLine{"at -1 close", "bad time '-1' (0 to the run's 600 seconds)"},
        BadLine{"at inf close", "bad time 'inf' (0 to the run's 600 seconds)"},
        BadLine{"at nan close", "bad time 'nan' (0 to the run's 600 seconds)"},
        BadLine{"at 2s close", "bad time '2s' (0 to the run's 600 seconds)"},
        BadLine{"clock 1e10 close", "bad clock '1e10'"},
        BadLine{"at 1 click f c 4294967324", "bad index '4294967324' (0 to 32767)"},
        BadLine{"at 1 click f c -1", "bad index '-1' (0 to 32767)"},
        BadLine{"at 1 click f c 28x", "bad index '28x' (0 to 32767)"},
        BadLine{"at 1 click f c 32768", "bad index '32768' (0 to 32767)"},
        BadLine{"at 1 key 256", "key needs one key code (1 to 255)"},
        BadLine{"at 1 key 0x0d", "key needs one key code (1 to 255)"},
        BadLine{"at 1 scroll f c 40000", "bad value '40000' (-32768 to 32767)"},
        BadLine{"at 1 joystick 65536 0 0",
                "joystick needs <x> <y> <buttons> (axes 0 to 65535, buttons 0 to 15)"},
        BadLine{"at 1 joystick 0 0 16",
                "joystick needs <x> <y> <buttons> (axes 0 to 65535, buttons 0 to 15)"}));

// A script of any size costs at most the limits: an endless line or an endless count of lines
// is refused without reading on.
TEST(CrewScript, RefusesOverlongLinesAndTooManyLines) {
    CrewScriptReader longLine;
    longLine.feed("at 1 close\n");
    // The 14 characters of the command plus 4096 more make 4110 bytes with no line end yet. The
    // reader has to give up here, without waiting for the newline.
    longLine.feed("at 2 type f c " + std::string(kMaxCrewLineBytes, 'x'));
    EXPECT_FALSE(longLine.reading());
    longLine.feed("\nat 3 close\n");
    auto s = longLine.finish();
    // One error in total: what is fed after the refusal is neither parsed nor reported.
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], "line 2: longer than 4096 bytes");

    const std::string many(static_cast<size_t>(kMaxCrewScriptLines - 1), '\n');
    EXPECT_TRUE(parseCrewScript(many + "at 1 close").errors.empty());
    s = parseCrewScript(many + "\nat 1 close\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], "more than 1000000 lines");

    // A line of exactly the limit is fine, whatever pieces it comes in.
    CrewScriptReader pieces;
    // The prefix is 14 bytes, so the line is exactly 4096 long. It has no line end, so finish()
    // must also complete a last open line.
    const std::string line = "at 1 type f c " + std::string(kMaxCrewLineBytes - 14, 'y');
    for (char ch : line) pieces.feed(std::string_view(&ch, 1));
    s = pieces.finish();
    ASSERT_TRUE(s.errors.empty());
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.commands[0].text.size(), kMaxCrewLineBytes - 14);
}

TEST(CrewScript, OnlyARegularFileIsReadAsAScript) {
    testing_support::TempFolder dir;
    const auto good = readCrewScriptFile(dir.file("a.crew", "at 1 close\n"), 600);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->commands.size(), 1u);
    // Opening a pipe for reading normally waits for a writer, and /dev/zero has no end, so a
    // reader that did not check the kind of file first would hang here instead of returning.
    const std::string fifo = (dir.path() / "fifo.crew").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& bad : {fifo, dir.path().string(), std::string("/dev/zero"),
                                   (dir.path() / "missing.crew").string()})
        EXPECT_FALSE(readCrewScriptFile(bad, 600)) << bad;
}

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
        // Whole seconds only: the clock goes from -10 to -8 when the run reaches 2,000,000
        // microseconds, which is when the second click is expected.
        return -10 + static_cast<int>(h.now() / 1'000'000);
    };
    const auto s = parse("at 0.5 click f b\nclock -8 click f b\n");
    scheduleCrewScript(h, s, clock);
    h.runFor(3'000'000);
    ASSERT_EQ(f.clickTimes.size(), 2u);
    // Times are in microseconds, so 'at 0.5' is 500,000.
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
        // Records a double click that reaches the form's own surface; one that landed on the
        // picture box would be recorded as 'cover'.
        void Form_DblClick() override { presses.push_back("form"); }
        PictureBox cover{*this, "cover"};
        SpinButton dial{*this, "dial"};
        std::vector<std::string> presses;
    } f{h.app()};
    f.Show();
    // The script has no 'clock' lines, so an empty clock source will do.
    scheduleCrewScript(h,
                       parse("at 0.1 spin f dial up\nat 0.2 spin f dial down\n"
                             "at 0.3 spin f dial up\nat 0.4 dblclick f\n"),
                       {});
    h.runFor(1'000'000);
    // Checks order as well as content: both halves of the spin button work in turn, and 'cover'
    // must not appear.
    EXPECT_EQ(f.presses, (std::vector<std::string>{"up", "down", "up", "form"}));
}

// What cannot be done as written is told with its line and not done: above all a click on a
// hidden control never lands on whatever lies under it.
TEST(CrewScript, CommandsThatCannotBeCarriedOutAreReportedAndNotDone) {
    Harness h;
    struct F : Form {
        explicit F(Application& app) : Form(app, "f") {
            setScaleMode(kScalePixels);
            under.Move(10, 10, 50, 20);
            under.onClick = [this] { ++underClicks; };
            // Has exactly the same place as the visible button, so a click sent by position alone
            // would hit that button and raise its count.
            hidden.Move(10, 10, 50, 20);
            hidden.setVisible(false);
            endDesign();
        }
        CommandButton under{*this, "under"};
        CommandButton hidden{*this, "hidden"};
        int underClicks = 0;
    } f{h.app()};
    f.Show();
    std::vector<std::string> problems;
    // The first ten lines fail for different causes, nine of them tied to a target or path and one
    // to a missing message box. They share the time 0.1, so the list below also shows that
    // commands due together run in script order. The last line proves that the failures do not
    // stop the script.
    scheduleCrewScript(h,
                       parse("at 0.1 click nosuch under\n"
                             "at 0.1 click f nosuch\n"
                             "at 0.1 click f under 3\n"
                             "at 0.1 click f hidden\n"
                             "at 0.1 spin f under up\n"
                             "at 0.1 scroll f under 5\n"
                             "at 0.1 type f hidden words\n"
                             "at 0.1 dismiss\n"
                             "at 0.1 screenshot /no/such/folder/x.png\n"
                             "at 0.1 dblclick nosuch\n"
                             "at 0.2 click f under\n"),
                       {}, [&](const std::string& p) { problems.push_back(p); });
    h.runFor(1'000'000);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "line 1: unknown form 'nosuch'",
                            "line 2: no control 'nosuch' on f",
                            "line 3: no control 'under 3' on f",
                            "line 4: 'hidden' on f is hidden",
                            "line 5: 'under' on f is not a spin button",
                            "line 6: 'under' on f is not a scroll bar",
                            "line 7: 'hidden' on f is hidden",
                            "line 8: no message box to dismiss",
                            "line 9: cannot write /no/such/folder/x.png",
                            "line 10: unknown form 'nosuch'",
                        }));
    EXPECT_EQ(f.underClicks, 1) << "only the last line's click";
}

// Conditions that have fired are never looked at again, and many waiting clock lines cost the
// pass one look at the first of them.
TEST(CrewScript, FiredAndWaitingConditionsCostNothing) {
    Harness h;
    int looks = 0;
    // The condition is true at the first look, so it must be dropped then; a run of 100,000
    // microseconds would otherwise look at it again.
    h.when(
        [&] {
            ++looks;
            return true;
        },
        [] {});
    h.runFor(100'000);
    EXPECT_EQ(looks, 1);

    int reads = 0;
    const MissionClockSource clock = [&]() -> std::optional<int> {
        ++reads;
        // The clock stands still below 0, the lowest number in the script, so none of the waiting
        // lines comes due.
        return -360;
    };
    std::string lines;
    // 100,000 lines stay well under the line limit, so the script is accepted whole.
    for (int i = 0; i < 100'000; ++i) lines += "clock " + std::to_string(i) + " key 13\n";
    scheduleCrewScript(h, parse(lines), clock);
    int passes = 0;
    h.app().addPassHook([&] { ++passes; });
    h.runFor(10'000'000);
    // Makes sure that enough passes took place for the comparison below to mean something.
    ASSERT_GT(passes, 100);
    // At most one clock read in a pass, on average, however many lines wait. A separate condition
    // for every line would read it up to 100,000 times as often.
    EXPECT_LE(reads, passes);
}

} // namespace
} // namespace plat

// The headless stand-ins for processes, joystick and message boxes.
#include <gtest/gtest.h>

#include "platform/headless/recorded_message_boxes.h"
#include "platform/headless/scripted_joystick.h"
#include "platform/headless/scripted_processes.h"

namespace {

// processes is built on clock and trace, so both are declared before it; a test makes a run end by
// moving the clock, with no real waiting.
class ScriptedProcessesTest : public ::testing::Test {
protected:
    plat::VirtualClock clock;
    plat::Trace trace{true};
    plat::ScriptedProcesses processes{clock, trace};
};

// Times are microseconds. A start at 1000 that runs for 5000000 is over at 5001000: at 5000999 it
// is still running, one microsecond later it is not.
TEST_F(ScriptedProcessesTest, RunsForItsVirtualDuration) {
    processes.addProgram("/d/avi/clipshow.exe", 5000000);
    clock.advance(1000);
    int handle = processes.start("/d/avi/clipshow.exe", {"-pfx", "-f4 ", "d:\\avi\\x.avi"}, "/d");
    ASSERT_GT(handle, 0);
    EXPECT_TRUE(processes.running(handle));
    clock.sleepUntil(1000 + 4999999);
    EXPECT_TRUE(processes.running(handle));
    clock.advance(1);
    EXPECT_FALSE(processes.running(handle));

    int again = processes.start("/d/avi/clipshow.exe", {}, "");
    EXPECT_NE(again, handle);
    EXPECT_TRUE(processes.running(again)) << "each run has its own start time";
}

// A start that cannot be made, for a program never added or one told to fail, returns 0 yet still
// leaves a record and a trace entry; a start that is made has a handle above 0.
TEST_F(ScriptedProcessesTest, RecordsEveryStartMadeOrFailed) {
    processes.addProgram("/p/taurel9.exe", 0);
    processes.addProgram("/p/broken", 10);
    processes.failStarts("/p/broken");
    clock.advance(42);
    int made = processes.start("/p/taurel9.exe", {"nosim"}, "/p");
    EXPECT_EQ(processes.start("/p/unknown", {"a b"}, ""), 0);
    EXPECT_EQ(processes.start("/p/broken", {}, ""), 0);
    ASSERT_GT(made, 0);
    EXPECT_FALSE(processes.running(made)) << "a zero-length run has exited by the first look";

    ASSERT_EQ(processes.starts().size(), 3u);
    const auto& first = processes.starts()[0];
    EXPECT_EQ(first.micros, 42);
    EXPECT_EQ(first.program, "/p/taurel9.exe");
    EXPECT_EQ(first.args, std::vector<std::string>{"nosim"});
    EXPECT_EQ(first.workingDir, "/p");
    EXPECT_EQ(first.handle, made);
    EXPECT_EQ(processes.starts()[1].handle, 0);

    ASSERT_EQ(trace.entries().size(), 3u);
    EXPECT_EQ(trace.entries()[0].micros, 42);
    EXPECT_EQ(trace.entries()[0].what,
              "process start \"/p/taurel9.exe\" \"nosim\" in \"/p\" -> " + std::to_string(made));
    // An argument with a space stays one quoted item, and an empty working directory is written as
    // an empty pair of quotes.
    EXPECT_EQ(trace.entries()[1].what, "process start \"/p/unknown\" \"a b\" in \"\" -> 0");
}

TEST_F(ScriptedProcessesTest, OpenEndedRunLastsUntilEnded) {
    processes.addProgram("player", plat::ScriptedProcesses::kUntilEnded);
    int handle = processes.start("player", {}, "");
    // An hour in microseconds is 3600000000, more than a 32-bit int can hold, hence the LL.
    clock.advance(3600LL * 1000000);
    EXPECT_TRUE(processes.running(handle));
    processes.end(handle);
    EXPECT_FALSE(processes.running(handle));
    // A handle that no start gave out counts as not running.
    EXPECT_FALSE(processes.running(handle + 1));
}

// A failed read must not touch the caller's state, so x gets a marker value first, 5 and later 77,
// and is checked afterwards.
TEST(ScriptedJoystickTest, UnpluggedLeavesTheStateAlone) {
    plat::ScriptedJoystick joystick;
    plat::JoystickState state;
    state.x = 5;
    EXPECT_EQ(joystick.read(state), plat::kJoystickUnplugged);
    EXPECT_EQ(state.x, 5u);

    // The state can be set while the stick is unplugged; the first read after plugging in returns
    // it.
    joystick.set({0, 65535, 0b0011});
    joystick.plug(true);
    EXPECT_EQ(joystick.read(state), 0);
    EXPECT_EQ(state.x, 0u);
    EXPECT_EQ(state.y, 65535u);
    EXPECT_EQ(state.buttons, 0b0011u);

    joystick.plug(false);
    state.x = 77;
    EXPECT_EQ(joystick.read(state), plat::kJoystickUnplugged);
    EXPECT_EQ(state.x, 77u);
    // Failed reads count too: two unplugged and one good.
    EXPECT_EQ(joystick.reads(), 3);
}

// The time recorded is the clock's at the call, here 7 microseconds, and the trace gets one line
// with title and text in quotes.
TEST(RecordedMessageBoxesTest, RecordsTitleTextAndTime) {
    plat::VirtualClock clock;
    plat::Trace trace{true};
    plat::RecordedMessageBoxes boxes(clock, trace);
    clock.advance(7);
    boxes.show("Taurel 9", "Mixer failure");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].micros, 7);
    EXPECT_EQ(boxes.shown()[0].title, "Taurel 9");
    EXPECT_EQ(boxes.shown()[0].text, "Mixer failure");
    ASSERT_EQ(trace.entries().size(), 1u);
    EXPECT_EQ(trace.entries()[0].what, "message box \"Taurel 9\" \"Mixer failure\"");
}

} // namespace

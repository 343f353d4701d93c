/*
 * Checks PosixProcesses by starting small system programs and looking at what they leave behind.
 * start gives a positive handle or 0, running is polled until the child has ended, and stop ends a
 * child together with what it started. The tests also cover what a child receives: its arguments,
 * working folder, descriptors and input. A final test reads the trace of two starts.
 */
#include "platform/system/posix_processes.h"

#include "platform/system/clock.h"
#include "platform/system/trace.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Polls until the process has exited; false when it is still running after five seconds.
bool waitForExit(plat::Processes& processes, int handle) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (processes.running(handle)) {
        // The limit keeps a child that hangs from blocking the whole test run.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class PosixProcessesTest : public ::testing::Test {
protected:
    plat::PosixProcesses processes;
    testing_support::TempFolder folder;
};

TEST_F(PosixProcessesTest, RunningUntilExitThenNot) {
    // The child sleeps 0.3 s so that the first running() below still finds it alive.
    int handle = processes.start("/bin/sleep", {"0.3"}, "");
    ASSERT_GT(handle, 0);
    EXPECT_TRUE(processes.running(handle));
    EXPECT_TRUE(waitForExit(processes, handle));
    EXPECT_FALSE(processes.running(handle)) << "an exited handle stays exited";
}

TEST_F(PosixProcessesTest, HandlesAreDistinctAndUnknownOnesAreNotRunning) {
    int a = processes.start("/bin/true", {}, "");
    int b = processes.start("/bin/true", {}, "");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(waitForExit(processes, a));
    EXPECT_TRUE(waitForExit(processes, b));
    EXPECT_FALSE(processes.running(0));
    EXPECT_FALSE(processes.running(-1));
    // A number well beyond the handles given out so far.
    EXPECT_FALSE(processes.running(b + 100));
}

TEST_F(PosixProcessesTest, ArgumentsReachTheProgramVerbatim) {
    // With a shell in between, the blanks, quotes, ';', '$' and '*' here would be reinterpreted.
    const std::string source = "src; rm -rf 'q' \"d\" $HOME *.txt";
    const std::string target = "copy of it; echo $(id) `x`.txt";
    folder.file(source, "payload\n");
    // cp fails unless both names arrive unchanged as one argument each, so the copied content
    // proves it.
    int handle = processes.start(
        "/bin/cp", {(folder.path() / source).string(), (folder.path() / target).string()}, "");
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(waitForExit(processes, handle));
    EXPECT_EQ(testing_support::readFile(folder.path() / target), "payload\n");
}

// Whatever this program has open (font files, the trace, sockets of the display) stays here,
// close-on-exec or not: the child sees its three standard descriptors and nothing else.
TEST_F(PosixProcessesTest, ChildrenGetOnlyTheStandardDescriptors) {
    const int leaked = ::open("/dev/null", O_RDONLY); // no O_CLOEXEC
    ASSERT_GE(leaked, 0);
    // A second copy at a high number, so closing just the first few descriptors would not be
    // enough. dup2 also leaves close-on-exec off.
    ASSERT_EQ(::dup2(leaked, 42), 42);
    const std::string listing = (folder.path() / "fds.txt").string();
    // The first argument after the script becomes $0, here the output file. exec replaces the
    // shell with ls, so /proc/self is ls itself and no descriptor of the shell is listed.
    const int handle =
        processes.start("/bin/sh", {"-c", "exec ls /proc/self/fd > \"$0\"", listing}, "");
    ASSERT_GT(handle, 0);
    // The result is kept and checked after both descriptors are closed, since a failed ASSERT
    // leaves the test at once.
    const bool exited = waitForExit(processes, handle);
    ::close(42);
    ::close(leaked);
    ASSERT_TRUE(exited);
    // ls itself holds one more, the folder it lists.
    std::istringstream fds(testing_support::readFile(listing));
    std::vector<int> seen;
    for (int fd; fds >> fd;) seen.push_back(fd);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
}

// The third field of the stat file is the state, and Z is a process that has ended but was not yet
// collected. That counts as ended: the process is a grandchild, so this program cannot wait for
// it. Splitting at blanks works because the name of sleep has none.
bool goneOrZombie(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string skip, state;
    if (!(stat >> skip >> skip >> state)) return true;
    return state == "Z";
}

// A player script and the player it started end together, the one deaf to the polite request
// too.
TEST_F(PosixProcessesTest, StopEndsTheProcessAndWhatItStarted) {
    const std::string pidFile = (folder.path() / "child.pid").string();
    // Both scripts start a sleep in the background and write its pid to $0. The second ignores
    // TERM, and an ignored signal stays ignored in the programs it starts, so neither process ends
    // on a TERM.
    for (const std::string& script : {std::string("sleep 30 & echo $! > \"$0\"; wait"),
                                      std::string("trap '' TERM; sleep 30 & echo $! > \"$0\"; "
                                                  "while :; do wait; done")}) {
        // Without this the second round could read the pid left by the first.
        std::filesystem::remove(pidFile);
        const int handle = processes.start("/bin/sh", {"-c", script, pidFile}, "");
        ASSERT_GT(handle, 0);
        pid_t child = 0;
        // Waits up to 5 s for the script to write the pid; a missing or still empty file leaves
        // child at 0.
        for (int i = 0; i < 500 && child == 0; ++i) {
            std::ifstream(pidFile) >> child;
            if (child == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_GT(child, 0) << script;
        ASSERT_TRUE(processes.running(handle));
        processes.stop(handle);
        // Asked without polling: the started process must be over by the time stop returns. The
        // grandchild gets up to 2 s more below.
        EXPECT_FALSE(processes.running(handle)) << script;
        for (int i = 0; i < 200 && !goneOrZombie(child); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(goneOrZombie(child)) << script;
    }
    processes.stop(12345); // unknown: nothing happens
}

TEST_F(PosixProcessesTest, RunsInTheWorkingFolder) {
    folder.file("in.txt", "here");
    // Both names are relative, so cp finds and writes them only if it runs in the given folder.
    int handle = processes.start("/bin/cp", {"in.txt", "out.txt"}, folder.path().string());
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(waitForExit(processes, handle));
    EXPECT_EQ(testing_support::readFile(folder.path() / "out.txt"), "here");
}

TEST_F(PosixProcessesTest, InputIsTheNullDevice) {
    // Give this process an input that never ends: a child that inherited it would block.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ASSERT_EQ(::write(pipeFds[1], "leak", 4), 4);
    // Standard input is swapped only around the start and then restored, so the rest of the run
    // keeps its own.
    int savedStdin = ::dup(STDIN_FILENO);
    ::dup2(pipeFds[0], STDIN_FILENO);

    // tee copies its input to the file, so an inherited pipe would show up there as "leak".
    int handle = processes.start("/usr/bin/tee", {(folder.path() / "seen.txt").string()}, "");

    ::dup2(savedStdin, STDIN_FILENO);
    ::close(savedStdin);
    ::close(pipeFds[0]);
    ASSERT_GT(handle, 0);
    // The write end of the pipe stays open until after this wait; closing it earlier would give
    // even an inherited pipe an end and hide the hang.
    bool exited = waitForExit(processes, handle);
    ::close(pipeFds[1]);
    ASSERT_TRUE(exited);
    EXPECT_EQ(testing_support::readFile(folder.path() / "seen.txt"), "");
}

TEST_F(PosixProcessesTest, WhatCannotBeStartedGivesZero) {
    auto plain = folder.file("not-executable.sh", "#!/bin/sh\n");
    ::chmod(plain.c_str(), 0644);
    auto marker = folder.path() / "ran";
    struct Case {
        std::string program, workingDir;
    };
    for (const Case& c :
         {Case{"/no/such/program", ""}, Case{plain, ""}, Case{folder.path().string(), ""},
          Case{"", ""}, Case{"/bin/true", (folder.path() / "missing-dir").string()}}) {
        // Each failure must be known by the time start returns, including those that show only
        // when the program is executed or the folder is entered.
        EXPECT_EQ(processes.start(c.program, {}, c.workingDir), 0)
            << c.program << " in " << c.workingDir;
    }
    // A failed start must not have run anything.
    EXPECT_EQ(processes.start("/bin/cp", {plain, marker.string()},
                              (folder.path() / "missing-dir").string()),
              0);
    // If the missing folder had been ignored, cp would have made this file, as both its paths are
    // absolute.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

} // namespace

// The real program's trace names each start as the runner's does, refused ones with handle 0.
TEST(PosixProcessesTrace, EachStartIsTraced) {
    plat::Trace trace(true);
    plat::VirtualClock clock;
    // A time other than zero shows that the entry takes its time from the clock.
    clock.sleepUntil(2'000'000);
    plat::PosixProcesses processes(&trace, &clock);
    const int handle = processes.start("/bin/true", {"nosim", "a b"}, "/");
    ASSERT_GT(handle, 0);
    processes.start("/no/such/program", {}, "");
    ASSERT_EQ(trace.entries().size(), 2u);
    EXPECT_EQ(trace.entries()[0].micros, 2'000'000);
    // Each argument is quoted on its own, so "a b" can be told from two arguments. The handle
    // differs from run to run and is put in from the result.
    EXPECT_EQ(trace.entries()[0].what,
              "process start \"/bin/true\" \"nosim\" \"a b\" in \"/\" -> " +
                  std::to_string(handle));
    EXPECT_EQ(trace.entries()[1].what, "process start \"/no/such/program\" in \"\" -> 0");
    // Lets the child end before the test leaves its objects.
    EXPECT_TRUE(waitForExit(processes, handle));
}

/*
 * Starts child processes with posix_spawn and tracks them in live_, the map that start(),
 * running() and stop() share. A handle enters the map only after a successful spawn and leaves it
 * when running() finds the child gone or stop() takes it over, so later calls with that handle
 * find nothing. Nothing reaps in the background: an exited child stays a zombie until running(),
 * stop() or the destructor waits for it.
 */
#include "platform/system/posix_processes.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/system/clock.h"
#include "platform/system/trace.h"

extern char** environ;

namespace plat {

namespace {

bool isExecutableFile(const std::string& program) {
    struct stat st {};
    return !program.empty() && ::stat(program.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(program.c_str(), X_OK) == 0;
}

// Owns the spawn attributes for the duration of one start.
struct FileActions {
    posix_spawn_file_actions_t actions;
    bool ok;
    FileActions() : ok(posix_spawn_file_actions_init(&actions) == 0) {}
    ~FileActions() {
        if (ok) posix_spawn_file_actions_destroy(&actions);
    }
};

} // namespace

PosixProcesses::~PosixProcesses() {
    // WNOHANG keeps the destructor from blocking on a child that still runs.
    for (auto& [handle, pid] : live_) {
        int status = 0;
        ::waitpid(pid, &status, WNOHANG);
    }
}

int PosixProcesses::start(const std::string& program, const std::vector<std::string>& args,
                          const std::string& workingDir) {
    const int handle = spawn(program, args, workingDir);
    // A failed start is traced too, with handle 0; without a clock the time is 0.
    if (trace_)
        trace_->add(clock_ ? clock_->nowMicros() : 0,
                    processStartTrace(program, args, workingDir, handle));
    return handle;
}

int PosixProcesses::spawn(const std::string& program, const std::vector<std::string>& args,
                          const std::string& workingDir) {
    if (!isExecutableFile(program)) return 0;

    FileActions fa;
    if (!fa.ok) return 0;
    if (posix_spawn_file_actions_addopen(&fa.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0)
        return 0;
    // Font files, the trace, the display's sockets: nothing of ours goes to another program,
    // whether or not it was opened close-on-exec.
    if (posix_spawn_file_actions_addclosefrom_np(&fa.actions, STDERR_FILENO + 1) != 0) return 0;
    if (!workingDir.empty() &&
        posix_spawn_file_actions_addchdir_np(&fa.actions, workingDir.c_str()) != 0)
        return 0;

    // argv points into these strings, so the vector must be complete before the first pointer is
    // taken: growing it later could move the text.
    std::vector<std::string> argvStrings;
    argvStrings.reserve(args.size() + 1);
    argvStrings.push_back(program);
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argvStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return 0;
    // Group 0 means a new group whose id is the child's own process id, which is what lets stop()
    // signal the whole group as -pid.
    const bool grouped = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP) == 0 &&
                         posix_spawnattr_setpgroup(&attributes, 0) == 0;
    pid_t pid = 0;
    const bool spawned = grouped && posix_spawn(&pid, program.c_str(), &fa.actions, &attributes,
                                                argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (!spawned) return 0;
    int handle = ++lastHandle_;
    live_[handle] = pid;
    return handle;
}

bool PosixProcesses::running(int handle) {
    auto it = live_.find(handle);
    if (it == live_.end()) return false;
    int status = 0;
    pid_t r = ::waitpid(it->second, &status, WNOHANG);
    if (r == 0) return true;
    // An interrupted wait says nothing about the child, so it counts as running and the next call
    // asks again.
    if (r < 0 && errno == EINTR) return true;
    // Exited, or no longer our child (already reaped elsewhere): either way it is gone.
    live_.erase(it);
    return false;
}

void PosixProcesses::stop(int handle) {
    auto it = live_.find(handle);
    if (it == live_.end()) return;
    const pid_t pid = it->second;
    // Forgotten before the wait, so from here on the handle is not running and a second stop()
    // returns at once.
    live_.erase(it);
    if (trace_) trace_->add(clock_ ? clock_->nowMicros() : 0, processStopTrace(handle));
    ::kill(-pid, SIGTERM);
    bool reaped = false;
    // Real time, not clock_: the child exits in real time whatever clock the trace uses. At 5 ms a
    // poll, the 500,000 microseconds allow about 100 polls.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::microseconds(kStopGraceMicros);
    while (!reaped && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        reaped = ::waitpid(pid, &status, WNOHANG) != 0;
        if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Whatever of the group is left (the player a script started, a child deaf to the request)
    // goes now.
    ::kill(-pid, SIGKILL);
    // Reached unreaped only when the grace ran out. This wait blocks, and only an interrupting
    // signal repeats it.
    while (!reaped) {
        int status = 0;
        reaped = ::waitpid(pid, &status, 0) >= 0 || errno != EINTR;
    }
}

} // namespace plat

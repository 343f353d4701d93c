#pragma once
// Processes on a POSIX host: posix_spawn with an argument vector (no shell ever parses the
// arguments), stdin from /dev/null, stdout and stderr shared with this program, no other
// descriptor inherited. Handles count
// up from 1 and are never reused, so a handle whose process was reaped stays "not running"
// even when the system later reuses its process id.
#include "platform/system/process.h"

#include <map>
#include <sys/types.h>

namespace plat {

class Clock;
class Trace;

class PosixProcesses final : public Processes {
public:
    // Each start, made or failed, is traced when `trace` is given.
    explicit PosixProcesses(Trace* trace = nullptr, const Clock* clock = nullptr)
        : trace_(trace), clock_(clock) {}
    PosixProcesses(const PosixProcesses&) = delete;
    PosixProcesses& operator=(const PosixProcesses&) = delete;
    // Children still running are left to run; the ones that have exited are reaped.
    ~PosixProcesses() override;

    // 0 without spawning when `program` is not an executable regular file, and 0 when the
    // spawn fails (for example a `workingDir` that does not exist).
    int start(const std::string& program, const std::vector<std::string>& args,
              const std::string& workingDir) override;
    // Reaps the process once it has exited.
    bool running(int handle) override;
    // Each child leads a process group of its own, so a player script and the player it runs
    // end together: asked to terminate, then killed if still there after kStopGraceMicros.
    void stop(int handle) override;

    static constexpr int64_t kStopGraceMicros = 500'000;

private:
    int spawn(const std::string& program, const std::vector<std::string>& args,
              const std::string& workingDir);

    Trace* trace_;
    const Clock* clock_;
    std::map<int, pid_t> live_; // handle -> process id, until reaped
    int lastHandle_ = 0;
};

} // namespace plat

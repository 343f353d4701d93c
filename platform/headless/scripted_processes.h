#pragma once
// Processes for tests: nothing is started. A test declares which programs exist and how long
// each runs in virtual time; every start, made or failed, is recorded in order and traced as
//   process start "<program>" "<arg>"... in "<dir>" -> <handle>
// with handle 0 for a start that failed.
#include "platform/system/clock.h"
#include "platform/system/process.h"
#include "platform/system/trace.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plat {

class ScriptedProcesses final : public Processes {
public:
    // A program declared with this duration runs until end() is called for its handle.
    static constexpr int64_t kUntilEnded = -1;

    struct Start {
        int64_t micros = 0; // virtual time of the start
        std::string program;
        std::vector<std::string> args;
        std::string workingDir;
        int handle = 0; // 0: the start failed
    };

    ScriptedProcesses(const Clock& clock, Trace& trace) : clock_(clock), trace_(trace) {}

    // `program` exists (matched exactly as it is passed to start) and each run of it lasts
    // `runMicros` of virtual time (0: it has exited by the first look).
    void addProgram(const std::string& program, int64_t runMicros);
    // Starts of `program` fail although it exists (it cannot be started).
    void failStarts(const std::string& program, bool fail = true);
    // Ends a running process now.
    void end(int handle);

    int start(const std::string& program, const std::vector<std::string>& args,
              const std::string& workingDir) override;
    bool running(int handle) override;
    // Ends a running process, as end() does, and traces it.
    void stop(int handle) override;

    const std::vector<Start>& starts() const { return starts_; }

private:
    struct Program {
        int64_t runMicros = 0;
        bool fails = false;
    };
    struct Run {
        int64_t startMicros = 0;
        int64_t runMicros = 0;
        bool ended = false;
    };

    const Clock& clock_;
    Trace& trace_;
    std::map<std::string, Program> programs_;
    std::map<int, Run> runs_;
    std::vector<Start> starts_;
    int lastHandle_ = 0;
};

} // namespace plat

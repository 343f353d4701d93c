/*
 * Simulates processes by comparing times: start() stores a run with its start time and duration,
 * and running() checks the clock against them, so nothing needs updating as time passes.
 */
#include "platform/headless/scripted_processes.h"

namespace plat {

void ScriptedProcesses::addProgram(const std::string& program, int64_t runMicros) {
    programs_[program].runMicros = runMicros;
}

void ScriptedProcesses::failStarts(const std::string& program, bool fail) {
    // An undeclared name gets an entry here too, with a duration of 0.
    programs_[program].fails = fail;
}

void ScriptedProcesses::end(int handle) {
    auto it = runs_.find(handle);
    if (it != runs_.end()) it->second.ended = true;
}

int ScriptedProcesses::start(const std::string& program, const std::vector<std::string>& args,
                             const std::string& workingDir) {
    const int64_t now = clock_.nowMicros();
    auto it = programs_.find(program);
    int handle = 0;
    if (it != programs_.end() && !it->second.fails) {
        handle = ++lastHandle_;
        // The duration is copied, so a later addProgram leaves existing runs alone.
        runs_[handle] = {now, it->second.runMicros, false};
    }
    starts_.push_back({now, program, args, workingDir, handle});

    trace_.add(now, processStartTrace(program, args, workingDir, handle));
    return handle;
}

void ScriptedProcesses::stop(int handle) {
    if (!running(handle)) return;
    trace_.add(clock_.nowMicros(), processStopTrace(handle));
    end(handle);
}

bool ScriptedProcesses::running(int handle) {
    auto it = runs_.find(handle);
    if (it == runs_.end() || it->second.ended) return false;
    const Run& run = it->second;
    if (run.runMicros == kUntilEnded) return true;
    // The end is exclusive: started at 100 for 50, it runs at 149 but not at 150.
    return clock_.nowMicros() < run.startMicros + run.runMicros;
}

} // namespace plat

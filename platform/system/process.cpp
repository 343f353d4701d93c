/*
 * Builds the trace text of starts and stops, quoting each string so that empty ones and ones with
 * spaces stay readable.
 */
#include "platform/system/process.h"

namespace plat {

namespace {
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}
} // namespace

std::string processStartTrace(const std::string& program, const std::vector<std::string>& args,
                              const std::string& workingDir, int handle) {
    // A failed start reads, for example: process start "/a/p" "x" in "" -> 0.
    std::string what = "process start " + quoted(program);
    for (const std::string& a : args) what += " " + quoted(a);
    return what + " in " + quoted(workingDir) + " -> " + std::to_string(handle);
}

std::string processStopTrace(int handle) {
    return "process stop " + std::to_string(handle);
}

} // namespace plat

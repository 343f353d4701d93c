#pragma once
// Starting outside programs. Arguments go to the program as they are: never through a shell.
#include <string>
#include <vector>

namespace plat {

class Processes {
public:
    virtual ~Processes() = default;
    // Starts `program` (a host path) with `args` (not including argv[0]) in `workingDir`
    // ("" = the current one). Returns a handle > 0, or 0 when it could not be started.
    virtual int start(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingDir) = 0;
    // True while the process of `handle` has not exited. Unknown handles are not running.
    virtual bool running(int handle) = 0;
    // Ends the process of `handle` and whatever it started, if it still runs; it is not running
    // afterwards.
    virtual void stop(int handle) = 0;
};

// The trace line of a start: process start "<program>" "<arg>"... in "<folder>" -> <handle>.
std::string processStartTrace(const std::string& program, const std::vector<std::string>& args,
                              const std::string& workingDir, int handle);
// The trace line of a stop: process stop <handle>.
std::string processStopTrace(int handle);

} // namespace plat

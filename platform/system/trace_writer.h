#pragma once
// Writes a trace as it grows, one effect a line:
//   <seconds> <mission clock or -> <effect>
// The runner prints it to standard output; the real program writes it to the file TAUREL_TRACE
// names, so a player's run can be read and replayed the same way.
#include <cstdio>
#include <functional>
#include <optional>

#include "platform/system/trace.h"

namespace plat {

class TraceWriter {
public:
    // `missionClock` stamps each line (nothing or an empty function: "-").
    TraceWriter(Trace& trace, std::FILE* out, std::function<std::optional<int>()> missionClock)
        : trace_(trace), out_(out), clock_(std::move(missionClock)) {}

    // Writes every entry not yet written, stamped with the mission clock as it is now, and
    // drops them from the trace, so a run of any length holds only one pass's entries.
    void flush();

private:
    Trace& trace_;
    std::FILE* out_;
    std::function<std::optional<int>()> clock_;
};

} // namespace plat

/*
 * Drains the trace to a stdio stream, reading the mission clock once per flush, so all lines of
 * one batch carry the same stamp.
 */
#include "platform/system/trace_writer.h"

#include <string>

namespace plat {

void TraceWriter::flush() {
    if (trace_.entries().empty()) return;
    const std::optional<int> mission = clock_ ? clock_() : std::nullopt;
    const std::string stamp = mission ? std::to_string(*mission) : "-";
    for (const TraceEntry& e : trace_.entries())
        std::fprintf(out_, "%.3f %s %s\n", static_cast<double>(e.micros) / 1e6, stamp.c_str(),
                     e.what.c_str());
    std::fflush(out_);
    trace_.clear();
}

} // namespace plat

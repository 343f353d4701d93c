/*
 * Builds the wording of play and stop lines, and passes finished lines to a trace when there is
 * one and it is enabled.
 */
#include "platform/sound/mixer_trace.h"

#include "platform/system/clock.h"
#include "platform/system/trace.h"

namespace plat {

std::string soundPlayLine(int channel, const std::string& path, bool loop, bool heard) {
    std::string line = "sound play " + std::to_string(channel) + " " + path;
    line += loop ? " loop" : " once";
    if (!heard) line += " refused";
    return line;
}

std::string soundStopLine(int channel) {
    return "sound stop " + std::to_string(channel);
}

void traceSound(Trace* trace, const Clock* clock, std::string what) {
    // The clock is read only once this test has passed.
    if (trace == nullptr || !trace->enabled()) return;
    trace->add(clock != nullptr ? clock->nowMicros() : 0, std::move(what));
}

} // namespace plat

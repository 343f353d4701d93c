#pragma once
// The trace lines both mixers write, so that a headless run and a real one read alike.
#include <cstdint>
#include <string>

namespace plat {

class Clock;
class Trace;

// "sound play 2 /x/click.wav once", with " refused" appended when nothing was heard.
std::string soundPlayLine(int channel, const std::string& path, bool loop, bool heard);
std::string soundStopLine(int channel);

// Writes `what` to `trace` (if any) at the clock's time (0 without a clock).
void traceSound(Trace* trace, const Clock* clock, std::string what);

} // namespace plat

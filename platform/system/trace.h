#pragma once
// A record of the program's effects (sounds, clips, processes, message boxes, picture loads,
// form changes) with the virtual time at which they happened. The headless backend keeps it;
// the real program writes to a null trace unless asked for one.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct TraceEntry {
    int64_t micros = 0;
    std::string what; // e.g. "sound play 2 d:\buttons\click.wav once"
};

class Trace {
public:
    explicit Trace(bool enabled = false) : enabled_(enabled) {}
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    void add(int64_t micros, std::string what) {
        if (enabled_) entries_.push_back({micros, std::move(what)});
    }
    const std::vector<TraceEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    bool enabled_;
    std::vector<TraceEntry> entries_;
};

} // namespace plat

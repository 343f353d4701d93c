#pragma once
// The eight-channel wave mixer. Contract the mission code relies on:
// - open() may be called again after close(); open on an open mixer succeeds and changes nothing.
// - play() on a closed mixer, on a channel outside 0..7, or with a file that cannot be read is
//   silent and reports false; it never throws.
// - a play replaces whatever the channel had at once; loop plays until replaced or stopped.
// - close() stops every channel and frees every wave.
#include <string>

namespace plat {

constexpr int kMixerChannels = 8;

class Mixer {
public:
    virtual ~Mixer() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // `hostPath` is an already resolved host file path.
    virtual bool play(int channel, const std::string& hostPath, bool loop) = 0;
    virtual void stop(int channel) = 0;
    // What a channel is playing now ("" for nothing), for tests and the trace.
    virtual std::string playing(int channel) const = 0;
    virtual bool looping(int channel) const = 0;
};

} // namespace plat

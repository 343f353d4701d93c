#pragma once
// The mixer over SDL2_mixer. Each open() opens the audio device and each close() gives it back,
// as the old library's sessions did; the program opens and closes it around every screen change
// and clip, hundreds of times a session.
//
// A play whose file cannot be loaded still clears the channel first (the old library freed the
// channel's wave before loading the new one), so the channel is silent afterwards.
#include <array>
#include <string>

#include "platform/sound/mixer.h"

struct Mix_Chunk;

namespace plat {

class Clock;
class Trace;

class SdlMixer final : public Mixer {
public:
    // Both optional: with a trace, every call is recorded at the clock's time.
    explicit SdlMixer(Trace* trace = nullptr, const Clock* clock = nullptr);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool play(int channel, const std::string& hostPath, bool loop) override;
    void stop(int channel) override;
    std::string playing(int channel) const override;
    bool looping(int channel) const override;

    // The device's sampling rate while open, 0 when closed.
    int frequency() const { return frequency_; }

private:
    struct Voice {
        Mix_Chunk* chunk = nullptr;
        std::string path;
        bool loop = false;
    };
    static bool validChannel(int channel) { return channel >= 0 && channel < kMixerChannels; }
    bool sounding(int channel) const;
    void release(int channel);

    Trace* trace_;
    const Clock* clock_;
    bool open_ = false;
    int frequency_ = 0;
    std::array<Voice, kMixerChannels> voices_{};
};

} // namespace plat

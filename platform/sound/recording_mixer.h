#pragma once
// A mixer for tests: plays nothing, records every call, and keeps the channel state a real
// mixer would have. A play is heard only when the mixer is open, the channel is 0..7 and the
// file is a readable RIFF/WAVE; a once-play lasts as long as its header says, measured on the
// clock given (without a clock it lasts until replaced or stopped).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound/mixer.h"

namespace plat {

class Clock;
class Trace;

struct MixerCall {
    enum class Op { Open, OpenFailed, Close, Play, PlayRefused, Stop };
    int64_t micros = 0;
    Op op = Op::Open;
    int channel = -1; // Play, PlayRefused, Stop
    std::string path; // Play, PlayRefused
    bool loop = false;
    bool operator==(const MixerCall&) const = default;
};

const char* toString(MixerCall::Op op);

class RecordingMixer final : public Mixer {
public:
    explicit RecordingMixer(Trace* trace = nullptr, const Clock* clock = nullptr);

    // Every open() fails while set: a machine whose mixer will not open.
    void setOpenFails(bool fails) { openFails_ = fails; }
    // Only the next open() fails.
    void failNextOpen(bool fail = true) { failNextOpen_ = fail; }

    const std::vector<MixerCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The calls that were heard (Op::Play), in order.
    std::vector<MixerCall> heard() const;

    bool open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool play(int channel, const std::string& hostPath, bool loop) override;
    void stop(int channel) override;
    std::string playing(int channel) const override;
    bool looping(int channel) const override;

private:
    struct Voice {
        std::string path;
        bool loop = false;
        int64_t endsAt = 0; // once-plays with a clock
    };
    int64_t now() const;
    void record(MixerCall call);
    const Voice* sounding(int channel) const;

    Trace* trace_;
    const Clock* clock_;
    bool open_ = false;
    bool openFails_ = false;
    bool failNextOpen_ = false;
    std::array<Voice, kMixerChannels> voices_{};
    std::vector<MixerCall> calls_;
};

} // namespace plat

/*
 * Stands in for a sound device by bookkeeping alone: open, close, play and stop update the channel
 * state, then build a call that is written to the trace and appended to the history. Refused plays
 * and failed opens are recorded the same way. The playing and looping queries share one test that
 * compares the clock with a stored end time, so a finished voice is not cleared, it just stops
 * being reported.
 */
#include "platform/sound/recording_mixer.h"

#include "platform/sound/mixer_trace.h"
#include "platform/sound/wav_info.h"
#include "platform/system/clock.h"

namespace plat {

const char* toString(MixerCall::Op op) {
    switch (op) {
    case MixerCall::Op::Open:
        return "open";
    case MixerCall::Op::OpenFailed:
        return "open failed";
    case MixerCall::Op::Close:
        return "close";
    case MixerCall::Op::Play:
        return "play";
    case MixerCall::Op::PlayRefused:
        return "play refused";
    case MixerCall::Op::Stop:
        return "stop";
    }
    return "?";
}

RecordingMixer::RecordingMixer(Trace* trace, const Clock* clock) : trace_(trace), clock_(clock) {}

int64_t RecordingMixer::now() const {
    return clock_ != nullptr ? clock_->nowMicros() : 0;
}

void RecordingMixer::record(MixerCall call) {
    std::string line;
    switch (call.op) {
    case MixerCall::Op::Open:
        line = "sound open";
        break;
    case MixerCall::Op::OpenFailed:
        line = "sound open failed";
        break;
    case MixerCall::Op::Close:
        line = "sound close";
        break;
    case MixerCall::Op::Play:
    case MixerCall::Op::PlayRefused:
        line = soundPlayLine(call.channel, call.path, call.loop, call.op == MixerCall::Op::Play);
        break;
    case MixerCall::Op::Stop:
        line = soundStopLine(call.channel);
        break;
    }
    // The line already holds its own copy of the path, so the call can be moved into the history
    // afterwards.
    traceSound(trace_, clock_, std::move(line));
    calls_.push_back(std::move(call));
}

std::vector<MixerCall> RecordingMixer::heard() const {
    std::vector<MixerCall> out;
    for (const MixerCall& c : calls_)
        if (c.op == MixerCall::Op::Play) out.push_back(c);
    return out;
}

bool RecordingMixer::open() {
    // Both flags are read before the one-shot one is cleared. An open on an already open mixer
    // succeeds, yet still uses up the one-shot failure.
    const bool fails = openFails_ || failNextOpen_;
    failNextOpen_ = false;
    if (open_) {
        record({now(), MixerCall::Op::Open, -1, "", false});
        return true;
    }
    if (fails) {
        record({now(), MixerCall::Op::OpenFailed, -1, "", false});
        return false;
    }
    open_ = true;
    record({now(), MixerCall::Op::Open, -1, "", false});
    return true;
}

void RecordingMixer::close() {
    voices_.fill(Voice{});
    open_ = false;
    record({now(), MixerCall::Op::Close, -1, "", false});
}

bool RecordingMixer::play(int channel, const std::string& hostPath, bool loop) {
    const bool valid = channel >= 0 && channel < kMixerChannels;
    if (!open_ || !valid) {
        record({now(), MixerCall::Op::PlayRefused, channel, hostPath, loop});
        return false;
    }
    // The channel is cleared before the file is looked at, as on the real mixer.
    voices_[channel] = Voice{};
    const std::optional<WavInfo> wav = readWavInfo(hostPath);
    if (!wav) {
        record({now(), MixerCall::Op::PlayRefused, channel, hostPath, loop});
        return false;
    }
    // A once-play begun at 2,000,000 with 500,000 microseconds of samples ends at 2,500,000, and
    // from that instant on it is no longer sounding.
    voices_[channel] = Voice{hostPath, loop, now() + wav->durationMicros()};
    record({now(), MixerCall::Op::Play, channel, hostPath, loop});
    return true;
}

void RecordingMixer::stop(int channel) {
    // The range test guards the array index; the call is recorded even for a channel outside it.
    if (channel >= 0 && channel < kMixerChannels) voices_[channel] = Voice{};
    record({now(), MixerCall::Op::Stop, channel, "", false});
}

const RecordingMixer::Voice* RecordingMixer::sounding(int channel) const {
    if (!open_ || channel < 0 || channel >= kMixerChannels) return nullptr;
    const Voice& v = voices_[channel];
    // An empty path marks a free channel.
    if (v.path.empty()) return nullptr;
    // Loops skip the time test, and so does a mixer without a clock, where the stored end time
    // means nothing.
    if (!v.loop && clock_ != nullptr && now() >= v.endsAt) return nullptr;
    return &v;
}

std::string RecordingMixer::playing(int channel) const {
    const Voice* v = sounding(channel);
    return v != nullptr ? v->path : std::string();
}

bool RecordingMixer::looping(int channel) const {
    const Voice* v = sounding(channel);
    return v != nullptr && v->loop;
}

} // namespace plat

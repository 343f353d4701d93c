#include "platform/sdl/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sound/mixer_trace.h"
#include "platform/sound/wav_info.h"
#include "platform/system/host_files.h"

namespace plat {

namespace {

// Small buffers keep switch clicks close to the press.
constexpr int kBufferFrames = 1024;
constexpr int kRates[] = {44100, 22050};

// The file is read once, as a regular file only, and the mixer library sees it only when it
// passes the check the headless mixer applies too: a hostile header (a 1 Hz rate, a lying size)
// never reaches the decoder or the resampler.
Mix_Chunk* loadChecked(const std::string& hostPath) {
    const std::optional<std::string> bytes = readRegularFile(hostPath, kMaxWavFileBytes + 1);
    if (!bytes) return nullptr;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    if (!checkWav(data, bytes->size())) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    return source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
}

} // namespace

SdlMixer::SdlMixer(Trace* trace, const Clock* clock) : trace_(trace), clock_(clock) {}

SdlMixer::~SdlMixer() {
    close();
}

bool SdlMixer::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        traceSound(trace_, clock_, "sound open failed");
        return false;
    }
    bool opened = false;
    for (int rate : kRates) {
        if (Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
            opened = true;
            break;
        }
    }
    if (!opened) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        traceSound(trace_, clock_, "sound open failed");
        return false;
    }
    Mix_AllocateChannels(kMixerChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    frequency_ = frequency;
    open_ = true;
    traceSound(trace_, clock_, "sound open");
    return true;
}

void SdlMixer::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (int ch = 0; ch < kMixerChannels; ++ch) release(ch);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    frequency_ = 0;
    traceSound(trace_, clock_, "sound close");
}

void SdlMixer::release(int channel) {
    Voice& v = voices_[channel];
    if (v.chunk != nullptr) {
        Mix_HaltChannel(channel);
        Mix_FreeChunk(v.chunk);
    }
    v = Voice{};
}

bool SdlMixer::play(int channel, const std::string& hostPath, bool loop) {
    if (!open_ || !validChannel(channel)) {
        traceSound(trace_, clock_, soundPlayLine(channel, hostPath, loop, false));
        return false;
    }
    // A decoded voice holds megabytes: the ones that have ended are let go before another loads.
    for (int ch = 0; ch < kMixerChannels; ++ch)
        if (ch == channel || Mix_Playing(ch) == 0) release(ch);
    Mix_Chunk* chunk = loadChecked(hostPath);
    if (chunk == nullptr) {
        traceSound(trace_, clock_, soundPlayLine(channel, hostPath, loop, false));
        return false;
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        Mix_FreeChunk(chunk);
        traceSound(trace_, clock_, soundPlayLine(channel, hostPath, loop, false));
        return false;
    }
    voices_[channel] = Voice{chunk, hostPath, loop};
    traceSound(trace_, clock_, soundPlayLine(channel, hostPath, loop, true));
    return true;
}

void SdlMixer::stop(int channel) {
    if (open_ && validChannel(channel)) release(channel);
    traceSound(trace_, clock_, soundStopLine(channel));
}

bool SdlMixer::sounding(int channel) const {
    return open_ && validChannel(channel) && voices_[channel].chunk != nullptr &&
           Mix_Playing(channel) != 0;
}

std::string SdlMixer::playing(int channel) const {
    return sounding(channel) ? voices_[channel].path : std::string();
}

bool SdlMixer::looping(int channel) const {
    return sounding(channel) && voices_[channel].loop;
}

} // namespace plat

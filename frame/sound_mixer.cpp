#include "frame/sound_mixer.h"

#include <limits>

namespace {

constexpr const char* kMessageTitle = "Taurel 9";

bool isChannel(int32_t n) {
    return n >= 0 && n < plat::kMixerChannels;
}

} // namespace

SoundMixer::SoundMixer(MissionState& S, plat::Mixer& mixer, const plat::DriveMap& drives)
    : S_(S), mixer_(mixer), drives_(drives) {}

int32_t SoundMixer::newWaveHandle() {
    lastWave_ = lastWave_ == std::numeric_limits<int32_t>::max() ? 1 : lastWave_ + 1;
    return lastWave_;
}

int16_t SoundMixer::InitMixer() {
    S_.WaveHandles.assign(1, 0);
    waves_.clear();
    // Relative paths (a bare "hdaudio" folder) already start at the program folder in the drive
    // map, so there is no current folder to change here.
    if (!mixer_.open()) {
        S_.MixerHandle = 0;
        return 0;
    }
    S_.MixerHandle = kSession;
    return -1;
}

void SoundMixer::CloseMixer() {
    if (!sessionOpen()) return;
    for (int32_t slot = 0; slot < static_cast<int32_t>(S_.WaveHandles.size()); ++slot) {
        const int32_t wave = S_.WaveHandles[static_cast<size_t>(slot)];
        if (wave == 0) continue;
        FlushMixChannel(slot);
        waves_.erase(wave);
    }
    mixer_.close();
    S_.MixerHandle = 0;
}

void SoundMixer::LoadMixChannel(const std::string& path, int32_t slot) {
    // Slots are channels; anything else has no channel to open.
    if (!isChannel(slot)) return;
    auto& handles = S_.WaveHandles;
    if (handles.size() <= static_cast<size_t>(slot))
        handles.resize(static_cast<size_t>(slot) + 1, 0);
    int32_t& cell = handles[static_cast<size_t>(slot)];
    if (!sessionOpen()) {
        // Every library call fails without a session: the wave cannot be opened.
        cell = 0;
        return;
    }
    if (cell != 0) {
        FlushMixChannel(slot);
        waves_.erase(cell);
        cell = 0;
    }
    const std::optional<std::string> host = drives_.resolve(path);
    if (!host) return;
    cell = newWaveHandle();
    waves_[cell] = *host;
}

void SoundMixer::PlayMixChannel(int32_t slot, const ChannelPlay& play) {
    if (slot < 0 || static_cast<size_t>(slot) >= S_.WaveHandles.size() || !sessionOpen()) return;
    const auto wave = waves_.find(S_.WaveHandles[static_cast<size_t>(slot)]);
    if (wave == waves_.end()) return;
    mixer_.play(slot, wave->second, play.Loops != 0);
}

void SoundMixer::FlushMixChannel(int32_t channel) {
    if (sessionOpen() && isChannel(channel)) mixer_.stop(channel);
}

bool openMixerOrExplain(SoundMixer& sound, plat::MessageBoxes& boxes,
                        const std::string& failureText) {
    if (sound.InitMixer() != 0) return true;
    boxes.show(kMessageTitle, failureText);
    return false;
}

#pragma once
// The sound-mixer module: one session over the eight-channel mixer, a wave per slot (the slot of
// a channel is its number), opened, closed and reopened around every screen change and clip.
// While the session is closed every load and play is silent and nothing is reported.
//
// The session state lives in the mission state (`MixerHandle`, `WaveHandles`); this object keeps
// what each wave handle stands for. A DOS path is resolved through the drive map when its wave is
// loaded, which is at the moment of the play; a path that resolves to nothing gives no wave.
#include <cstdint>
#include <map>
#include <string>

#include "frame/mission_state.h"
#include "platform/sound/mixer.h"
#include "platform/system/dos_path.h"
#include "platform/system/message_box.h"

class SoundMixer {
public:
    SoundMixer(MissionState& S, plat::Mixer& mixer, const plat::DriveMap& drives);

    // Opens the session: -1 when ready, 0 when the mixer will not open. Resets the slot table
    // to the single empty slot 0 either way.
    int16_t InitMixer();
    // Stops every slot's channel that has a wave, frees the waves and closes the session. The
    // slot table keeps its stale handles until the next InitMixer.
    void CloseMixer();
    // Loads the file at `path` into `slot` (0..7), freeing the slot's previous wave first.
    void LoadMixChannel(const std::string& path, int32_t slot);
    // Plays the slot's wave once (`Loops` 0) or endlessly (-1), replacing what the channel had.
    void PlayMixChannel(int32_t slot, const ChannelPlay& play);
    // Stops one channel; nothing while the session is closed.
    void FlushMixChannel(int32_t channel);

    bool sessionOpen() const { return S_.MixerHandle != 0; }

private:
    static constexpr int32_t kSession = 1;

    int32_t newWaveHandle();

    MissionState& S_;
    plat::Mixer& mixer_;
    const plat::DriveMap& drives_;
    std::map<int32_t, std::string> waves_; // wave handle -> host path
    int32_t lastWave_ = 0;
};

// The two texts shown when the mixer will not open: at start-up, and on a reopen after a screen
// change or a clip.
inline constexpr const char* kMixerStartupFailure =
    "Unable to Initialize WaveMix.\rPlease Restart Windows";
inline constexpr const char* kMixerReopenFailure = "Unable to Initialize WaveMix DLL";

// InitMixer; on failure shows `failureText` in a message box and returns false once the box is
// closed. The caller then ends the program.
bool openMixerOrExplain(SoundMixer& sound, plat::MessageBoxes& boxes,
                        const std::string& failureText);

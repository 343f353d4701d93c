#pragma once
// The program's one way to make a sound: a file on a channel, once, looping, or a stop.
#include <cstdint>
#include <string>

#include "frame/mission_state.h"
#include "frame/sound_mixer.h"

inline constexpr int16_t kPlayOnce = 0, kPlayLoop = 1, kPlayStop = 2;

// Plays `sname` on channel `IntChan` (0..7): mode 0 once, 1 stops the channel and loops the
// file, 2 only stops the channel; any other mode, or a channel outside 0..7, does nothing. The
// path is kept lower-cased in `ChannelPlays`. Never fails outward: a missing file is silence.
void playSound(MissionState& S, SoundMixer& sound, const std::string& sname, int16_t IntChan,
               int16_t lp);

// Stops channels 0 to 6, in that order; channel 7 (the LM loop) keeps playing.
void flushWvMx(SoundMixer& sound);

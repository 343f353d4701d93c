/*
 * Turns a play request into mixer calls, storing the lower-cased name and loop count in
 * ChannelPlays before the channel is loaded and started.
 */
#include "frame/play_sound.h"

#include "platform/legacy/text.h"

void playSound(MissionState& S, SoundMixer& sound, const std::string& sname, int16_t IntChan,
               int16_t lp) {
    const int c = IntChan;
    // Runs before the size_t cast below, which would turn -1 into a huge index.
    if (c < 0 || c >= static_cast<int>(S.ChannelPlays.size())) return;
    if (lp == kPlayStop) {
        sound.FlushMixChannel(c);
        return;
    }
    if (lp != kPlayOnce && lp != kPlayLoop) return;
    ChannelPlay& play = S.ChannelPlays[static_cast<size_t>(c)];
    play.FileName = plat::LCase(sname);
    if (lp == kPlayLoop) {
        play.Loops = -1;
        sound.FlushMixChannel(c);
    } else {
        // No flush here, unlike looping.
        play.Loops = 0;
    }
    sound.LoadMixChannel(play.FileName, c);
    sound.PlayMixChannel(c, play);
}

void flushWvMx(SoundMixer& sound) {
    for (int32_t channel = 0; channel <= 6; ++channel) sound.FlushMixChannel(channel);
}

#pragma once
// What the LM panels' switch effects have in common: the sounds from the hard-disk sound
// folder, the wrong switch-offs that end the mission unless the LM has landed, and the
// switches whose whole effect is a sound or two and such an ending.
#include <cstdint>
#include <span>

#include "frame/play_sound.h"

class Program;

namespace lm {

// Plays `file` (it begins with a backslash) from the hard-disk sound folder on `channel`.
void playHd(Program& prog, const char* file, int16_t channel, int16_t mode = kPlayOnce);

// Ends the mission with code `code` and the crew lost, unless the LM stands on the Moon.
// Returns whether it has landed (where the effect stops then).
bool endUnlessLanded(Program& prog, int16_t code);

// A switch whose effect is a voice on channel 4 (none when null), then a sound on channel 3
// when it goes on, and an ending unless landed when it goes off (0 none).
struct SoundSwitch {
    int16_t index;
    const char* voice;
    const char* sound;
    int16_t offCode;
};

// Runs the row of `index`; false when the table has none.
bool runSoundSwitch(Program& prog, std::span<const SoundSwitch> rows, int16_t index, bool turnedOn);

} // namespace lm

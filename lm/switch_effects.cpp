/*
 * Turns a switch change into its sounds and, for some switch-offs, the end of the mission. A scan
 * of the caller's table finds the switch's row, and the first match decides.
 */
#include "lm/switch_effects.h"

#include <string>

#include "frame/end_mission.h"
#include "frame/program.h"

namespace lm {

void playHd(Program& prog, const char* file, int16_t channel, int16_t mode) {
    playSound(prog.S, prog.sound, prog.S.HdAudioPath + file, channel, mode);
}

bool endUnlessLanded(Program& prog, int16_t code) {
    if (prog.S.LMLanded != 0) return true;
    endMission(prog.S, code, Crew::Lost);
    return false;
}

bool runSoundSwitch(Program& prog, std::span<const SoundSwitch> rows, int16_t index,
                    bool turnedOn) {
    for (const SoundSwitch& row : rows) {
        if (row.index != index) continue;
        if (turnedOn) {
            if (row.voice != nullptr) playHd(prog, row.voice, 4);
            playHd(prog, row.sound, 3);
        } else if (row.offCode != 0) {
            endUnlessLanded(prog, row.offCode);
        }
        // True means a row matched, even if it did nothing, as an off with offCode 0 does.
        return true;
    }
    return false;
}

} // namespace lm

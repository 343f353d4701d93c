// LM panel 1: the abort-arm switch, the arming switches of the propulsion and the manual
// engine-fire switch, which this console never permits.
#include "frame/end_mission.h"
#include "frame/program.h"
#include "lm/frmLander.h"
#include "lm/switch_effects.h"

namespace {

constexpr int16_t kAbortArm = 0;
constexpr int16_t kManualFire = 7;

// The cabin loop the master tick restarts once the engine stops.
constexpr int16_t kLMCabinLoop = 3;

constexpr lm::SoundSwitch kArmingSwitches[] = {
    {3, "\\29mesg14.wav", "\\120sfx82.wav", 61}, // master arm
    {4, "\\29mesg9.wav", "\\pumpon.wav", 62},    // descent engine arm
    {5, nullptr, "\\pumpon.wav", 63},            // auto sequence
    {6, "\\29mesg9.wav", "\\pumpon.wav", 64},    // ascent engine arm
    {8, "\\29mesg13.wav", "\\pumpon.wav", 58},   // RCS arm
};

} // namespace

void frmLanderForm::LMPanel1Effect(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    if (lm::runSoundSwitch(prog_, kArmingSwitches, Index, turnedOn)) return;

    switch (Index) {
    case kAbortArm:
        if (!turnedOn) return;
        lm::playHd(prog_, "\\abortarm.wav", 3);
        lm::playHd(prog_, "\\29mesg11.wav", 4);
        // The first arming of the run is quiet; every later one is heard by mission control.
        ++AbortArmPresses;
        if (AbortArmPresses >= 2) {
            lm::playHd(prog_, "\\csmclick.wav", 2);
            lm::playHd(prog_, "\\abortlnd.wav", 1);
            AbortArmPresses = 2;
        }
        return;
    case kManualFire:
        if (turnedOn) {
            endMission(S, 65, Crew::Lost);
        } else {
            S.LMEngineFiring = 0;
            S.AmbienceLoop = kLMCabinLoop;
        }
        return;
    default:
        return;
    }
}

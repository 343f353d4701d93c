// The re-entry: the last checklist lines, the entry interface, two re-entry cycles with their
// noise, shake and camera frames, the loss and return of signal, the parachutes, splashdown and
// the end of a mission flown to the end. The flight itself is the re-entry model's, which runs
// while ReentryActive is 1.
#include "frame/end_mission.h"
#include "frame/program.h"
#include "timeline/rate_readouts.h"
#include "timeline/steps.h"

namespace {

using timeline::kDraw10;
using timeline::kDraw2;
using timeline::RatePattern;
using timeline::Step;

constexpr int16_t kCabinLoop = 1;
constexpr int16_t kMissionComplete = 999;
// The phase that main6 sets at 2765, and the one that follows it at 2975.
constexpr int16_t kEntryPreparation = 11, kSplashdown = 12;

constexpr int16_t kDraw3 = -3; // a draw from 0 to 2
constexpr RatePattern kEntryRates{
    {0, kDraw3, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}, {0, kDraw2, kDraw10, kDraw10}};
constexpr RatePattern kCalmRates{
    {0, 0, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}};

// The read-out shows 25000 as re-entry begins; the model counts it down.
constexpr std::array<int16_t, 6> kEntryVelocityDigits{0, 0, 0, 5, 2, 0};

constexpr const char* kReentryNoise = "\\sfx\\135SFX97.wav";
constexpr const char* kBuffeting = "\\sfx\\136sfx98.wav";
constexpr const char* kRumble = "\\sfx\\35SFX7.wav";

// Opens a re-entry cycle and leaves its ending to later steps. After the first, 2905 lowers the
// shake from 3 to 1 while the frames stay on; after the second, 2930 stops both. The sound is
// ungated because it is not a radio call.
void reentryCycle(MissionState& S, Step& step, const char* remark) {
    step.driveVoice(kBuffeting, Gate::None, 0, kPlayLoop);
    step.remarks({remark});
    S.PanelShake = 3;
    S.ReentryFramesOn = 1;
    S.ExternalCameraAvailable = 0;
}

} // namespace

// Works like main6: one call handles one exact clock value, and state passes between steps through
// MissionState.
void Timeline::main7() {
    MissionState& S = prog_.S;
    Step step(prog_);
    switch (S.MissionClock) {
    case 2825:
        step.voice("\\MC187.wav", Gate::Primary);
        step.remarks({"CPU IN SYNC"});
        step.checklist(122);
        break;
    case 2835:
        step.voice("\\MC188.wav", Gate::Primary);
        step.remarks({"CHUTES PRE HEAT ACTIVE"});
        step.checklist(124);
        break;
    case 2845:
        step.voice("\\reentry.wav", Gate::Primary);
        step.remarks({"ENTERY INTERFACE"});
        step.gncsPicture(7);
        timeline::showCSMRates(prog_, kEntryRates);
        break;
    case 2855:
        step.voice("\\stbyent1.wav", Gate::Primary);
        break;
    case 2865:
        S.AmbienceLoop = kCabinLoop;
        // The digits are in place before ReentryActive is set below, so the model has its starting
        // figure when it takes over.
        for (size_t k = 0; k < kEntryVelocityDigits.size(); ++k)
            S.VelocityDigits[k] = kEntryVelocityDigits[k];
        S.ReentryActive = 1;
        S.PanelShake = 1;
        S.ReentryBuffeting = -1;
        S.EightBallSpinning = 1;
        step.driveVoice(kReentryNoise, Gate::None, 4, kPlayLoop);
        break;
    case 2875:
        step.voice("\\MCLOS1.wav", Gate::Primary);
        step.remarks({"MANUAL REENTRY PGM"});
        // Holds the link down through both cycles, until 2935. A Gate::Primary call in between
        // would still play, since gateOpen does not look at SignalLost.
        S.SignalLost = -1;
        S.EightBallSpinning = 0;
        S.ReentryDotOn = -1;
        break;
    case 2880:
        reentryCycle(S, step, "1ST REENTRY CYCLE");
        break;
    case 2900:
        step.remarks({"END 1ST REENTRY CYCLE"});
        S.EightBallSpinning = 1;
        break;
    case 2905:
        // Back to the light shake that began at 2865, down from the 3 of the cycle.
        S.PanelShake = 1;
        step.driveVoice(kRumble, Gate::None, 0, kPlayLoop);
        break;
    case 2920:
        reentryCycle(S, step, "BEGIN SECOND REENTRY CYCLE");
        break;
    case 2930:
        step.remarks({"END 2ND REENTRY CYCLE"});
        S.PanelShake = 0;
        S.EightBallSpinning = 0;
        S.ReentryBuffeting = 0;
        // The model is still flying after the second cycle. 2940 and 2950 set the flag again, and
        // it drops to 0 when the chutes are deployed at 2960.
        S.ReentryActive = 1;
        S.AmbienceLoop = kCabinLoop;
        step.voice("\\CSM10SEC.wav", Gate::None, 0, kPlayLoop);
        S.ExternalCameraAvailable = 0;
        S.ReentryFramesOn = 0;
        timeline::showCSMRates(prog_, kCalmRates);
        break;
    case 2935:
        // Comes before the AOS call at 2940, so the link can be up again by the time the crew is
        // addressed.
        S.SignalLost = 0;
        break;
    case 2940:
        S.PanelShake = 0;
        step.voice("\\MCAOS.wav", Gate::Primary);
        step.remarks({"AOS NO UPDATES"});
        S.ReentryActive = 1;
        break;
    case 2950:
        S.PanelShake = 0;
        S.ReentryBuffeting = 0;
        S.ReentryActive = 1;
        break;

    // --- Parachutes and splashdown ------------------------------------------------------------
    case 2960:
        step.voice("\\MC189.wav", Gate::Primary);
        step.remarks({"DEPLOY CHUTES"});
        step.checklist(125);
        S.ReentryActive = 0;
        // A breaker clip in main6 may have left this at -1, which would suppress the parachute
        // clip at 2970.
        S.ClipShown = 0;
        break;
    case 2970:
        // Marking the clip as shown keeps it from starting again if this step is run twice.
        if (S.ClipShown != -1) {
            step.clip("success\\shot29.avi");
            S.ClipShown = -1;
        }
        break;
    case 2975:
        step.clear(CSM2(25));
        S.ClipShown = 0;
        step.voice("\\MC190.wav", Gate::Primary);
        step.checklist(126);
        // Moves on from phase 11 and no other, so a mission in a different phase keeps the one it
        // has.
        if (S.MissionPhase == kEntryPreparation) S.MissionPhase = kSplashdown;
        break;
    case 2985:
        step.voice("\\MC290a.wav", Gate::Primary);
        step.remarks({"MISSION COMPLETE"});
        break;
    case 2990:
        // Reached when the clock gets to 2990; the crew's state is passed as unchanged.
        endMission(S, kMissionComplete, Crew::Unchanged);
        break;
    default:
        break;
    }
}

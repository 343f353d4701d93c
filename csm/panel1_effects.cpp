// CSM panel 1: the velocity display's three selectors, the three stage jettisons under their
// cover, and the engine-command group. Wrong presses end the mission with their codes.
#include <array>
#include <string>

#include "csm/frmLunar.h"
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "timeline/burn_parameters.h"

namespace {

constexpr int16_t kIntPower = 6; // CSM panel 2

// ---- The stage jettisons ----
struct Stage {
    int16_t index;      // switch
    int16_t phaseBelow; // the press does something only while MissionPhase is below this
    int16_t jettisoned; // StagesJettisoned it needs
    int cell;           // StageJettisonMarks and StagePropellant cell; StageStates cell + 1
    const char* call;   // channel 1
    const char* clip;   // the separation
    int16_t offCode;    // turned off without INT POWER
};

constexpr std::array<Stage, 3> kStages{{
    {1, 3, 0, 0, "\\s1cjett.wav", "success\\shot41.avi", 78},
    {3, 3, 1, 1, "\\s2jett.wav", "success\\shot42.avi", 79},
    {5, 4, 2, 2, "\\s4Bjett.wav", "success\\shot43.avi", 80},
}};

const Stage* stageOf(int16_t index) {
    for (const Stage& s : kStages)
        if (s.index == index) return &s;
    return nullptr;
}

// A jettison outside its window: the first row that holds for the switch applies.
struct EarlyJettison {
    int16_t index;
    bool (*holds)(const MissionState&);
    int16_t code;
    const char* clip;
};

constexpr std::array<EarlyJettison, 7> kEarlyJettisons{{
    {1, [](const MissionState& S) { return S.S1CJettWindowOpen != -1; }, 41, "death\\shot10.avi"},
    {3, [](const MissionState& S) { return S.S2JettWindowOpen != -1; }, 42, "death\\shot11.avi"},
    {3, [](const MissionState& S) { return S.S1CJettWindowOpen != 0; }, 11, "death\\shot10.avi"},
    {5, [](const MissionState& S) { return S.S4BJettWindowOpen == -1 && S.LESJettWindowOpen != 0; },
     13, "death\\shot11.avi"},
    {5, [](const MissionState& S) { return S.S4BJettWindowOpen == -1 && S.S2JettWindowOpen != 0; },
     12, "death\\shot11.avi"},
    {5, [](const MissionState& S) { return S.S4BJettWindowOpen == -1 && S.S1CJettWindowOpen != 0; },
     11, "death\\shot10.avi"},
    {5, [](const MissionState& S) { return S.S4BJettWindowOpen != -1; }, 44, "death\\shot12.avi"},
}};

// ---- The engine group: what turning each switch off costs ----
struct EngineOff {
    int16_t index;
    int16_t withoutPower; // code when INT POWER is off (0: no such ending)
    // The ending that replaces it: 0 none; kAlways; kOnPad; kInLaunch (phase 3 or below and
    // the S-4B still on).
    int16_t code;
    int when;
};
constexpr int kNever = 0, kAlways = 1, kOnPad = 2, kInLaunch = 3;

constexpr std::array<EngineOff, 6> kEngineOff{{
    {8, 81, 3, kAlways},
    {9, 82, 3, kInLaunch},
    {10, 83, 3, kAlways},
    {11, 84, 3, kOnPad},
    {12, 85, 0, kNever},
    {13, 86, 0, kNever},
}};

// The RCS quads and flow of panel 3 that CSM RCS works, in this order.
constexpr std::array<int16_t, 4> kRcsSwitches{0, 4, 5, 10};

} // namespace

void frmLunarForm::CSMPanel1Effect(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    switch (Index) {
    case 0:
    case 2:
    case 4:
        velocityDisplay(Index, turnedOn);
        return;
    case 1:
    case 3:
    case 5:
        if (turnedOn) {
            stageJettison(Index);
        } else if (S.CSMPanel2Switches.get(kIntPower) != kSwitchOn) {
            endMission(S, stageOf(Index)->offCode, Crew::Lost);
        }
        return;
    default:
        engineCommand(Index, turnedOn);
        return;
    }
}

void frmLunarForm::forceOff(int16_t panel, int16_t Index) {
    const std::optional<SwitchBank> bank = switchBank(panel);
    if (!bank || !bank->cells.set(Index, kSwitchOff) || !bank->images.exists(Index)) return;
    bank->images(Index).loadPicture(bank->offPictures.get(Index));
}

void frmLunarForm::velocityDisplay(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    const auto hideAll = [this] {
        imgVelocityDisplay.setVisible(false);
        yellowDot.setVisible(false);
        lblALT.setVisible(false);
    };
    switch (Index) {
    case 0: // ASCENT TRACK
        if (!turnedOn) {
            hideAll();
            return;
        }
        imgVelocityDisplay.setVisible(false);
        forceOff(1, 2);
        forceOff(1, 4);
        if (S.MissionPhase != 0) return;
        imgVelocityDisplay.loadPicture(S.AssetDrive + "\\panels\\csm\\ASCENT.BMP");
        imgVelocityDisplay.setVisible(true);
        yellowDot.setVisible(true);
        lblALT.setVisible(true);
        return;
    case 2: // ENTRY TRACK
        if (!turnedOn) {
            imgVelocityDisplay.setVisible(false);
            return;
        }
        forceOff(1, 0);
        hideAll();
        forceOff(1, 4);
        imgVelocityDisplay.loadPicture(S.AssetDrive + "\\panels\\csm\\Reentry.BMP");
        imgVelocityDisplay.setVisible(true);
        return;
    case 4: // SLOPE WARN
        if (!turnedOn) return;
        playSound(S, prog_.sound, S.HdAudioPath + "\\ELECT8.wav", 3, kPlayOnce);
        forceOff(1, 0);
        hideAll();
        forceOff(1, 2);
        return;
    default:
        return;
    }
}

void frmLunarForm::stageJettison(int16_t Index) {
    MissionState& S = prog_.S;
    const Stage& stage = *stageOf(Index);
    if (S.MissionPhase >= stage.phaseBelow) return;

    if (S.OnPad != 0) {
        endMission(S, 3, Crew::Lost);
        return;
    }
    for (const EarlyJettison& e : kEarlyJettisons) {
        if (e.index != Index || !e.holds(S)) continue;
        prog_.frmTime.PlayAVI(e.clip, 3);
        endMission(S, e.code, Crew::Lost);
        return;
    }
    if (S.StagesJettisoned != stage.jettisoned) return;

    const auto cell = static_cast<size_t>(stage.cell);
    if (Index == 5) {
        S.S4BJettisoned = -1;
        S.IgnitionAfterClip = 0;
    } else {
        S.IgnitionAfterClip = -1;
        if (Index == 3) S.StagesJettisoned = 2;
        if (S.StageJettisonMarks[cell] == 3) {
            S.IgnitionAfterClip = 0; // no separation follows, so no ignition either
            return;
        }
    }

    playSound(S, prog_.sound, S.HdAudioPath + stage.call, 1, kPlayOnce);
    playSound(S, prog_.sound, S.HdAudioPath + "\\37SFX9.wav", 3, kPlayOnce);
    if (Index == 1) S.StagesJettisoned = 1;
    if (Index == 3) S.StagesJettisoned = 2;

    imgMAlarm.setVisible(true);
    S.StageJettisonMarks[cell] = 3;
    S.StageStates[cell + 1] = 3;
    S.StagePropellant[cell] = 0;

    imgCSM1bf(Index).setVisible(false);
    S.CSMPanel1Switches.set(Index, kSwitchUsed);

    prog_.frmTime.PlayAVI(stage.clip, 3);

    if (Index == 5) {
        S.MissionPhase = 2;
        S.AltitudeCountStopped = -1;
        S.RadarTargetPresent = -1;
    }
    S.IgnitionAfterClip = 0;
}

void frmLunarForm::engineCommand(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    const bool onPad = S.OnPad != 0;
    const auto sound = [&](const char* file, int16_t channel) {
        playSound(S, prog_.sound, S.HdAudioPath + file, channel, kPlayOnce);
    };
    const auto pressRcs = [this](int16_t from) {
        for (int16_t i : kRcsSwitches)
            if (prog_.S.CSMPanel3Switches.get(i) == from) imgCSM3bf_Click(i);
    };

    if (turnedOn) {
        switch (Index) {
        case 8: // MASTER ARM
            sound("\\ELECT7.wav", 3);
            sound("\\29mesg9.wav", 4);
            return;
        case 9: // SATURN S1 SII S4
            if (S.MissionPhase > 3 || S.SPSJettisoned == -1 || S.S4BJettisoned != 0) return;
            if (onPad) {
                // The lever goes to 100; its change handler runs even when it stood there.
                const bool moves = Thrust.Value() != 100;
                Thrust.setValue(100);
                if (!moves) thrust_Change();
            }
            sound("\\saturnon.wav", 3);
            return;
        case 10: // AUTO SEQ
            sound("\\pumpon.wav", 3);
            sound("\\29mesg9.wav", 4);
            timeline::ConvertUThrst(S);
            return;
        case 11: // MAIN SPS
            sound("\\spsrcs.wav", 3);
            return;
        case 12: // MANUAL FIRE: never granted in the mission
            if (!onPad && S.ManualFireAllowed == 0) endMission(S, 17, Crew::Lost);
            return;
        case 13: // CSM RCS
            if (onPad) return;
            sound("\\spsrcs.wav", 3);
            pressRcs(kSwitchOff);
            return;
        default:
            return;
        }
    }

    const EngineOff* off = nullptr;
    for (const EngineOff& e : kEngineOff)
        if (e.index == Index) off = &e;
    if (off == nullptr) return;
    const bool intPower = S.CSMPanel2Switches.get(kIntPower) == kSwitchOn;
    const bool inLaunch = S.MissionPhase <= 3 && S.S4BJettisoned == 0;
    const bool replaced = off->when == kAlways || (off->when == kOnPad && onPad) ||
                          (off->when == kInLaunch && inLaunch);
    // The later ending of the two overwrites the earlier, so only the code left is traced.
    if (replaced && (Index == 8 || Index == 10))
        endMission(S, intPower ? off->code : off->withoutPower, Crew::Lost);
    else if (replaced)
        endMission(S, off->code, Crew::Lost);
    else if (!intPower)
        endMission(S, off->withoutPower, Crew::Lost);

    if (Index == 12 && !onPad) {
        S.EngineBurning = 0;
        S.AmbienceLoop = 1;
    }
    if (Index == 13 && !onPad) pressRcs(kSwitchOn);
}

// The mission's one-second heartbeat.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "timeline/radio_gates.h"

namespace {

// Counters that only grow stop at their top instead of wrapping.
template <class T> void raise(T& counter) {
    if (counter < std::numeric_limits<T>::max()) ++counter;
}

struct Ambience {
    int16_t loop;          // AmbienceLoop
    std::string_view file; // after HdAudioPath
    int32_t restartAt;     // ambience count
};
constexpr Ambience kAmbience[] = {
    {1, "\\csm10sec.wav", 5}, {2, "\\lmengin.wav", 5}, {3, "\\lm10sec.wav", 5},
    {4, "\\landspy.wav", 4},  {5, "\\2sateng.wav", 5},
};

// One row of the crew-action reminders: what mission control says at `seconds` of a wait.
struct Reminder {
    int16_t seconds;
    bool stopsClock;
    std::string_view call; // after AssetDrive; empty: none
    bool endsMission;
};
constexpr Reminder kCSMReminders[] = {
    {5, true, "\\misscon\\doucopy1.wav", false},
    {10, false, "\\misscon\\doucopy1.wav", false},
    {15, false, "\\misscon\\doucopy2.wav", false},
    {20, false, "\\misscon\\EMGabort.wav", true},
};
constexpr Reminder kLMReminders[] = {
    {5, true, "\\misscon\\doucopy3.wav", false},   {10, false, "\\misscon\\doucopy4.wav", false},
    {15, false, "\\misscon\\doucopy4.wav", false}, {20, false, "\\misscon\\doucopy4.wav", false},
    {25, false, "\\misscon\\doucopy4.wav", false}, {30, false, "\\misscon\\lmAbort.wav", true},
};

template <size_t N> void remind(Program& prog, const Reminder (&table)[N]) {
    MissionState& S = prog.S;
    for (const Reminder& r : table) {
        if (r.seconds != S.AwaitSeconds) continue;
        if (r.stopsClock) S.ClockRunning = 0;
        if (S.MCLinkUp != 0) playSound(S, prog.sound, S.AssetDrive + std::string(r.call), 1, 0);
        if (r.endsMission) endMission(S, 0, Crew::Alive);
    }
    raise(S.AwaitSeconds);
}

// The display digits count on their own, cell 1 the seconds units; clock jumps do not move
// them.
void countDisplayUp(std::array<int16_t, 7>& d) {
    static constexpr int16_t kWrap[] = {0, 10, 6, 10, 6, 10};
    for (int cell = 1; cell <= 5; ++cell) {
        if (++d[cell] < kWrap[cell]) return;
        d[cell] = 0;
    }
    if (d[6] < 9) ++d[6];
}

void countDisplayDown(std::array<int16_t, 7>& d) {
    if (--d[1] == -1) {
        d[1] = 9;
        if (--d[2] == -1) {
            d[2] = 5;
            --d[3];
        }
    }
    d[4] = d[5] = d[6] = 0;
}

} // namespace

void frmTimeForm::masterTimer_Timer() {
    MissionState& S = prog_.S;
    if (S.RunState == 0) {
        masterTimer.setEnabled(false);
        return;
    }
    raise(S.TickCount);

    if (S.TransferRequested != 0) {
        S.TransferRequested = 0;
        Transfer();
    }

    if (S.AbortPending != 0) {
        if (gateOpen(S, Gate::Primary) || gateOpen(S, Gate::Second))
            playSound(S, prog_.sound, S.HdAudioPath + "\\aborted.wav", 1, 0);
        if (++abortCount_ < 10) return;
        abortCount_ = 0;
        S.AbortPending = 0;
    }

    raise(ambienceCount_);
    if (ambienceCount_ == 5 && S.LESCoverClosed == 0 && S.LESJettisonDue == -1 &&
        S.LESJettisoned == 0)
        playSound(S, prog_.sound, S.AssetDrive + "\\warnings\\lesAlarm.wav", 5, 1);

    if (S.AmbienceLoop == 0) {
        ambienceCount_ = 0;
    } else {
        for (const Ambience& a : kAmbience) {
            if (a.loop != S.AmbienceLoop) continue;
            const bool now = a.loop == 1 && S.RestartAmbience != 0;
            if (now) S.RestartAmbience = 0;
            // At or past its count: a loop changed while the count stood beyond the new
            // loop's value would otherwise never be restarted again.
            if (ambienceCount_ >= a.restartAt || now) {
                playSound(S, prog_.sound, S.HdAudioPath + std::string(a.file), 0, 1);
                ambienceCount_ = 0;
            }
        }
    }

    if (S.ClockRunning == 1) {
        if (S.ClockOnHold == 0 && S.ProblemActive == 0 && S.MissionClock < INT16_MAX)
            ++S.MissionClock;
        if (S.MissionClock > 0) {
            countDisplayUp(S.ClockDigits);
            if (S.ProblemActive == 0 && ++S.StageTick > 5) S.StageTick = 1;
        } else {
            countDisplayDown(S.ClockDigits);
        }
        if (!prog_.front.flightScreen()) prog_.systems.updateclock();
    }

    if (!prog_.front.flightScreen()) consoleSecond();
    if (prog_.front.csm()) csmSecond();
    if (prog_.front.lm()) lmSecond();
}

// The work of every second with a console panel in front.
void frmTimeForm::consoleSecond() {
    MissionState& S = prog_.S;
    Systems& sys = prog_.systems;

    if (S.ProblemArmed != 0) {
        sys.WhatProblem(S.ProblemActive);
        if (S.ProblemActive == 0) S.ProblemArmed = 0;
    }
    if (S.ProblemArmed == 0) S.ProblemActive = 0;

    // The gate stands still once something earlier in the tick has ended the mission, so that
    // no reminder overwrites the verdict of that end.
    if (S.AwaitingCrewAction == 1 && S.RunState != 0) {
        if (S.AwaitingReply != 0)
            prog_.timeline.CheckResponseCall();
        else
            prog_.timeline.checkBut(S.AwaitPanel, S.AwaitButton);
    }

    if (++cameraCount_ >= 4) cameraCount_ = 1;
    if (S.ExternalCameraAvailable != 0 && cameraCount_ == 3 && S.CSMPanel2Switches.get(21) == 6)
        sys.CAMERA();

    sys.WarningCheck();
    prog_.timeline.updateRadioSig();

    if (S.CSMSupplies[6] >= 1) {
        --S.CSMSupplies[6];
        if (S.CSMSupplies[6] <= 0) {
            S.CSMSupplies[6] = 0;
            endMission(S, 99, Crew::Lost);
        }
    }

    // The radar labels belong to the CSM console, which is not loaded while the LM is in front.
    if (S.CSMPanel2Switches.get(12) == 6 && prog_.front.csm()) {
        const bool tracking = S.RadarTrackingOn != 0 || S.RadarTargetPresent != 0;
        prog_.front.showRadarTracking(tracking);
        if (tracking) sys.RadarDock();
    }
}

void frmTimeForm::csmSecond() {
    MissionState& S = prog_.S;
    Systems& sys = prog_.systems;

    if (S.VWarningOn == 1) sys.UpdateVelocity();
    if (S.EightBallSpinning == 1) sys.update8();
    sys.UpdateDataRadar();

    for (int j = 0; j <= 2; ++j)
        if (S.CSMBatteryStates[j] == 1 && S.CSMSupplies[j + 9] > 1) --S.CSMSupplies[j + 9];

    for (int cell : {7, 8}) {
        int16_t& supply = S.CSMSupplies[cell];
        if (supply < 9998 && supply > 2 && S.EngineBurning != 0) supply -= 5;
        if (supply == 2) {
            supply = 0;
            endMission(S, 99, Crew::Lost);
        }
    }

    if (S.EngineBurning != 0) sys.EngineBurn();
    if (S.ReentryDotOn != 0) sys.ReEntryDot();

    if (S.ReentryActive == 1) {
        sys.REENTRY();
        sys.reentAlt();
        sys.reentvel();
        const bool burst = static_cast<int>(3 * prog_.app.platform().random.Rnd()) == 2;
        if (burst && S.ReentryBuffeting != 0) buffetingBurst();
    }

    // A wait naming no panel (0) times out here too; an LM switch is waited for on the LM.
    if (S.AwaitingReply == 0 && S.AwaitingCrewAction == 1 && S.RunState != 0 && S.AwaitPanel <= 3)
        remind(prog_, kCSMReminders);
}

void frmTimeForm::lmSecond() {
    MissionState& S = prog_.S;
    Systems& sys = prog_.systems;
    frmLanderForm& lm = prog_.frmLander;

    if (S.LMSystemsDisplayOn != 0) sys.lmSysData();
    sys.lmPanels();
    sys.lmfuel();
    sys.lmEngines();
    sys.lmAtmosphere();
    sys.lmBattDep2();

    if (S.LMPanel2Switches.get(22) == 6 && S.LMCameraRunning != 0) {
        if (++cameraCount_ >= 5) cameraCount_ = 1;
        sys.lmCamera();
    }

    if (S.MissionClock >= 1900 && S.MissionClock <= 2065 && S.LMPanel2Switches.get(2) == 6) {
        lm.AscentPics.setVisible(true);
        lm.AscentPics.ZOrder(0);
    } else {
        lm.AscentPics.setVisible(false);
    }

    if (S.PathPlotRunning != 0) sys.DataCurves();

    if (S.AwaitingReply == 0 && S.AwaitingCrewAction == 1 && S.RunState != 0)
        remind(prog_, kLMReminders);
}

void frmTimeForm::buffetingBurst() {
    MissionState& S = prog_.S;
    plat::Random& rnd = prog_.app.platform().random;
    S.CrewReentryInput = 0;
    const int32_t c = 1 + static_cast<int32_t>(2 * rnd.Rnd());
    // The bursts last only the re-entry; the cap keeps a runaway drift finite all the same.
    constexpr int32_t kMaxMagnitude = 1000;
    int16_t button = 0;
    if (10 * rnd.Rnd() <= 4) {
        buffetMagnitude_ = std::min(std::abs(buffetMagnitude_ + c), kMaxMagnitude);
    } else {
        buffetMagnitude_ = std::min(std::abs(buffetMagnitude_ - c), kMaxMagnitude);
        button = 1;
    }
    // Each nudge is one press of re-entry attitude button `button`, magnitude + 1 of them.
    for (int32_t i = 0; i <= buffetMagnitude_; ++i) prog_.frmLunar.QuilsEllipseFix(button);
    S.CrewReentryInput = -1;
}

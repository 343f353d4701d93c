// LM panel 2: the propulsion start-up with the tank valves and their override, the landing
// radar and its three display modes, the computers, the gimbal motor with its rate check, the
// landing gear, the cabin oxygen, the undocking, and the switch that hands the console over to
// the landing approach or the docking.
#include <algorithm>
#include <array>

#include "frame/end_mission.h"
#include "frame/program.h"
#include "lm/frmLander.h"
#include "lm/switch_effects.h"

namespace {

constexpr int16_t kOn = 6;

// The switches by their roles.
enum : int16_t {
    kFuelPump = 1,
    kRadar = 2,
    kIMU = 3,
    kTankOverride = 4,
    kPrimeComputer = 5,
    kGimbalMotor = 6,
    kDescentValve = 7,
    kBackupComputer = 8,
    kHandOver = 9,
    kAscentValve = 10,
    kUndock = 12,
    kRCSValve = 13,
    kGearLock = 16,
    kCabinOxygen = 19,
};

// Switches whose whole effect is a voice and a sound, and an ending when turned off in flight.
constexpr lm::SoundSwitch kSoundSwitches[] = {
    {0, nullptr, "\\9servo1.wav", 0},         // ECS
    {11, "\\29mesg8.wav", "\\2elect.wav", 0}, // joystick arm
    {15, nullptr, "\\ELECTRON.wav", 71},      // guidance and navigation
    {18, nullptr, "\\ELECT7.wav", 0},         // hidden by the design
};

// The three landing-radar display modes.
struct RadarMode {
    int16_t index;
    const char* sound; // on channel 3
    int16_t mode;
    const char* picture; // after AssetDrive
    int interval;        // of the view tick, ms
};
constexpr std::array<RadarMode, 3> kRadarModes{{
    {20, "\\55SFX27.wav", kPlayLoop, "\\panels\\radarlm\\hirez.bmp", 100},
    {21, "\\55SFX27.wav", kPlayLoop, "\\panels\\radarlm\\lowrez.bmp", 100},
    {22, "\\ELECTRON.wav", kPlayOnce, "\\panels\\radarlm\\lunastrp.bmp", 1000},
}};
constexpr int16_t kStripMode = 22;

// The radar shows the surface only until the ascent is well under way.
constexpr int16_t kRadarLastClock = 1900;

// The propulsion start-up: the fuel system and the flows (panel 3), both valves open, the pump.
constexpr int16_t kFlowsOpen = 3, kValvesOpen = 4, kPumpOn = 5;

// A full tank, by valve.
constexpr int16_t kDescentFull = 2500, kAscentFull = 750, kRCSFull = 800;

// The wrong switch-offs.
constexpr int16_t kEndGearLock = 3, kEndFuelPump = 66, kEndIMU = 67, kEndDescentValve = 68,
                  kEndAscentValve = 69, kEndRCSValve = 70;

// The caution lamps of panel 1 that a computer going off lights.
constexpr std::array<size_t, 4> kComputerLamps{1, 2, 4, 5};

constexpr int16_t kLandingApproach = 6, kLanded = 7;

bool on(const MissionState& S, int16_t index) {
    return S.LMPanel2Switches.get(index) == kOn;
}

} // namespace

void frmLanderForm::LMPanel2BeforeClick(int16_t Index) {
    MissionState& S = prog_.S;
    // The radar modes are one group: the pressed mode always goes on.
    for (const RadarMode& m : kRadarModes)
        if (m.index == Index) {
            resetRadar();
            if (S.LMRadarOn == -1) raddisplay.setVisible(true);
            return;
        }
    // Without the override the two main valves are one group and a press only opens; the
    // override lets the next valve press toggle freely and is used up by it.
    if (Index != kDescentValve && Index != kAscentValve) return;
    if (TankOverrideOn == 0) {
        resetTanks();
        return;
    }
    panelSwitchOff(kTankOverride);
    TankOverrideOn = 0;
}

void frmLanderForm::LMPanel2Effect(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    if (lm::runSoundSwitch(prog_, kSoundSwitches, Index, turnedOn)) return;
    for (const RadarMode& m : kRadarModes)
        if (m.index == Index) {
            if (turnedOn) radarModeOn(m.index);
            return;
        }

    switch (Index) {
    case kFuelPump:
        if (turnedOn) {
            lm::playHd(prog_, "\\pumpon.wav", 3);
            S.LMEngineSequence = kPumpOn;
            return;
        }
        if (S.MissionPhase == kLandingApproach || S.MissionPhase == kLanded ||
            S.LMEngineSequence != kPumpOn)
            endMission(S, kEndFuelPump, Crew::Lost);
        S.LMEngineSequence = kValvesOpen;
        return;
    case kRadar:
        if (turnedOn) {
            radarOn();
        } else {
            S.LMRadarOn = 0;
            raddisplay.setVisible(false);
        }
        return;
    case kIMU:
        if (turnedOn) {
            lm::playHd(prog_, "\\imuon.wav", 3);
            showRateReadouts();
        } else {
            lm::endUnlessLanded(prog_, kEndIMU);
        }
        return;
    case kTankOverride:
        if (turnedOn) lm::playHd(prog_, "\\abcbus.wav", 3);
        TankOverrideOn = turnedOn ? -1 : 0;
        return;
    case kPrimeComputer:
    case kBackupComputer:
        if (turnedOn) {
            lm::playHd(prog_, "\\compon.wav", 3);
            return;
        }
        S.LMSystemStates[8] = 0;
        // The prime computer's loss is no caution once the LM stands on the Moon.
        if (Index == kPrimeComputer && S.LMLanded != 0) return;
        for (size_t lamp : kComputerLamps) S.LMPanel1Lights[lamp] = 1;
        return;
    case kGimbalMotor:
        if (!turnedOn) return;
        lm::playHd(prog_, "\\119sfx81.wav", 3);
        lm::playHd(prog_, "\\wangimb.wav", 4);
        Grates(0).setCaption(S.GimbalEntryY);
        Grates(1).setCaption("GO");
        Grates(2).setCaption(S.GimbalEntryX);
        Grates(3).setCaption("GO");
        prog_.timeline.UpdateGimbal();
        return;
    case kDescentValve:
        if (turnedOn) {
            if (on(S, kRCSValve)) S.LMEngineSequence = kValvesOpen;
            lm::playHd(prog_, "\\9servo1.wav", 3);
            if (on(S, kAscentValve)) panelSwitchOff(kAscentValve);
            S.LMTankLevels[0] = kDescentFull;
            return;
        }
        closingValve(kEndDescentValve, kRCSValve, S.MissionPhase == kLandingApproach);
        S.LMTankLevels[0] = 0;
        return;
    case kHandOver:
        if (turnedOn) handOver();
        return;
    case kAscentValve:
        if (turnedOn) {
            lm::playHd(prog_, "\\9SERVO1.wav", 3);
            if (on(S, kDescentValve)) panelSwitchOff(kDescentValve);
            S.LMTankLevels[1] = kAscentFull;
        } else if (S.MissionPhase == kLanded) {
            endMission(S, kEndAscentValve, Crew::Lost);
        }
        return;
    case kUndock:
        if (!turnedOn || S.CSMLMDocked != -1) return;
        lm::playHd(prog_, "\\29mesg15.wav", 4);
        lm::playHd(prog_, "\\dock.wav", 3);
        S.CSMLMDocked = 0;
        return;
    case kRCSValve:
        if (turnedOn) {
            if (on(S, kDescentValve)) S.LMEngineSequence = kValvesOpen;
            lm::playHd(prog_, "\\9SERVO1.wav", 3);
            S.LMTankLevels[2] = kRCSFull;
            return;
        }
        closingValve(kEndRCSValve, kDescentValve, S.LMLanded == 0);
        S.LMTankLevels[2] = 0;
        return;
    case kGearLock:
        if (turnedOn) {
            lm::playHd(prog_, "\\WARNGEAR.wav", 4);
            lm::playHd(prog_, "\\IMUON.wav", 3);
        } else {
            endMission(S, kEndGearLock, Crew::Lost);
        }
        return;
    case kCabinOxygen:
        if (turnedOn) {
            if (S.LMPanel3Switches.get(25) == kOn) S.LMOxygenRestored = -1;
            lm::playHd(prog_, "\\89SFX51.wav", 3);
        } else {
            S.LMOxygenProblem = -1;
        }
        return;
    default:
        return;
    }
}

// A valve may close only while the start-up stands at the flows or the open valves, and not
// when `forbidden` says so; a wrong closing ends the mission and still closes. With the other
// valve closed too, the start-up goes back to the flows.
void frmLanderForm::closingValve(int16_t endReason, int16_t otherValve, bool forbidden) {
    MissionState& S = prog_.S;
    if (forbidden || (S.LMEngineSequence != kFlowsOpen && S.LMEngineSequence != kValvesOpen))
        endMission(S, endReason, Crew::Lost);
    if (!on(S, otherValve)) S.LMEngineSequence = kFlowsOpen;
}

void frmLanderForm::panelSwitchOff(int16_t Index) {
    MissionState& S = prog_.S;
    S.LMPanel2Switches.set(Index, 0);
    imgLM2bf(Index).loadPicture(S.LMPanel2OffPictures.get(Index));
}

void frmLanderForm::showRateReadouts() {
    for (auto* readout : {&imgLM1pr, &imgLM1rr, &imgLM1yr, &imgLM1td})
        for (int k = 0; k <= 3; ++k) (*readout)(k).setVisible(true);
    for (auto* readout : {&imgLM1vel, &imgLM1alt})
        for (int k = 0; k <= 5; ++k) (*readout)(k).setVisible(true);
}

// The radar comes on only while it is available and the ascent has not gone far; its hum on
// channel 7 plays until the mixer session next closes.
void frmLanderForm::radarOn() {
    MissionState& S = prog_.S;
    if (S.LMRadarAvailable == -1) {
        if (S.MissionClock <= kRadarLastClock) S.LMRadarOn = -1;
        lm::playHd(prog_, "\\55sfx27.wav", 7, kPlayLoop);
    }
    const bool modeOn = std::any_of(kRadarModes.begin(), kRadarModes.end(),
                                    [&](const RadarMode& m) { return on(S, m.index); });
    if (S.MissionClock <= kRadarLastClock && modeOn) raddisplay.setVisible(true);
    if (S.MissionClock > kRadarLastClock) raddisplay.setVisible(false);
}

void frmLanderForm::radarModeOn(int16_t Index) {
    MissionState& S = prog_.S;
    if (S.LMRadarAvailable == 0 || S.LMRadarOn == 0) return;
    if (S.OnPad == -1) return;
    if (Index == kStripMode && S.SurfacePhaseReached == -1) return;
    for (const RadarMode& m : kRadarModes) {
        if (m.index != Index) continue;
        lm::playHd(prog_, m.sound, 3, m.mode);
        lunastrip.loadPicture(S.AssetDrive + m.picture);
        raddisplay.setVisible(S.MissionClock < kRadarLastClock);
        timer1.setInterval(m.interval);
    }
}

// Switch 9: to the flight screen for the docking at the next clock tick, or for the landing
// approach at once; with neither allowed the console stays, its stand-by text behind it.
void frmLanderForm::handOver() {
    MissionState& S = prog_.S;
    plat::Application& app = prog_.app;
    if (S.CSMLMDocked == -1 || S.OnPad == -1) return;
    lm::playHd(prog_, "\\SYSON.wav", 3);
    app.doEvents();
    prog_.BackDrop.BackText.setVisible(true);
    prog_.BackDrop.BackText.setCaption("Please Stand by...");
    app.doEvents();
    if (S.DockingPending == -1) {
        app.doEvents();
        S.TransferRequested = -1;
        S.CurrentConsole = 2;
        S.NextConsole = 3;
        S.DockingPending = 0;
    } else if (S.LandingPending == -1) {
        S.MissionPhase = kLandingApproach;
        S.CurrentConsole = 2;
        S.NextConsole = 3;
        prog_.frmTime.Transfer();
        S.LandingPending = 0;
    }
}

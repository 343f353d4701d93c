// CSM panel 2: spacecraft systems, the centre pages and their selectors, the flight systems.
// Pad presses cost the mission with the crew alive; switch-offs without internal power cost the
// crew.
#include <array>
#include <string>

#include "csm/frmLunar.h"
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

constexpr int16_t kIntPower = 6;
constexpr int16_t kDataDisplay = 23;
constexpr int16_t kPyroArm = 25;
// Selector and page differ by 11: switch 12 is page 1, switch 21 is page 10.
constexpr int16_t kFirstSelector = 12;

bool on(const MissionState& S, int16_t i) {
    return S.CSMPanel2Switches.get(i) == kSwitchOn;
}
// Only -1 counts as jettisoned; any other value means the module is still there.
bool smAttached(const MissionState& S) {
    return S.SPSJettisoned != -1;
}

// When a simple switch's sound plays.
enum class When { Always, OffPad, OffPadSMAttached };

// The switches whose effect is a sound, a pad ending and a power ending.
struct Simple {
    int16_t index;
    int16_t padOnCode;   // pad ending when turned on (0 none)
    const char* sound;   // channel 3
    const char* warning; // channel 4 (nullptr none)
    When when;
    int16_t powerOffCode; // turned off without INT POWER (0 none)
    int16_t padOffCode;   // pad ending when turned off (0 none)
};

// For example, switch 5 ends the mission with code 47 when turned on at the pad, and with code 115
// when turned off while INT POWER is off.
constexpr std::array<Simple, 10> kSimple{{
    {2, 0, "\\servocnk.wav", nullptr, When::Always, 87, 0},
    {5, 47, "\\89sfx51.wav", nullptr, When::Always, 115, 0},
    {8, 0, "\\116sfx78.wav", nullptr, When::OffPad, 0, 46},
    {10, 0, "\\77sfx39.wav", nullptr, When::OffPadSMAttached, 0, 0},
    {11, 0, "\\ELECT7.wav", nullptr, When::OffPad, 0, 0},
    {22, 0, "\\54sfx26.wav", nullptr, When::Always, 0, 0},
    {24, 0, "\\32sfx4.wav", nullptr, When::Always, 91, 0},
    {34, 0, "\\SYSON.wav", nullptr, When::Always, 94, 0},
    {38, 55, "\\40sfx12.wav", nullptr, When::Always, 0, 0},
    {39, 56, "\\2elect.wav", "\\29mesg8.wav", When::Always, 97, 0},
}};

const Simple* simpleOf(int16_t index) {
    for (const Simple& s : kSimple)
        if (s.index == index) return &s;
    return nullptr;
}

} // namespace

// The press is tried against the simple table first, then the page selectors, then the switch
// below. An index listed in kSimple therefore never reaches a case there.
void frmLunarForm::CSMPanel2Effect(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    const auto sound = [&](const char* file, int channel = 3) {
        playSound(S, prog_.sound, S.HdAudioPath + file, channel, kPlayOnce);
    };
    // The pad rule: true when it ended the mission (the press goes no further).
    const auto padRule = [&](int16_t code) {
        if (S.OnPad == 0) return false;
        endMission(S, code, Crew::Alive);
        return true;
    };
    // Unlike padRule this reports nothing back, so callers carry on and still update their flags
    // after an ending.
    const auto powerRule = [&](int16_t code) {
        if (!on(S, kIntPower)) endMission(S, code, Crew::Lost);
    };

    if (const Simple* s = simpleOf(Index)) {
        if (!turnedOn) {
            if (s->powerOffCode != 0) powerRule(s->powerOffCode);
            // No row carries both turn-off codes, so a single switch-off here ends the mission at
            // most once.
            if (s->padOffCode != 0) padRule(s->padOffCode);
            return;
        }
        // The pad ending comes before the sounds, so a press that ends the mission plays neither
        // of them.
        if (s->padOnCode != 0 && padRule(s->padOnCode)) return;
        // Both off-pad kinds stay silent on the pad; the second kind also needs the service
        // module.
        if (s->when != When::Always && S.OnPad != 0) return;
        if (s->when == When::OffPadSMAttached && !smAttached(S)) return;
        sound(s->sound);
        if (s->warning != nullptr) sound(s->warning, 4);
        return;
    }
    if (Index >= kFirstSelector && Index <= 21) {
        if (turnedOn) selectPage(static_cast<int16_t>(Index - 11));
        return;
    }

    switch (Index) {
    case 0: // ALIGN SIGHT
        if (turnedOn) sound("\\ELECT7.wav");
        // padRule is evaluated before the direction of the press, so on the pad turning this
        // switch either way ends the mission with 45.
        if (padRule(45) || !turnedOn) return;
        if (S.S4BJettisoned == -1 && S.DockingPending != 0) {
            toFlightScreen();
            // Clearing the flag makes the change of screen happen once for each pending docking.
            S.DockingPending = 0;
        }
        return;
    case 1: // SET GIMBAL
        if (turnedOn) gimbalEntry();
        return;
    case 3: // PRIME COMP
        if (turnedOn) {
            sound("\\compon.wav");
            S.PrimeComputerOn = 1;
        } else {
            powerRule(88);
            S.PrimeComputerOn = 0;
        }
        return;
    case 4: // IMU
        if (turnedOn)
            sound("\\imuon.wav");
        else
            powerRule(89);
        showInertialReadouts(turnedOn);
        S.IMUOn = turnedOn ? 1 : 0;
        return;
    // Turning INT POWER off ends nothing by itself, but from then on the switch-offs guarded by
    // powerRule cost the crew.
    case kIntPower:
        if (turnedOn)
            sound("\\syson.wav");
        else
            prog_.systems.refreshDataRadar();
        return;
    case 7: // CSM SYSTEM
        if (turnedOn) {
            sound("\\ELECT8.wav");
            S.CSMMainPowerOn = -1;
        } else if (!on(S, kIntPower)) {
            endMission(S, 90, Crew::Lost);
            S.CSMMainPowerOn = 0;
        }
        return;
    case 9: // BK-UP COMP
        if (turnedOn) {
            sound("\\compon.wav");
            S.BackupComputerOn = 1;
        } else {
            powerRule(91);
            if (S.OnPad == 0) S.BackupComputerOn = 0;
        }
        return;
    case kDataDisplay:
        if (turnedOn) {
            sound("\\ELECT7.wav");
            return;
        }
        // Only a page that was selected has a selector to unlight.
        if (S.CSMDisplayPage < 1 || S.CSMDisplayPage > 10) return;
        prog_.systems.refreshDataRadar();
        radar.loadPicture(S.AssetDrive + "\\panels\\radarcsm\\gscrn.BMP");
        // This reverses the selector mapping: page 4 gives switch 15. The range test above keeps
        // the result within 12 to 21, so forceOff cannot touch another kind of switch.
        if (on(S, static_cast<int16_t>(S.CSMDisplayPage + 11)))
            forceOff(2, static_cast<int16_t>(S.CSMDisplayPage + 11));
        return;
    case kPyroArm:
        if (!turnedOn) return;
        sound("\\9servo1.wav");
        sound("\\warnpyro.wav", 4);
        return;
    case 26: // CHUTES DEPLOY
        // The order of the tests matters: with PYRO ARM off the pad rule is never asked, so the
        // press is harmless even on the pad.
        if (!turnedOn || !on(S, kPyroArm) || padRule(49)) return;
        sound("\\abcbus.wav");
        return;
    case 28: // RADIO SYSTEMS
        if (turnedOn) {
            sound("\\29sfx1.wav");
            S.RadioPowerOn = -1;
        } else {
            powerRule(92);
            S.RadioPowerOn = 0;
        }
        return;
    case 29: // CAUTION WARNING
        if (turnedOn) {
            S.LampTestOn = 1;
            prog_.systems.testWarnings();
        } else {
            powerRule(93);
        }
        return;
    case 30: // STAR FINDER
        if (!turnedOn) return;
        // A pending sighting bypasses the pad rule, and the master timer is stopped before the
        // screen changes. The sound below still plays afterwards if the service module is
        // attached.
        if (S.StarSightingPending != 0) {
            prog_.frmTime.masterTimer.setEnabled(false);
            toFlightScreen();
        } else if (padRule(50)) {
            return;
        }
        if (smAttached(S)) sound("\\SYSON.wav");
        return;
    case 31: // LM JETT
        if (turnedOn) lmJettison();
        return;
    case 32: // DOCK
        if (!turnedOn || S.OnPad != 0 || !smAttached(S) || S.CSMLMDocked == 0) return;
        sound("\\81sfx43.wav");
        // With the flag cleared, another press does nothing until it is set again.
        S.CSMLMDocked = 0;
        return;
    case 35:
    case 36:
        antennaBand(Index, turnedOn);
        return;
    case 37: // SPS JETT
        if (turnedOn) serviceModuleJettison();
        return;
    default:
        return;
    }
}

// The loops cover up to four and six cells, and the exists test lets an array be shorter or have
// gaps. Form_Load has already given these cells their faces, so they have something to show when
// IMU is first turned on.
void frmLunarForm::showInertialReadouts(bool visible) {
    for (plat::ControlArray<plat::Image>* digits : {&imgCSM1pr, &imgCSM1rr, &imgCSM1yr, &imgCSM1td})
        for (int k = 0; k <= 3; ++k)
            if (digits->exists(k)) (*digits)(k).setVisible(visible);
    for (plat::ControlArray<plat::Image>* digits : {&imgCSM1alt, &imgCSM1vel})
        for (int k = 0; k <= 5; ++k)
            if (digits->exists(k)) (*digits)(k).setVisible(visible);
}

// Shared by ALIGN SIGHT and STAR FINDER. The console numbers and the stand-by text are set first
// so that they are in place when Transfer runs.
void frmLunarForm::toFlightScreen() {
    MissionState& S = prog_.S;
    S.CurrentConsole = 1;
    S.NextConsole = 3;
    prog_.BackDrop.BackText.setVisible(true);
    prog_.BackDrop.BackText.setCaption("Please Stand by...");
    prog_.frmTime.Transfer();
}

// CSMDisplayPage is written only at the very end, so each early return leaves the previous page
// number standing. DATA DISPLAY relies on that number to find the selector it must unlight.
void frmLunarForm::selectPage(int16_t page) {
    MissionState& S = prog_.S;
    // Conditions tested before DATA DISPLAY.
    if (page == 1 && S.OnPad != 0) return;
    if (page == 9 && S.MissionPhase == 11) return;
    // Page 7 belongs to phase 11 alone and skips the DATA DISPLAY test, while page 9 is refused in
    // that phase.
    if (page == 7) {
        if (S.MissionPhase != 11) return;
    } else if (S.CSMPanel2Switches.get(kDataDisplay) != kSwitchOn) {
        return; // the selector stays lit over an empty screen
    }
    prog_.systems.refreshDataRadar();
    switch (page) {
    case 1:
        RadarScrn.setVisible(true);
        // Tracking starts only if there is a target; the S-4B jettison on panel 1 is one place
        // that sets RadarTargetPresent.
        if (S.RadarTargetPresent != 0) S.RadarTrackingOn = -1;
        break;
    case 2:
        if (!smAttached(S)) return;
        gimbalAngles.setVisible(true);
        break;
    case 3:
        if (!smAttached(S)) return;
        spsdisplay.setVisible(true);
        break;
    case 4:
        GNCS.setVisible(true);
        break;
    case 5:
        ECSdisplay.setVisible(true);
        break;
    case 6:
        if (!smAttached(S)) return;
        inputcsm.setVisible(true);
        Enter_Gimble_Rates();
        break;
    case 7:
        ReentryScreen.setVisible(true);
        // The re-entry screen takes the place of the radar picture; page 10 makes that picture
        // visible again.
        radar.setVisible(false);
        break;
    case 8:
        CSD.setVisible(true);
        break;
    case 9:
        Update.setVisible(true);
        ReentryScreen.setVisible(false);
        break;
    case 10:
        ReentryScreen.setVisible(false);
        radar.loadPicture(S.AssetDrive + "\\panels\\radarcsm\\EXTCAM.BMP");
        radar.setVisible(true);
        break;
    default:
        return;
    }
    S.CSMDisplayPage = page;
}

void frmLunarForm::gimbalEntry() {
    MissionState& S = prog_.S;
    if (!smAttached(S)) return;
    playSound(S, prog_.sound, S.HdAudioPath + "\\119sfx81.wav", 3, kPlayOnce);
    playSound(S, prog_.sound, S.HdAudioPath + "\\warngimb.wav", 4, kPlayOnce);
    prog_.timeline.UpdateGimbal();
    // Tested after UpdateGimbal, so if the run is stopped by then, the read-outs and labels keep
    // what they show.
    if (S.RunState == 0) return;
    if (S.AssignedGimbalSet != 0) {
        // A negative set turns into a huge unsigned number, so the size test in digit rejects it
        // along with anything above 7.
        const size_t set = static_cast<size_t>(S.EnteredGimbalSet);
        // Table k feeds cell k of its read-out, and the set picks the entry: with set 2, yaw cell
        // 0 shows YawRateDigits0[2].
        const std::array<int16_t, 8>* yaw[] = {&S.YawRateDigits0, &S.YawRateDigits1,
                                               &S.YawRateDigits2, &S.YawRateDigits3};
        const std::array<int16_t, 8>* pitch[] = {&S.PitchRateDigits0, &S.PitchRateDigits1,
                                                 &S.PitchRateDigits2, &S.PitchRateDigits3};
        const std::array<int16_t, 8>* roll[] = {&S.RollRateDigits0, &S.RollRateDigits1,
                                                &S.RollRateDigits2, &S.RollRateDigits3};
        const auto digit = [&](plat::ControlArray<plat::Image>& readout, int k,
                               const std::array<int16_t, 8>& table) {
            if (set >= table.size() || !readout.exists(k)) return;
            const int16_t d = table[set];
            // Faces 0 to 10 are accepted, one more than the decimal digits. A value outside that
            // range leaves the cell with its old picture.
            if (d < 0 || d > 10 || !prog_.frmTime.imgdnum.exists(d)) return;
            readout(k).setPicture(prog_.frmTime.imgdnum(d).Picture());
        };
        for (int k = 0; k <= 3; ++k) {
            digit(imgCSM1yr, k, *yaw[k]);
            digit(imgCSM1pr, k, *pitch[k]);
            digit(imgCSM1rr, k, *roll[k]);
        }
    }
    const std::string labels[] = {S.GimbalEntryY, "YES",    "LOCKED",          S.GimbalEntryX,
                                  "YES",          "LOCKED", S.GimbalBurnLabel, S.GimbalBurnLabel};
    // The labels are written even when no gimbal set is assigned; only the digits depend on
    // AssignedGimbalSet.
    for (int k = 0; k <= 7; ++k)
        if (GimbAData.exists(k)) GimbAData(k).setCaption(labels[k]);
}

// The clock decides the outcome off the pad: at 2380 or earlier the crew is lost, above 2380 up to
// and including 2404 the separation plays, and later presses do nothing. Without PYRO ARM or the
// service module, none of this is reached.
void frmLunarForm::lmJettison() {
    MissionState& S = prog_.S;
    if (!on(S, kPyroArm) || !smAttached(S)) return;
    if (S.OnPad != 0) {
        endMission(S, 51, Crew::Alive);
        return;
    }
    if (S.MissionClock <= 2380) {
        endMission(S, 51, Crew::Lost);
        return;
    }
    if (S.MissionClock > 2404) return;
    playSound(S, prog_.sound, S.HdAudioPath + "\\40sfx12.wav", 3, kPlayOnce);
    playSound(S, prog_.sound, S.HdAudioPath + "\\warnlmjt.wav", 4, kPlayOnce);
    prog_.frmTime.PlayAVI("success\\shot18.avi", 3);
}

void frmLunarForm::serviceModuleJettison() {
    MissionState& S = prog_.S;
    if (!on(S, kPyroArm)) return;
    if (S.OnPad != 0) {
        endMission(S, 54, Crew::Alive);
        return;
    }
    S.LampTestOn = 1;
    prog_.systems.testWarnings();
    // The cell and its picture are set together here, before the attachment test, so the switch
    // ends up on even when there is nothing left to jettison.
    S.CSMPanel2Switches.set(37, kSwitchOn);
    imgCSM2bf(37).loadPicture(S.CSMPanel2OnPictures.get(37));
    if (!smAttached(S)) return;
    // Cells 1 to 3 are marked the same way by the stage jettisons on panel 1; the service module
    // uses the next one.
    S.StageStates[4] = 3;
    SPSJett();
    playSound(S, prog_.sound, S.HdAudioPath + "\\123sfx85.wav", 5, kPlayOnce);
    playSound(S, prog_.sound, S.HdAudioPath + "\\warnspjt.wav", 4, kPlayOnce);
}

void frmLunarForm::antennaBand(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    const bool omni = Index == 35;
    // These are references, so one body serves both switches: for index 36, mine is BravoBandOn
    // and other is OmniBandOn, and writing to them changes the mission state directly.
    int16_t& mine = omni ? S.OmniBandOn : S.BravoBandOn;
    int16_t& other = omni ? S.BravoBandOn : S.OmniBandOn;
    // The two bands exclude each other only after phase 0 with the service module attached.
    // Otherwise neither flag is touched, though the power and pad endings still apply.
    const bool excludes = smAttached(S) && S.MissionPhase != 0;
    if (!turnedOn) {
        if (!on(S, kIntPower)) endMission(S, omni ? 95 : 96, Crew::Lost);
        if (excludes) mine = 0;
        return;
    }
    if (S.OnPad != 0) {
        endMission(S, omni ? 52 : 53, Crew::Alive);
        return;
    }
    if (!excludes) return;
    // forceOff changes only the other switch's cell and picture. It does not run that switch's
    // turn-off effect, so changing bands cannot trigger its power ending.
    forceOff(2, omni ? 36 : 35);
    mine = -1;
    other = 0;
    playSound(S, prog_.sound, S.HdAudioPath + "\\servoz.wav", 3, kPlayOnce);
}

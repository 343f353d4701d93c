// LM panel 3: LM main power and the panel breakers, the four batteries and the battery-to-panel
// selector, the six screens, radio and caution power, the lamp test, the propellant flows, the
// one-shot loads and the crew's way back to the CSM.
#include <array>

#include "frame/end_mission.h"
#include "frame/program.h"
#include "lm/frmLander.h"
#include "lm/switch_effects.h"
#include "lm/switch_rules.h"
#include "platform/legacy/numeric.h"

namespace {

using lm::kPanel3;

constexpr int16_t kSelector = 27;
constexpr int16_t kOxidizerFlow = 29;
constexpr int16_t kHydrogenFlow = 33;

// A full battery; its gauge shows a 350th of the charge.
constexpr int32_t kFullCharge = 35000;
constexpr double kChargePerGaugeStep = 350.0;

constexpr lm::SoundSwitch kSoundSwitches[] = {
    {8, "\\29mesg17.wav", "\\ELECT8.wav", 72}, // auto pilot
    {9, nullptr, "\\PUMPON.wav", 58},          // RCS quad, starboard
    {14, nullptr, "\\PUMPON.wav", 0},          // RCS quad, port
    {15, nullptr, "\\ABCBUS.wav", 0},          // panel-1 breaker
    {18, nullptr, "\\PUMPON.wav", 0},          // RCS quads, fore and aft
    {19, nullptr, "\\ABCBUS.wav", 0},          // panel-2 breaker
    {23, nullptr, "\\ABCBUS.wav", 0},          // panel-3 breaker
    {26, nullptr, "\\9SERVO1.wav", 0},         // servo
    {kSelector, nullptr, "\\ABCBUS.wav", 0},   // the selector's steps ran before the toggle
    {30, nullptr, "\\ELECTRON.wav", 74},       // PGNS
    {31, nullptr, "\\ABCBUS.wav", 75},         // main breaker
    {34, nullptr, "\\ELECT7.wav", 0},          {35, nullptr, "\\SYSON.wav", 77}, // AGS
};

// The screen selectors: one screen shown at a time.
struct Screen {
    int16_t index;
    plat::PictureBox frmLanderForm::*screen;
};
constexpr std::array<Screen, 6> kScreens{{
    {0, &frmLanderForm::lmdata},
    {1, &frmLanderForm::inputLM},
    {2, &frmLanderForm::CurveBox},
    {3, &frmLanderForm::gimbledisplay},
    {5, &frmLanderForm::LMUpdate},
    {6, &frmLanderForm::CompStatus},
}};

// The panel breakers the selector names a panel by, and the battery switches it feeds from.
struct Breaker {
    int16_t index;
    int16_t MissionState::*battery;
};
constexpr std::array<Breaker, 3> kBreakers{{
    {15, &MissionState::LMPanel1Battery},
    {19, &MissionState::LMPanel2Battery},
    {23, &MissionState::LMPanel3Battery},
}};

// The four batteries: switch and cell (0..3); cell 3 is the reserve.
struct Battery {
    int16_t index;
    int16_t cell;
};
constexpr std::array<Battery, 4> kBatteries{{{24, 0}, {28, 1}, {32, 2}, {36, 3}}};
constexpr int16_t kReserveCell = 3;

template <class Row, size_t N> const Row* rowOf(const std::array<Row, N>& rows, int16_t index) {
    for (const Row& r : rows)
        if (r.index == index) return &r;
    return nullptr;
}

bool on3(const MissionState& S, int16_t index) {
    return S.LMPanel3Switches.get(index) == kSwitchOn;
}

} // namespace

bool frmLanderForm::LMPanel3AfterClick(int16_t Index) {
    MissionState& S = prog_.S;
    if (Index == kSelector) {
        BusSelectArmed = -1;
        BusSelectOn = static_cast<int16_t>(~BusSelectOn);
    }
    if (BusSelectOn == -1) {
        // While the selector's mode is on, breaker and battery presses choose; they never
        // toggle their switches.
        if (rowOf(kBreakers, Index) != nullptr) {
            if (BusSelectArmed == -1) {
                BusSelectPanelChosen = -1;
                BusSelectBreaker = Index;
            } else {
                BusSelectBreaker = 0;
                BusSelectArmed = 0;
            }
            return false;
        }
        const Battery* battery = rowOf(kBatteries, Index);
        if (battery != nullptr && battery->cell != kReserveCell) {
            const Breaker* chosen = rowOf(kBreakers, BusSelectBreaker);
            if (BusSelectArmed == -1 && BusSelectPanelChosen == -1 && chosen != nullptr)
                S.*chosen->battery = battery->cell;
            BusSelectPanelChosen = 0;
            BusSelectBreaker = 0;
            BusSelectArmed = 0;
            return false;
        }
    }
    if (rowOf(kScreens, Index) != nullptr) resetTrajectory();
    return true;
}

void frmLanderForm::LMPanel3Effect(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    const auto sound = [&](const char* file) { lm::playHd(prog_, file, 3); };

    if (lm::runSoundSwitch(prog_, kSoundSwitches, Index, turnedOn)) return;

    if (const Screen* s = rowOf(kScreens, Index)) {
        if (!turnedOn) return;
        sound("\\ELECTRON.wav");
        (this->*s->screen).setVisible(true);
        if (Index == 0) S.LMSystemsDisplayOn = -1;
        if (Index == 2) CurveBox.setEnabled(true);
        return;
    }

    if (const Battery* b = rowOf(kBatteries, Index)) {
        const size_t k = static_cast<size_t>(b->cell);
        if (turnedOn) {
            if (Index == 24) S.LMBattery1Used = plat::kTrue;
            if (Index == 28) S.LMBattery2Used = plat::kTrue;
            if (Index == 32) S.LMBattery3Used = -1;
            sound("\\BATTON.wav");
            if (Index == 36) S.LMReserveBatteryOn = -1;
            // The charge held back while the battery was off comes back on top of whatever the
            // reserve gave its cell meanwhile.
            int32_t charge = 0;
            if (plat::tryCLng(static_cast<double>(S.LMBatteryReserves[k]) +
                                  static_cast<double>(S.LMBatteryCharges[k]),
                              charge))
                S.LMBatteryCharges[k] = charge;
            gLM3(b->cell).setValue(S.LMBatteryCharges[k] > kFullCharge
                                       ? 100.0
                                       : S.LMBatteryCharges[k] / kChargePerGaugeStep);
            return;
        }
        if (b->cell == kReserveCell) {
            // What the reserve gave the batteries that are switched off goes back to it.
            for (const Battery& other : kBatteries) {
                if (other.cell == kReserveCell || on3(S, other.index)) continue;
                const size_t o = static_cast<size_t>(other.cell);
                S.LMBatteryCharges[k] += S.LMBatteryCharges[o];
                S.LMBatteryCharges[o] = 0;
            }
            S.LMReserveBatteryOn = 0;
        }
        S.LMBatteryReserves[k] = static_cast<float>(S.LMBatteryCharges[k]);
        gLM3(b->cell).setValue(0);
        S.LMBatteryCharges[k] = 0;
        return;
    }

    switch (Index) {
    case 10: // caution-and-warning power
        if (turnedOn) sound("\\ABCBUS.wav");
        S.LMCautionPowerOn = turnedOn ? -1 : 0;
        return;
    case 11: // one-shot loads, momentary
    case 16:
        if (!turnedOn) return;
        if (Index == 11) {
            S.LMPanel3Pulse11 = -1;
            sound("\\ABCBUS.wav");
        } else {
            S.LMPanel3Pulse16 = -1;
            sound("\\97SFX59.wav");
        }
        prog_.front.turnSwitchOff(kPanel3, Index);
        return;
    case 12: // crew back to the CSM; the switch stays on
        if (!turnedOn || S.CSMLMDocked != -1) return;
        S.CSMLMDocked = 0;
        S.CurrentConsole = 2;
        S.NextConsole = 1;
        prog_.frmTime.Transfer();
        return;
    case 13: // radio power and the primary band
        if (turnedOn) sound("\\ELECTRON.wav");
        S.OmniBandOn = turnedOn ? -1 : 0;
        S.RadioPowerOn = turnedOn ? -1 : 0;
        return;
    case lm::kMainPowerSwitch:
        S.LMMainPowerOn = turnedOn ? -1 : 0;
        if (turnedOn) sound("\\SYSON.wav");
        return;
    case 20: // caution-and-warning lamp test
        if (!turnedOn) return;
        sound("\\C&WTEST.wav");
        S.LampTestOn = 1;
        prog_.systems.testWarnings();
        imgMAlarm.setVisible(true);
        return;
    case 21: // LM fuel system
        if (turnedOn) {
            S.LMEngineSequence = 2;
            sound("\\9SERVO1.wav");
        } else {
            lm::endUnlessLanded(prog_, 66);
        }
        return;
    case 22: // RTT signal
        if (!turnedOn) return;
        S.LMPanel3Pulse22 = -1;
        sound("\\9SERVO1.wav");
        if (S.LMLanded == -1 && S.LandedOnTarget == -1) {
            prog_.frmTime.PlayAVI("success\\shot15.avi", 3);
            S.RTTAcquired = -1;
        }
        return;
    case 25: // cabin oxygen supply
        if (turnedOn) {
            sound("\\PUMPON.wav");
            S.LMPanel2GaugeEnables[0] = 1;
            S.LMOxygenRestored = -1;
        } else {
            S.LMPanel2GaugeEnables[0] = 0;
            S.LMOxygenProblem = -1;
        }
        return;
    case kOxidizerFlow:
        if (turnedOn) {
            if (on3(S, kHydrogenFlow)) S.LMEngineSequence = 3;
            S.LMPanel2GaugeEnables[2] = 1;
            sound("\\PUMPON.wav");
        } else {
            // The flow's gauge and the sequence follow it even on the Moon.
            lm::endUnlessLanded(prog_, 73);
            S.LMPanel2GaugeEnables[2] = 0;
            if (!on3(S, kHydrogenFlow)) S.LMEngineSequence = 2;
        }
        return;
    case kHydrogenFlow:
        if (turnedOn) {
            if (on3(S, kOxidizerFlow)) S.LMEngineSequence = 3;
            S.LMPanel2GaugeEnables[1] = 1;
            sound("\\PUMPON.wav");
        } else {
            if (lm::endUnlessLanded(prog_, 76)) return;
            if (!on3(S, kOxidizerFlow)) S.LMEngineSequence = 2;
            S.LMPanel2GaugeEnables[1] = 0;
        }
        return;
    default:
        return;
    }
}

// Caution and warning: the caution lamps of both spacecraft, their blinking, the lamp test and
// the master alarm with its tone.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "frame/console_front.h"
#include "frame/play_sound.h"
#include "frame/sound_mixer.h"
#include "platform/toolkit/controls.h"
#include "systems/systems.h"

namespace {

constexpr int kAlarmChannel = 4;

// The lamps of each vehicle: both CSM panels' or both LM panels'.
struct VehicleLamps {
    std::span<int16_t> first, second;
};

VehicleLamps lampsOf(MissionState& S, Systems::Vehicle v) {
    if (v == Systems::Vehicle::CSM)
        return {std::span(S.CSMPanel2Lights).first(20), std::span(S.CSMPanel3Lights).first(12)};
    return {std::span(S.LMPanel1Lights).first(8), std::span(S.LMPanel2Lights).first(12)};
}

// Run-loop passes between two flips of the blink phase, per panel: a malfunction blinks faster.
struct BlinkPeriod {
    CautionPanel panel;
    int16_t passes, passesInMalfunction;
};
constexpr std::array<BlinkPeriod, 4> kBlinkPeriods{{
    {CautionPanel::CSM2, 150, 10},
    {CautionPanel::CSM3, 50, 10},
    {CautionPanel::LM1, 500, 50},
    {CautionPanel::LM2, 200, 20},
}};

int16_t periodOf(CautionPanel panel, bool malfunction) {
    for (const BlinkPeriod& p : kBlinkPeriods)
        if (p.panel == panel) return malfunction ? p.passesInMalfunction : p.passes;
    return 0;
}

// The switches the blinker walks on each panel (code 1..6), with the used-up jettison switches
// of CSM panel 1 left out.
struct BlinkWalk {
    int16_t panel;
    int last;
    std::array<int, 3> skipped;
};
constexpr std::array<BlinkWalk, 6> kBlinkWalks{{
    {1, 13, {1, 3, 5}},
    {2, 39, {-1, -1, -1}},
    {3, 32, {-1, -1, -1}},
    {4, 8, {-1, -1, -1}},
    {5, 20, {-1, -1, -1}},
    {6, 36, {-1, -1, -1}},
}};

} // namespace

void Systems::updateBut() {
    const std::optional<SwitchBank> bank = front_.switchesInFront();
    if (!bank) return;
    const BlinkWalk* walk = nullptr;
    for (const BlinkWalk& w : kBlinkWalks)
        if (w.panel == S_.ConsoleView) walk = &w;
    if (walk == nullptr) return;
    for (int i = 0; i <= walk->last; ++i) {
        if (std::find(walk->skipped.begin(), walk->skipped.end(), i) != walk->skipped.end())
            continue;
        const int16_t cell = bank->cells.get(i);
        // Used up (7) and any other value leave the image as it is.
        if (cell >= 0 && cell <= 6 && bank->images.exists(i))
            bank->images(i).setVisible(cell % 2 == 0);
        if (cell == 5)
            bank->cells.set(i, kSwitchOff);
        else if (cell >= 1 && cell <= 4)
            bank->cells.set(i, static_cast<int16_t>(cell + 1));
    }
}

void Systems::testWarnings() {
    MissionState& S = S_;
    if (front_.flightScreen()) return;
    // Steady lamps blink again.
    const VehicleLamps lamps = lampsOf(S, front_.lm() ? Vehicle::LM : Vehicle::CSM);
    for (std::span<int16_t> panel : {lamps.first, lamps.second})
        for (int16_t& cell : panel) cell = kLampBlinking;
    ringbell();
}

void Systems::WarningCheck() {
    MissionState& S = S_;
    if (!front_.onConsole()) return;
    const VehicleLamps lamps = lampsOf(S, front_.lm() ? Vehicle::LM : Vehicle::CSM);
    for (std::span<int16_t> panel : {lamps.first, lamps.second})
        for (int16_t cell : panel)
            if (cell == kLampBlinking) {
                ringbell();
                return;
            }
}

void Systems::ringbell() {
    MissionState& S = S_;
    if (!front_.onConsole()) return;
    // The alarm lamp shows again on every ring; the tone starts only once until acknowledged.
    front_.lightMasterAlarm();
    if (S.MasterAlarmSounding == -1) return;
    S.MasterAlarmSounding = -1;
    playSound(S, sound_, S.HdAudioPath + "\\cwtest.wav", kAlarmChannel, kPlayLoop);
}

void Systems::acknowledgeMasterAlarm(Vehicle vehicle) {
    MissionState& S = S_;
    const VehicleLamps lamps = lampsOf(S, vehicle);
    for (std::span<int16_t> panel : {lamps.first, lamps.second})
        for (int16_t& cell : panel) {
            if (S.LampTestOn == 1)
                cell = kLampOff;
            else if (cell == kLampBlinking)
                cell = kLampSteady;
        }
    sound_.FlushMixChannel(kAlarmChannel);
    S.MasterAlarmSounding = 0;
    S.LampTestOn = 0;
}

void Systems::updateWarn() {
    const MissionState& S = S_;
    // Only the panels with lamps count; the others leave the phase as it stands.
    const std::optional<CautionLamps> row = front_.cautionLamps();
    if (!row) return;
    const int16_t period = periodOf(row->panel, S.ProblemActive != 0);
    // A count at or past a shorter period (another panel, a malfunction starting) flips on this
    // pass.
    if (BlinkCount > 0 && BlinkCount < period) {
        ++BlinkCount;
        return;
    }
    BlinkCount = 1;
    BlinkPhaseOn = !BlinkPhaseOn;
    // Without power the LM lamps keep what they last showed.
    if (front_.lm() && S.LMCautionPowerOn != -1) return;
    for (int i = 0; i <= row->last; ++i) {
        switch (row->cells[static_cast<size_t>(i)]) {
        case kLampOff:
            row->lamps(i).setVisible(false);
            break;
        case kLampBlinking:
            row->lamps(i).setVisible(BlinkPhaseOn);
            break;
        case kLampSteady:
            row->lamps(i).setVisible(true);
            break;
        default:
            break; // a state with no face leaves the lamp as it is
        }
    }
}

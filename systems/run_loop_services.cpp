// The instruments the run loop steps once a pass.
#include <span>

#include "frame/program.h"
#include "systems/readout_digits.h"
#include "systems/status_board.h"
#include "systems/systems.h"

namespace {

// Adds `step` to the six decimal digits (cell 0 the units), carrying; a carry out of the top
// digit is dropped, as the six-cell read-out cannot show it.
void addWithCarries(std::array<int16_t, 7>& digits, int32_t step) {
    int32_t carry = step;
    for (int i = 0; i <= 5 && carry != 0; ++i) {
        const int32_t v = digits[i] + carry;
        digits[i] = static_cast<int16_t>(((v % 10) + 10) % 10);
        carry = (v - digits[i]) / 10;
    }
}

void writeDigits(std::array<int16_t, 7>& digits, int32_t value) {
    for (int i = 0; i <= 5; ++i) {
        digits[i] = static_cast<int16_t>(value % 10);
        value /= 10;
    }
}

int32_t readDigits(const std::array<int16_t, 7>& digits) {
    int32_t value = 0;
    for (int i = 5; i >= 0; --i) value = 10 * value + digits[i];
    return value;
}

// The six places of a read-out, cell 0 the units.
std::span<const int16_t> sixPlaces(const std::array<int16_t, 7>& digits) {
    return std::span<const int16_t>(digits).first(6);
}

// The launch velocity read-out counts up to the speed of injection and stands there.
constexpr int32_t kVelocityEnd = 24000;

// A caution lamp's cell and the lamp image that shows it.
struct LampRow {
    int16_t view; // the CSM panel the lamps sit on
    plat::ControlArray<plat::Image> frmLunarForm::*lamps;
    int last; // the last lamp; the cells beyond have none
};
constexpr LampRow kCSMLamps[] = {{2, &frmLunarForm::imgCSM2w, 19},
                                 {3, &frmLunarForm::imgCSM3w, 11}};

} // namespace

bool Systems::csmInFront() const {
    return prog_.S.ConsoleView >= 1 && prog_.S.ConsoleView <= 3;
}

bool Systems::lmInFront() const {
    return prog_.S.ConsoleView >= 4 && prog_.S.ConsoleView <= 6;
}

void Systems::launchrates() {
    // The seven target triples of the attitude counters arrive with the panel read-outs.
}

void Systems::altitude() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7 || S.AltitudeCountStopped != 0 || S.AltitudeCountOn != 1) return;
    addWithCarries(S.AltitudeDigits, S.AltitudeStep);
    updateAlt();
    // The altitude label beside the ascent-track marker arrives with the panel read-outs.
}

void Systems::velocity() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7 || readDigits(S.VelocityDigits) >= kVelocityEnd) return;
    addWithCarries(S.VelocityDigits, S.VelocityStep);
    if (csmInFront())
        showDigits(prog_.frmTime, prog_.frmLunar.imgCSM1vel, sixPlaces(S.VelocityDigits));
}

void Systems::lmUP() {
    MissionState& S = prog_.S;
    if (lmUpCount_ <= 999999 - 31) lmUpCount_ += 31;
    writeDigits(S.AltitudeDigits, lmUpCount_);
    updateAlt();
}

void Systems::lmDown() {
    if (!lmInFront()) return;
    if (lmDownCount_ >= 7) lmDownCount_ -= 7;
    writeDigits(prog_.S.AltitudeDigits, lmDownCount_);
    updateAlt();
}

void Systems::updateAlt() {
    const MissionState& S = prog_.S;
    if (csmInFront())
        showDigits(prog_.frmTime, prog_.frmLunar.imgCSM1alt, sixPlaces(S.AltitudeDigits));
    else if (lmInFront())
        showDigits(prog_.frmTime, prog_.frmLander.imgLM1alt, sixPlaces(S.AltitudeDigits));
}

void Systems::Update_Update() {
    const MissionState& S = prog_.S;
    if (csmInFront()) {
        prog_.frmLunar.MissStat.setCaption(csmChecklistCaption(S));
        prog_.frmLunar.Remarks.setCaption(remarksCaption(S));
    } else if (lmInFront()) {
        bool changes = false;
        std::string lines = lmChecklistCaption(S, changes);
        if (changes) prog_.frmLander.MissStat.setCaption(std::move(lines));
        prog_.frmLander.Remarks.setCaption(remarksCaption(S));
    }
}

void Systems::UpdateBatt() {
    // The battery states from the fuel cells arrive with the CSM electrical model.
}

void Systems::UpdateEngines() {
    // The launch-vehicle engine lamps arrive with the launch-vehicle stages.
}

void Systems::CameraViews() {
    // The re-entry frames and the picture noise arrive with the CSM centre pages.
}

void Systems::updateWarn() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7) return;
    // The phase flips on the first call and then on every kBlinkPasses-th.
    if (blinkCount_ > 0 && blinkCount_ < kBlinkPasses) {
        ++blinkCount_;
    } else {
        blinkCount_ = 1;
        blinkPhaseOn_ = !blinkPhaseOn_;
    }
    const std::span<const int16_t> cells[] = {S.CSMPanel2Lights, S.CSMPanel3Lights};
    for (int r = 0; r < 2; ++r) {
        const LampRow& row = kCSMLamps[r];
        if (S.ConsoleView != row.view) continue;
        plat::ControlArray<plat::Image>& lamps = prog_.frmLunar.*row.lamps;
        for (int i = 0; i <= row.last; ++i) {
            switch (cells[r][i]) {
            case kLampOff:
                lamps(i).setVisible(false);
                break;
            case kLampBlinking:
                lamps(i).setVisible(blinkPhaseOn_);
                break;
            case kLampSteady:
                lamps(i).setVisible(true);
                break;
            default:
                break; // a state with no face leaves the lamp as it is
            }
        }
    }
    // The LM console's lamp images arrive with the LM console.
}

void Systems::updateGauge() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7) return;
    // Too many RCS pulses on the docking screen: the crew is lost once it is back on a console.
    if (S.DockingRCSPulses > 150) {
        S.RunState = 0;
        S.EndReason = 4;
        S.CrewLost = -1;
    }
    // The gauge faces arrive with the CSM electrical power and gauges.
}

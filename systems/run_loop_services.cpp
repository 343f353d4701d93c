// The instruments the run loop steps once a pass.
#include "frame/program.h"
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
    // The launch velocity count-up and its end value arrive with the panel read-outs.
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
    // The six digit cells of the altitude read-outs arrive with the consoles' read-outs.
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
    // The caution lamps and their blink arrive with caution and warning.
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

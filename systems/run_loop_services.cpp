// The instruments the run loop steps once a pass.
#include <optional>
#include <span>

#include "frame/console_front.h"
#include "frame/end_mission.h"
#include "platform/toolkit/controls.h"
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

} // namespace

void Systems::launchrates() {
    // The seven target triples of the attitude counters arrive with the panel read-outs.
}

void Systems::altitude() {
    MissionState& S = S_;
    if (front_.flightScreen() || S.AltitudeCountStopped != 0 || S.AltitudeCountOn != 1) return;
    addWithCarries(S.AltitudeDigits, S.AltitudeStep);
    updateAlt();
    // The altitude label beside the ascent-track marker arrives with the panel read-outs.
}

void Systems::velocity() {
    MissionState& S = S_;
    if (front_.flightScreen() || readDigits(S.VelocityDigits) >= kVelocityEnd) return;
    addWithCarries(S.VelocityDigits, S.VelocityStep);
    front_.showReadout(Readout::Velocity, sixPlaces(S.VelocityDigits));
}

void Systems::lmUP() {
    MissionState& S = S_;
    if (lmUpCount_ <= 999999 - 31) lmUpCount_ += 31;
    writeDigits(S.AltitudeDigits, lmUpCount_);
    updateAlt();
}

void Systems::lmDown() {
    if (!front_.lm()) return;
    if (lmDownCount_ >= 7) lmDownCount_ -= 7;
    writeDigits(S_.AltitudeDigits, lmDownCount_);
    updateAlt();
}

void Systems::updateAlt() {
    const MissionState& S = S_;
    front_.showReadout(Readout::Altitude, sixPlaces(S.AltitudeDigits));
}

void Systems::Update_Update() {
    const MissionState& S = S_;
    if (front_.csm()) {
        front_.showChecklist(csmChecklistCaption(S));
        front_.showRemarks(remarksCaption(S));
    } else if (front_.lm()) {
        bool changes = false;
        std::string lines = lmChecklistCaption(S, changes);
        if (changes) front_.showChecklist(std::move(lines));
        front_.showRemarks(remarksCaption(S));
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

void Systems::updateGauge() {
    MissionState& S = S_;
    if (front_.flightScreen()) return;
    // Too many RCS pulses on the docking screen: the crew is lost once it is back on a console.
    if (S.DockingRCSPulses > 150) endMission(S, 4, Crew::Lost);
    // The gauge faces arrive with the CSM electrical power and gauges.
}

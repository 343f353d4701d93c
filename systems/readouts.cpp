// The panel read-outs: the clock, the launch and injection counts, the LM altitude counts and
// the V-warning digits. The counts step once a pass of the run loop, the clock and the V-warning
// once a second.
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "frame/console_front.h"
#include "systems/systems.h"

namespace {

using Digits = std::array<int16_t, 7>;

// The six places of a read-out, cell 0 the units.
std::span<const int16_t> sixPlaces(const Digits& digits) {
    return std::span<const int16_t>(digits).first(6);
}

// Splits `value` into cells 0..4 (units .. ten-thousands) and the rest into cell 5, which may so
// exceed 9; nothing below 1 shows anything but zeros.
void splitAltitude(Digits& digits, int64_t value) {
    if (value <= 0) {
        for (int i = 0; i <= 5; ++i) digits[i] = 0;
        return;
    }
    for (int i = 0; i <= 4; ++i) {
        digits[i] = static_cast<int16_t>(value % 10);
        value /= 10;
    }
    digits[5] = static_cast<int16_t>(std::min<int64_t>(value, std::numeric_limits<int16_t>::max()));
}

// The V-warning's fine count climbs to this before the shown digit moves.
constexpr int16_t kVWarningFineTop = 28;
// The V-warning turns from counting up to counting down at this mission clock.
constexpr int32_t kVWarningTurn = 110;
// The altitude label sits right of the marker on the left of the track, left of it beyond here.
constexpr double kLabelSwapLeft = 1400;
constexpr double kLabelLeftOffset = 975, kLabelRightOffset = 225;

} // namespace

void Systems::updateclock() {
    const MissionState& S = S_;
    if (front_.flightScreen() || S.ClockDisplayOn == 0) return;
    // Cell 0 of the clock digits holds nothing: place 0, the seconds units, shows cell 1.
    front_.showReadout(Readout::Clock, std::span<const int16_t>(S.ClockDigits).subspan(1, 6),
                       BadDigit::Skip);
}

void Systems::altitude() {
    MissionState& S = S_;
    if (front_.flightScreen() || S.AltitudeCountStopped != 0 || S.AltitudeCountOn != 1) return;
    Digits& d = S.AltitudeDigits;
    // The units place spins without carrying; the tens place drops whatever passes 9.
    d[0] = static_cast<int16_t>(d[0] + 1 == 10 ? 0 : d[0] + 1);
    d[1] = static_cast<int16_t>(std::min<int32_t>(d[1] + S.AltitudeStep, 1000));
    if (d[1] > 9) {
        ++d[2];
        d[1] = 0;
    }
    for (int i = 2; i <= 4; ++i)
        if (d[i] == 10) {
            d[i] = 0;
            ++d[i + 1];
        }
    if (d[5] == 10) d[5] = 0;
    updateAlt();
    if (!front_.csmPanel(1)) return;
    const std::optional<double> dot = front_.trackMarkerLeft();
    if (!dot) return;
    const std::string thousands = std::to_string(100 * d[5] + 10 * d[4] + d[3]);
    if (*dot > kLabelSwapLeft)
        front_.showAltitudeLabel(*dot - kLabelLeftOffset, thousands + "k__");
    else
        front_.showAltitudeLabel(*dot + kLabelRightOffset, "__" + thousands + " k");
}

void Systems::velocity() {
    MissionState& S = S_;
    Digits& d = S.VelocityDigits;
    if (S.VelocityCountOn != 1 || (d[4] >= 2 && d[3] >= 4)) return;
    d[0] = static_cast<int16_t>(d[0] + 1 == 10 ? 0 : d[0] + 1);
    d[1] = static_cast<int16_t>(std::min<int32_t>(d[1] + S.VelocityStep, 1000));
    if (d[1] > 9) {
        d[1] = 0;
        ++d[2];
    }
    if (d[2] == 10) {
        d[2] = 0;
        ++d[3];
    }
    if (d[3] == 10) {
        d[3] = 0;
        ++d[4];
    }
    if (!front_.flightScreen()) updateV();
}

void Systems::lmUP() {
    const int64_t shown = lmUpCount_;
    if (lmUpCount_ <= std::numeric_limits<int32_t>::max() - 31) lmUpCount_ += 31;
    splitAltitude(S_.AltitudeDigits, shown);
    updateAlt();
}

void Systems::lmDown() {
    if (S_.ConsoleView < 4) return;
    const int64_t shown = lmDownCount_;
    if (lmDownCount_ >= std::numeric_limits<int32_t>::min() + 7) lmDownCount_ -= 7;
    splitAltitude(S_.AltitudeDigits, shown);
    updateAlt();
}

void Systems::updateAlt() {
    front_.showReadout(Readout::Altitude, sixPlaces(S_.AltitudeDigits));
}

void Systems::updateV() {
    if (!front_.csm()) return;
    front_.showReadout(Readout::Velocity, sixPlaces(S_.VelocityDigits));
}

void Systems::UpdateVelocity() {
    MissionState& S = S_;
    if (front_.flightScreen()) return;
    std::array<int16_t, 4>& c = S.VWarningCounts;
    if (S.MissionClock < kVWarningTurn) {
        if (++c[0] > kVWarningFineTop) {
            ++c[1];
            c[0] = 0;
        }
        if (c[1] > 8) {
            c[2] = static_cast<int16_t>(std::min<int32_t>(c[2] + 1, 30000));
            c[1] = 0;
        }
    } else {
        if (--c[0] < 0) {
            if (c[1] > std::numeric_limits<int16_t>::min()) --c[1];
            c[0] = kVWarningFineTop;
        }
        if (c[1] < 0) c[2] = 0;
    }
    if (c[0] < 0 || c[1] < 0 || !front_.csm()) return;
    const std::array<int16_t, 2> places{static_cast<int16_t>(std::nearbyint(c[0] / 3.0)), c[1]};
    front_.showReadout(Readout::VWarning, places);
}

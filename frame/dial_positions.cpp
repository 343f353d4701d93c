/*
 * Turns one knob click into a position, voice, digits and station, all taken from the same
 * kDialPositions row. moveDial does this through stepDial and showDialPosition, keeping the result
 * in MissionState. tuneDial only repeats the caller's step until a saved station comes round.
 */
#include "frame/dial_positions.h"

#include "frame/play_sound.h"
#include "frame/program.h"

namespace controls {

int16_t stepDial(int16_t position, int step) {
    const int next = position + step;
    // Wraps by direction: 10 stepped up gives 1, 1 stepped down gives 10, and the unturned 0
    // stepped down also gives 10.
    if (next < 1 || next > 10) return step > 0 ? 1 : 10;
    return static_cast<int16_t>(next);
}

void showDialPosition(Program& prog, const DialReadout& readout, int16_t position) {
    if (position < 1 || position > static_cast<int16_t>(kDialPositions.size())) return;
    const DialPosition& row = kDialPositions[static_cast<size_t>(position - 1)];
    auto& digits = prog.frmTime.imgdnum;
    const auto show = [&](plat::ControlArray<plat::Image>& places, int k, int d) {
        if (places.exists(k) && digits.exists(d)) places(k).setPicture(digits(d).Picture());
    };
    for (size_t i = 0; i < row.frequency.size(); ++i)
        show(readout.frequency, static_cast<int>(i), row.frequency[i]);
    for (size_t i = 0; i < row.channel.size(); ++i)
        show(readout.channel, static_cast<int>(i), row.channel[i]);
}

void moveDial(Program& prog, bool prime, int step, const DialReadout& readout) {
    MissionState& S = prog.S;
    int16_t& position = prime ? S.PrimeDialPosition : S.SecondDialPosition;
    position = stepDial(position, step);
    const DialPosition& row = kDialPositions[static_cast<size_t>(position - 1)];

    playSound(S, prog.sound, S.AssetDrive + row.voice, 6, kPlayOnce);
    showDialPosition(prog, readout, position);
    (prime ? S.PrimeStation : S.SecondStation) = prime ? row.primeStation : row.secondStation;

    prog.timeline.updateRadioSig();
}

void tuneDial(Program& prog, const std::function<void()>& spinUp, const int16_t& station,
              int16_t saved) {
    plat::Application& app = prog.app;
    spinUp();
    for (int n = 0; n < 13; ++n) {
        app.doEvents();
        app.doEvents();
        spinUp();
        app.doEvents();
        app.doEvents();
        // First tested after the second step, so a station met by the first is found a full lap
        // later, at step 11 of at most 14.
        if (station == saved) break;
    }
}

} // namespace controls

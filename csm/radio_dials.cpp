// The two radio dials of panel 3: ten knob positions each, five of them on a station.
#include <array>

#include "csm/frmLunar.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

constexpr int16_t kNoStation = 999;

struct DialPosition {
    std::array<int, 4> frequency;
    std::array<int, 3> channel;
    const char* voice;
    int16_t primeStation, secondStation;
};

// Knob positions 1..10; the primary dial tunes station k at 2k - 1, the second dial at 2k.
constexpr std::array<DialPosition, 10> kDialPositions{{
    {{1, 3, 0, 7}, {1, 0, 5}, "\\misscon\\1TUNE3.wav", 1, kNoStation},
    {{1, 4, 5, 3}, {1, 2, 1}, "\\misscon\\1TUNE2.wav", kNoStation, 1},
    {{1, 2, 1, 1}, {1, 3, 5}, "\\misscon\\1TUNE4.wav", 2, kNoStation},
    {{1, 2, 9, 2}, {1, 9, 5}, "\\misscon\\1TUNE4.wav", kNoStation, 2},
    {{1, 2, 5, 8}, {2, 1, 2}, "\\misscon\\1TUNE1.wav", 3, kNoStation},
    {{1, 0, 9, 9}, {2, 1, 5}, "\\misscon\\1TUNE1.wav", kNoStation, 3},
    {{1, 3, 1, 3}, {2, 1, 6}, "\\misscon\\1TUNE2.wav", 4, kNoStation},
    {{1, 2, 7, 7}, {2, 1, 7}, "\\misscon\\1TUNE3.wav", kNoStation, 4},
    {{1, 0, 1, 2}, {2, 2, 2}, "\\misscon\\1TUNE5.wav", 5, kNoStation},
    {{1, 2, 2, 2}, {2, 2, 5}, "\\misscon\\1TUNE5.wav", kNoStation, 5},
}};

// One step of a knob; whatever it held before, the result is a position 1..10.
int16_t stepDial(int16_t position, int step) {
    const int next = position + step;
    if (next < 1 || next > 10) return step > 0 ? 1 : 10;
    return static_cast<int16_t>(next);
}

// The move shared by both dials; `prime` picks the dial and its read-out.
void moveDial(Program& prog, bool prime, int step) {
    MissionState& S = prog.S;
    frmLunarForm& f = prog.frmLunar;
    int16_t& position = prime ? S.PrimeDialPosition : S.SecondDialPosition;
    position = stepDial(position, step);
    const DialPosition& row = kDialPositions[static_cast<size_t>(position - 1)];

    playSound(S, prog.sound, S.AssetDrive + row.voice, 6, kPlayOnce);
    auto& frequency = prime ? f.imgfreq : f.imgfreq2;
    auto& channel = prime ? f.imgchan1 : f.imgchan2;
    auto& digits = prog.frmTime.imgdnum;
    for (size_t i = 0; i < row.frequency.size(); ++i)
        frequency(static_cast<int>(i)).setPicture(digits(row.frequency[i]).Picture());
    for (size_t i = 0; i < row.channel.size(); ++i)
        channel(static_cast<int>(i)).setPicture(digits(row.channel[i]).Picture());
    (prime ? S.PrimeStation : S.SecondStation) = prime ? row.primeStation : row.secondStation;

    prog.timeline.updateRadioSig();
}

} // namespace

void frmLunarForm::RadioPrime_SpinUp() {
    moveDial(prog_, true, +1);
}
void frmLunarForm::RadioPrime_SpinDown() {
    moveDial(prog_, true, -1);
}
void frmLunarForm::RadioSecond_SpinUp() {
    moveDial(prog_, false, +1);
}
void frmLunarForm::RadioSecond_SpinDown() {
    moveDial(prog_, false, -1);
}

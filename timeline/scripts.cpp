// The mission script by clock range: the countdown steps and the phase scripts.
#include "frame/program.h"

void Timeline::countdownStep(int16_t clock) {
    switch (clock) {
    case -350:
        prog_.frmTime.ShowPic(0); // the rocket picture goes and the CSM console comes up
        break;
    default:
        break; // the other countdown steps arrive with the countdown script
    }
}

void Timeline::main2() {
    // The launch and Earth-orbit script arrives with its own work.
}

void Timeline::main3() {
    // The translunar script arrives with its own work.
}

void Timeline::main6() {
    // The return script arrives with its own work.
}

void Timeline::main7() {
    // The re-entry script arrives with its own work.
}

void Timeline::MainAlternate() {
    // The hold prompts and their configuration checks arrive with the hold-prompt script.
}

void Timeline::landProfile() {
    // The LM pre-descent check arrives with the hold-prompt script.
}

void Timeline::liftOffProfile() {
    // The LM ascent check arrives with the hold-prompt script.
}

void Timeline::Recycle(int16_t /*Index*/) {
    // The switch-group reset arrives with its own work.
}

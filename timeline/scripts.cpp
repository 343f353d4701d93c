// The mission script by clock range: the phase scripts.
#include "frame/program.h"

void Timeline::main2() {
    // The launch and Earth-orbit script arrives with its own work.
}

void Timeline::main3() {
    // The translunar script arrives with its own work.
}

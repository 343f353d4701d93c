#pragma once
// Everything the program reaches of the machine, handed to it by the backend. The mission code
// sees only this; it never knows whether the SDL or the headless backend stands behind it.
#include "platform/graphics/pictures.h"
#include "platform/sound/mixer.h"
#include "platform/system/clock.h"
#include "platform/system/dos_path.h"
#include "platform/system/joystick.h"
#include "platform/system/message_box.h"
#include "platform/system/process.h"
#include "platform/system/random.h"
#include "platform/system/trace.h"
#include "platform/toolkit/display.h"

namespace plat {

struct Platform {
    Clock& clock;
    Display& display;
    Mixer& mixer;
    Processes& processes;
    Joystick& joystick;
    MessageBoxes& messageBoxes;
    DriveMap& drives;       // DOS paths to host paths
    PictureCache& pictures; // decoded BMPs by resolved host path
    Random& random;         // Rnd / Randomize
    Trace& trace;
};

} // namespace plat

/*
 * Reads the first joystick on demand: each read brings the device up to date, reopens it if
 * needed, then converts its axes and buttons.
 */
#include "platform/sdl/sdl_joystick.h"

#include <SDL.h>

namespace plat {

SdlJoystick::~SdlJoystick() {
    // The device must be closed before its subsystem shuts down.
    release();
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlJoystick::release() {
    if (device_ != nullptr) SDL_JoystickClose(device_);
    device_ = nullptr;
}

bool SdlJoystick::ensureDevice() {
    if (!subsystemUp_) {
        // A failed start is remembered, so later reads do not retry it.
        if (subsystemFailed_) return false;
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
            subsystemFailed_ = true;
            return false;
        }
        subsystemUp_ = true;
    }
    // Brings hot-plugging and axis values up to date even when no one pumps events.
    SDL_JoystickUpdate();
    // Releasing a detached stick first lets the next line open a replacement within the same read.
    if (device_ != nullptr && !SDL_JoystickGetAttached(device_)) release();
    if (device_ == nullptr && SDL_NumJoysticks() > 0) device_ = SDL_JoystickOpen(0);
    return device_ != nullptr;
}

int SdlJoystick::read(JoystickState& state) {
    if (!ensureDevice()) return kJoystickUnplugged;
    const int axes = SDL_JoystickNumAxes(device_);
    // A missing axis reads as 32768, the same as a centred one.
    state.x = axes > 0 ? axisToLegacy(SDL_JoystickGetAxis(device_, 0)) : 32768;
    state.y = axes > 1 ? axisToLegacy(SDL_JoystickGetAxis(device_, 1)) : 32768;
    state.buttons = 0;
    const int buttons = SDL_JoystickNumButtons(device_);
    for (int b = 0; b < 4 && b < buttons; ++b)
        if (SDL_JoystickGetButton(device_, b) != 0) state.buttons |= 1u << b;
    return 0;
}

} // namespace plat

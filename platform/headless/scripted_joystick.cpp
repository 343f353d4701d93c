/*
 * Counts every read, plugged or not, and copies the state only while plugged.
 */
#include "platform/headless/scripted_joystick.h"

namespace plat {

int ScriptedJoystick::read(JoystickState& state) {
    ++reads_;
    if (!plugged_) return kJoystickUnplugged;
    state = state_;
    return 0;
}

} // namespace plat

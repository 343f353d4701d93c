#pragma once
// Joystick 0, as the old multimedia joystick call gave it.
#include <cstdint>

namespace plat {

struct JoystickState {
    uint32_t x = 32768, y = 32768; // 0..65535, centre 32768
    uint32_t buttons = 0;          // bit 0 button 1 .. bit 3 button 4
};

class Joystick {
public:
    virtual ~Joystick() = default;
    // 0 and the state when a joystick is there; the old call's error result (167, "unplugged")
    // with the state untouched when none is.
    virtual int read(JoystickState& state) = 0;
};

constexpr int kJoystickUnplugged = 167;

} // namespace plat

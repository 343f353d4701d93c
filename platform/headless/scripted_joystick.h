#pragma once
// A joystick for tests: unplugged until plug(true); while plugged, read() gives the state last
// set. Unplugged, read() answers as the old call did, leaving the caller's state untouched.
#include "platform/system/joystick.h"

namespace plat {

class ScriptedJoystick final : public Joystick {
public:
    explicit ScriptedJoystick(bool plugged = false) : plugged_(plugged) {}

    void plug(bool plugged) { plugged_ = plugged; }
    void set(const JoystickState& state) { state_ = state; }
    int reads() const { return reads_; }

    int read(JoystickState& state) override;

private:
    bool plugged_;
    JoystickState state_;
    int reads_ = 0;
};

} // namespace plat

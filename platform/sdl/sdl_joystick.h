#pragma once
// SDL's joystick 0 behind the old multimedia call. The device is opened on the first read and
// looked for again on each read while there is none, so a stick plugged in mid-mission is found
// and one pulled out reads as unplugged.
#include "platform/system/joystick.h"

struct _SDL_Joystick;

namespace plat {

class SdlJoystick final : public Joystick {
public:
    SdlJoystick() = default;
    ~SdlJoystick() override;
    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;

    int read(JoystickState& state) override;

    // -32768..32767 to 0..65535.
    static uint32_t axisToLegacy(int16_t value) {
        return static_cast<uint32_t>(static_cast<int32_t>(value) + 32768);
    }

private:
    bool ensureDevice();
    void release();

    bool subsystemUp_ = false;
    bool subsystemFailed_ = false;
    _SDL_Joystick* device_ = nullptr;
};

} // namespace plat

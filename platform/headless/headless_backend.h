#pragma once
// The backend for tests and the runner: virtual time, scripted input, every effect recorded.
// Nothing is drawn unless someone asks for a screenshot, so a pass of the pump costs little.
#include <cstdint>
#include <vector>

#include "platform/graphics/pictures.h"
#include "platform/headless/recorded_message_boxes.h"
#include "platform/headless/scripted_joystick.h"
#include "platform/headless/scripted_processes.h"
#include "platform/platform.h"
#include "platform/sound/recording_mixer.h"
#include "platform/system/clock.h"
#include "platform/system/dos_path.h"
#include "platform/system/random.h"
#include "platform/system/trace.h"
#include "platform/toolkit/display.h"

namespace plat {

// Shows nothing; input posted to it arrives at the next pass of the pump.
class HeadlessDisplay final : public Display {
public:
    void present(const Surface&) override { ++presented_; }
    void pollInput(std::vector<InputEvent>& out) override;
    bool wantsFrames() const override { return false; }

    void post(const InputEvent& e) { queue_.push_back(e); }
    int presented() const { return presented_; }

private:
    std::vector<InputEvent> queue_;
    int presented_ = 0;
};

class HeadlessBackend {
public:
    // `seed` seeds the program's random generator, so a run repeats exactly. `shownOn`, when
    // given, takes the place of the display that shows nothing: a replay watched in a window.
    explicit HeadlessBackend(uint32_t seed = 1, Display* shownOn = nullptr);
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    Platform& platform() { return platform_; }
    VirtualClock& clock() { return clock_; }
    Trace& trace() { return trace_; }
    HeadlessDisplay& display() { return display_; }
    RecordingMixer& mixer() { return mixer_; }
    ScriptedProcesses& processes() { return processes_; }
    ScriptedJoystick& joystick() { return joystick_; }
    RecordedMessageBoxes& messageBoxes() { return messageBoxes_; }
    // Empty (no drive holds files) until a test or the runner maps drives.
    DriveMap& drives() { return drives_; }
    PictureCache& pictures() { return pictures_; }
    Random& random() { return random_; }

private:
    VirtualClock clock_;
    Trace trace_{true};
    HeadlessDisplay display_;
    RecordingMixer mixer_;
    ScriptedProcesses processes_;
    ScriptedJoystick joystick_;
    RecordedMessageBoxes messageBoxes_;
    DriveMap drives_;
    PictureCache pictures_;
    Random random_;
    Platform platform_;
};

} // namespace plat

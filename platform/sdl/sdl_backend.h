#pragma once
// The real machine behind the program: one of each SDL and host service, bundled as the
// Platform the mission code runs on. SDL is brought up before any service and shut down after
// the last one is gone.
#include <string>

#include "platform/graphics/pictures.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_message_boxes.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/system/clock.h"
#include "platform/system/dos_path.h"
#include "platform/system/posix_processes.h"
#include "platform/system/random.h"
#include "platform/system/trace.h"

namespace plat {

class SdlBackend {
public:
    // `programFolder`: where relative paths start and drive C lies by default.
    explicit SdlBackend(const std::string& programFolder);
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Platform& platform() { return platform_; }

    // False when SDL or the window could not be brought up; error() says why.
    bool ok() const { return session_.ok && display_.ok(); }
    std::string error() const;

    SdlDisplay& display() { return display_; }
    SdlMixer& mixer() { return mixer_; }
    Trace& trace() { return trace_; }

private:
    struct Session {
        Session();
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        bool ok = false;
        std::string error;
    };

    Session session_; // first: everything below needs SDL up
    Trace trace_;     // off unless someone enables it
    RealClock clock_;
    SdlDisplay display_;
    SdlMixer mixer_;
    PosixProcesses processes_;
    SdlJoystick joystick_;
    SdlMessageBoxes messageBoxes_;
    DriveMap drives_;
    PictureCache pictures_;
    Random random_;
    Platform platform_;
};

} // namespace plat

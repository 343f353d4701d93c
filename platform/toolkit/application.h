#pragma once
// One per program run: the platform services, the desktop of forms, the timers and the event
// pump. doEvents() is the only place where time passes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/program_end.h"

namespace plat {

class Timer;

constexpr int kDefaultPassRate = 160;
constexpr int kMaxFrameRate = 60;

class Application {
public:
    explicit Application(Platform& platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Platform& platform() const { return platform_; }
    Desktop& desktop() { return desktop_; }
    int64_t now() const { return platform_.clock.nowMicros(); }

    // One pass of the pump, re-entrant (handlers may call it): waits for the next pass slot,
    // runs the pass hooks, delivers the queued input, fires the due timers (each at most once,
    // never into its own running handler) and presents a frame when one is due (at most 60 a
    // second, only for a display that wants frames, and only when the desktop changed since the
    // last one). A SIGTERM or SIGINT caught (EndSignals)
    // ends the program at the start of the next pass.
    void doEvents();
    // Presents the desktop as it is now (to a display that wants frames) and then waits
    // `micros`, without delivering input or firing timers: for animations that hold the one
    // thread until they have ended.
    void presentHeld(int64_t micros);
    // Passes per second of the slot doEvents() waits for (160 unless a loop sets its own).
    void setPassRate(int perSecond);
    int passRate() const { return passRate_; }
    int64_t passes() const { return passes_; }

    // A picture from a DOS path through the drive map and the picture cache; nullptr when the
    // file is missing or unreadable. Never throws.
    plat::Picture loadPicture(const std::string& dosPath);

    // The 640 by 480 desktop as it looks now.
    const Surface& composite() { return desktop_.composite(); }
    // Writes the composited desktop as a PNG; false when it could not be written.
    bool screenshot(const std::string& hostPath);

    // The old End statement: throws ProgramEnd, which unwinds to main. `status` non-zero marks
    // an end in failure (the program's exit status).
    [[noreturn]] void end(int status = 0);

    // Runs `hook` at the start of every pass, after the slot wait; the harness stops programs
    // through it. Returns an id for removePassHook.
    int addPassHook(std::function<void()> hook);
    void removePassHook(int id);

    // A trace line stamped with the clock time.
    void trace(std::string what) { platform_.trace.add(now(), std::move(what)); }

    void registerTimer(Timer* t) { timers_.push_back(t); }
    void unregisterTimer(Timer* t);

private:
    void fireTimers();
    void presentIfChanged();

    Platform& platform_;
    Desktop desktop_;
    int passRate_ = kDefaultPassRate;
    int64_t passMicros_ = 1'000'000 / kDefaultPassRate;
    int64_t lastSlot_ = 0;
    int64_t nextFrame_ = 0;
    uint64_t composedChanges_ = 0; // the desktop's change count at the last composition
    Surface presented_;            // the last frame presented
    int64_t passes_ = 0;
    std::vector<Timer*> timers_;
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<InputEvent> input_;
};

} // namespace plat

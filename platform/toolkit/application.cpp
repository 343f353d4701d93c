#include "platform/toolkit/application.h"

#include <algorithm>

#include "platform/graphics/bmp.h"
#include "platform/system/end_signals.h"
#include "platform/toolkit/timer.h"

namespace plat {

Application::Application(Platform& platform)
    : platform_(platform), desktop_(*this), lastSlot_(platform.clock.nowMicros()),
      nextFrame_(lastSlot_) {
    input_.reserve(64);
}

void Application::setPassRate(int perSecond) {
    passRate_ = std::clamp(perSecond, 1, 100'000);
    passMicros_ = 1'000'000 / passRate_;
}

void Application::doEvents() {
    const int64_t slot = std::max(lastSlot_ + passMicros_, now());
    platform_.clock.sleepUntil(slot);
    lastSlot_ = slot;
    ++passes_;

    if (EndSignals::takeRequest()) {
        trace("end signal");
        end();
    }

    // Index loops throughout: a hook or a handler may add hooks, timers or pump again.
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].fn) hooks_[i].fn();

    input_.clear();
    platform_.display.pollInput(input_);
    if (!input_.empty()) {
        // A nested pump inside a handler polls into the same buffer: deliver from a copy.
        const std::vector<InputEvent> batch = input_;
        for (const InputEvent& e : batch) desktop_.dispatch(e);
    }

    fireTimers();

    if (platform_.display.wantsFrames() && now() >= nextFrame_) presentIfChanged();
}

// A frame costs the most of a pass (a scaled upload and a present), so a desktop that stayed
// as it was is neither composited nor presented again. A change that comes back to the same
// picture (a property set and set back within a frame) is composited but not presented.
void Application::presentIfChanged() {
    const uint64_t changes = desktop_.changes();
    if (changes == composedChanges_) return;
    composedChanges_ = changes;
    const Surface& frame = desktop_.composite();
    // A whole frame period from now, never less: after a still spell the first change shows at
    // once and the next waits its turn.
    nextFrame_ = now() + 1'000'000 / kMaxFrameRate;
    if (frame.pixels() == presented_.pixels() && frame.width() == presented_.width()) return;
    platform_.display.present(frame);
    presented_ = frame;
}

void Application::presentHeld(int64_t micros) {
    if (platform_.display.wantsFrames()) platform_.display.present(desktop_.composite());
    platform_.clock.sleepUntil(now() + std::max<int64_t>(micros, 0));
    lastSlot_ = std::max(lastSlot_, now());
}

void Application::fireTimers() {
    const int64_t t = now();
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer* timer = timers_[i];
        if (timer->due(t)) timer->fire(t);
    }
}

plat::Picture Application::loadPicture(const std::string& dosPath) {
    const auto host = platform_.drives.resolve(dosPath);
    plat::Picture p = host ? platform_.pictures.load(*host) : nullptr;
    trace(std::string(p ? "picture " : "picture missing ") + dosPath);
    return p;
}

bool Application::screenshot(const std::string& hostPath) {
    return savePngFile(desktop_.composite(), hostPath);
}

void Application::end(int status) {
    trace("end");
    ProgramEnd e;
    e.status = status;
    throw e;
}

int Application::addPassHook(std::function<void()> hook) {
    hooks_.push_back({nextHookId_, std::move(hook)});
    return nextHookId_++;
}

void Application::removePassHook(int id) {
    for (Hook& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Application::unregisterTimer(Timer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

} // namespace plat

#include "tools/runner/window.h"

#include <SDL.h>

#include <chrono>

#include "platform/sdl/sdl_display.h"

namespace runner {

namespace {

// Virtual time runs far faster than a screen can follow: the window shows a frame at most every
// kFrameGap of real time, and the program never waits on it.
constexpr auto kFrameGap = std::chrono::milliseconds(50);
constexpr auto kPollGap = std::chrono::milliseconds(20);

class ThrottledDisplay final : public plat::Display {
public:
    explicit ThrottledDisplay(plat::SdlDisplay& shown) : shown_(shown) {}
    void present(const plat::Surface& desktop) override {
        last_ = std::chrono::steady_clock::now();
        shown_.present(desktop);
    }
    // The window's own events (a close) are read as often as frames are shown.
    void pollInput(std::vector<plat::InputEvent>& out) override {
        const auto now = std::chrono::steady_clock::now();
        if (now - polled_ < kPollGap) return;
        polled_ = now;
        shown_.pollInput(out);
    }
    // Asked before the desktop is composited, so the frames not shown cost nothing either.
    bool wantsFrames() const override {
        return std::chrono::steady_clock::now() - last_ >= kFrameGap;
    }

private:
    plat::SdlDisplay& shown_;
    std::chrono::steady_clock::time_point last_{}, polled_{};
};

} // namespace

struct ReplayWindow::Parts {
    bool sdlUp = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    std::unique_ptr<plat::SdlDisplay> display;
    std::unique_ptr<ThrottledDisplay> throttled;
    ~Parts() {
        throttled.reset();
        display.reset();
        if (sdlUp) SDL_Quit();
    }
};

ReplayWindow::ReplayWindow() : parts_(std::make_unique<Parts>()) {
    if (!parts_->sdlUp) {
        error_ = std::string("SDL: ") + SDL_GetError();
        return;
    }
    parts_->display = std::make_unique<plat::SdlDisplay>(true);
    if (!parts_->display->ok())
        error_ = parts_->display->error();
    else
        parts_->throttled = std::make_unique<ThrottledDisplay>(*parts_->display);
}

ReplayWindow::~ReplayWindow() = default;

plat::Display* ReplayWindow::display() {
    return parts_->throttled.get();
}

} // namespace runner

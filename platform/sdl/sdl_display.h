#pragma once
// The program's one window. The 640 by 480 desktop is drawn into a streaming texture and scaled
// to the window with letterboxing; mouse input comes back in desktop pixels. Fullscreen at the
// display's size, or, when TAUREL_WINDOWED=1, a resizable window of the largest whole multiple
// of the desktop that fits the display. Without a display to show it on, no window is made.
#include <cstdint>
#include <string>

#include "platform/toolkit/display.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

class SdlDisplay final : public Display {
public:
    // Windowed when the environment asks for it.
    SdlDisplay();
    explicit SdlDisplay(bool windowed);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // False when no window or renderer could be made; present() then does nothing.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    void present(const Surface& desktop) override;
    void pollInput(std::vector<InputEvent>& out) override;

    SDL_Window* window() const { return window_; }
    uint32_t windowId() const;
    // Presents counted since construction, for smoke tests.
    int64_t framesPresented() const { return frames_; }

    // TAUREL_WINDOWED=1 in the environment.
    static bool windowedFromEnvironment();

private:
    bool ensureTexture(int width, int height);
    void showTexture();

    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int64_t frames_ = 0;
    int shift_ = 0; // modifiers as of the last key event read
    std::string error_;
};

} // namespace plat

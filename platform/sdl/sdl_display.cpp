#include "platform/sdl/sdl_display.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window_fit.h"

namespace plat {

bool SdlDisplay::windowedFromEnvironment() {
    const char* v = std::getenv("TAUREL_WINDOWED");
    return v != nullptr && std::strcmp(v, "1") == 0;
}

SdlDisplay::SdlDisplay() : SdlDisplay(windowedFromEnvironment()) {}

SdlDisplay::SdlDisplay(bool windowed) {
    // Closing the window is a request to the form in front, which may refuse it; SDL must not
    // turn it into a quit of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("video: ") + SDL_GetError();
        return;
    }
    videoUp_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (!videoDriverUsable(driver != nullptr ? driver : "",
                           requested != nullptr ? requested : "")) {
        error_ = "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?); "
                 "set SDL_VIDEODRIVER to use a driver anyway";
        return;
    }

    // Without a window manager nobody resizes a fullscreen window for us: it is made at the
    // display's own size and place from the start.
    SDL_Rect bounds{0, 0, kDesktopWidth, kDesktopHeight};
    SDL_GetDisplayBounds(0, &bounds);
    int x = bounds.x, y = bounds.y, w = bounds.w, h = bounds.h;
    Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (windowed) {
        SDL_Rect usable = bounds;
        SDL_GetDisplayUsableBounds(0, &usable);
        const WindowSize size = windowedSizeFor(usable.w, usable.h);
        x = y = SDL_WINDOWPOS_CENTERED_DISPLAY(0);
        w = size.width;
        h = size.height;
        flags = SDL_WINDOW_RESIZABLE;
    }
    window_ = SDL_CreateWindow("Taurel 9", x, y, w, h, flags);
    if (window_ == nullptr) {
        error_ = std::string("window: ") + SDL_GetError();
        return;
    }
    // No vsync: the pump paces itself, and a blocking present would slow its passes.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        error_ = std::string("renderer: ") + SDL_GetError();
        return;
    }
    if (!ensureTexture(kDesktopWidth, kDesktopHeight)) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    SDL_StartTextInput();
    shift_ = legacyShift(static_cast<Uint16>(SDL_GetModState()));
}

SdlDisplay::~SdlDisplay() {
    if (videoUp_) SDL_StopTextInput();
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

uint32_t SdlDisplay::windowId() const {
    return window_ != nullptr ? SDL_GetWindowID(window_) : 0;
}

bool SdlDisplay::ensureTexture(int width, int height) {
    if (texture_ != nullptr && width == textureWidth_ && height == textureHeight_) return true;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) {
        error_ = std::string("texture: ") + SDL_GetError();
        textureWidth_ = textureHeight_ = 0;
        return false;
    }
    // Alpha is carried in the pixels but means nothing on screen.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // The logical size letterboxes the picture and maps mouse events back to desktop pixels.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    textureWidth_ = width;
    textureHeight_ = height;
    return true;
}

void SdlDisplay::present(const Surface& desktop) {
    if (renderer_ == nullptr || desktop.empty()) return;
    if (!ensureTexture(desktop.width(), desktop.height())) return;
    SDL_UpdateTexture(texture_, nullptr, desktop.pixels().data(),
                      desktop.width() * static_cast<int>(sizeof(Pixel)));
    showTexture();
    ++frames_;
}

void SdlDisplay::showTexture() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlDisplay::pollInput(std::vector<InputEvent>& out) {
    if (!videoUp_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        // SDL stamps each key event with the modifiers after it; a click takes those of the
        // last key event before it, not those of whenever the queue is read.
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) shift_ = legacyShift(e.key.keysym.mod);
        // A frame is presented only when the desktop changes; a window uncovered or resized
        // in between gets the last one again from the texture.
        if (e.type == SDL_WINDOWEVENT && renderer_ != nullptr && texture_ != nullptr &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
             e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            showTexture();
        if (std::optional<InputEvent> in = translateEvent(e, shift_)) out.push_back(std::move(*in));
    }
}

} // namespace plat

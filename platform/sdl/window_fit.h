#pragma once
// How the program's window fits the machine's screen: pure choices over what SDL reports, kept
// apart from SDL so that they can be tried over many screens.
#include <string>

namespace plat {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The windowed default: the largest whole multiple of the 640 by 480 desktop that fits the
// usable bounds of the display (the screen less its panels), never less than 1x.
WindowSize windowedSizeFor(int usableWidth, int usableHeight);

// Whether the video driver SDL came up with shows anything to a player. SDL falls back to its
// offscreen and dummy drivers when no display server answers; those count only when the
// environment asked for a driver by name (`requested`: SDL_VIDEODRIVER, empty when unset).
bool videoDriverUsable(const std::string& current, const std::string& requested);

} // namespace plat

/*
 * Turns screen bounds into a window size and judges a driver name, keeping no state.
 */
#include "platform/sdl/window_fit.h"

#include <algorithm>

#include "platform/toolkit/display.h"

namespace plat {

WindowSize windowedSizeFor(int usableWidth, int usableHeight) {
    // Division rounds down: 1920 by 1080 gives min(3, 2) = 2, so the window is 1280 by 960.
    const int scale =
        std::max(1, std::min(usableWidth / kDesktopWidth, usableHeight / kDesktopHeight));
    return {kDesktopWidth * scale, kDesktopHeight * scale};
}

bool videoDriverUsable(const std::string& current, const std::string& requested) {
    if (current.empty()) return false;
    if (!requested.empty()) return true;
    return current != "offscreen" && current != "dummy";
}

} // namespace plat

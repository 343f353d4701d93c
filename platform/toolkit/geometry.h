#pragma once
// Units of the forms: layout in twips (15 to a pixel) or pixels by scale mode, drawing in pixels.
#include <algorithm>
#include <cmath>

#include "platform/toolkit/display.h"

namespace plat {

// ScaleMode values as the old toolkit numbered them.
constexpr int kScaleTwips = 1;
constexpr int kScalePixels = 3;

// The screen the forms were laid out for, in twips.
struct ScreenInfo {
    int Width = kDesktopWidth * kTwipsPerPixel;
    int Height = kDesktopHeight * kTwipsPerPixel;
    int TwipsPerPixelX = kTwipsPerPixel;
    int TwipsPerPixelY = kTwipsPerPixel;
};
inline constexpr ScreenInfo Screen{};

// Nearest pixel; halves go up, so a negative position rounds the same way as a positive one.
inline int roundPx(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

inline double unitsToPx(double v, int scaleMode) {
    return scaleMode == kScalePixels ? v : v / kTwipsPerPixel;
}
inline double pxToUnits(double px, int scaleMode) {
    return scaleMode == kScalePixels ? px : px * kTwipsPerPixel;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(int px, int py) const {
        return px >= x && py >= y && px < right() && py < bottom();
    }
    Rect intersect(const Rect& o) const {
        const int l = std::max(x, o.x), t = std::max(y, o.y);
        const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0, r - l), std::max(0, b - t)};
    }
};

} // namespace plat

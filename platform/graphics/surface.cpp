/*
 * Allocates and fills the pixel buffer; resizing overwrites the old picture instead of keeping it,
 * and a negative side becomes 0.
 */
#include "platform/graphics/surface.h"

#include <algorithm>

namespace plat {

Surface::Surface(int width, int height, Pixel fill) {
    resize(width, height, fill);
}

void Surface::fill(Pixel p) {
    std::fill(pixels_.begin(), pixels_.end(), p);
}

void Surface::resize(int width, int height, Pixel fillWith) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, fillWith);
}

} // namespace plat

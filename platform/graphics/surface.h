#pragma once
// A 32-bit pixel buffer: every picture, form and picture box is one.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// 0xAARRGGBB. Alpha is carried but ignored by the raster operations; 0xFF on everything drawn.
using Pixel = uint32_t;

// The old program's colours are 0x00BBGGRR; the pixel format is 0xAARRGGBB.
constexpr Pixel fromVbColor(int32_t bgr) {
    const uint32_t v = static_cast<uint32_t>(bgr);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}
constexpr int32_t toVbColor(Pixel p) {
    return static_cast<int32_t>(((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu));
}

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0xFF000000u);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Unchecked access; callers clip first.
    Pixel* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    // Checked access: outside the surface a read gives 0 and a write does nothing.
    Pixel get(int x, int y) const { return contains(x, y) ? row(y)[x] : 0u; }
    void set(int x, int y, Pixel p) {
        if (contains(x, y)) row(y)[x] = p;
    }

    void fill(Pixel p);
    void resize(int width, int height, Pixel fill = 0xFF000000u);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace plat

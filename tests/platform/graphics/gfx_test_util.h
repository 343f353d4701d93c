#pragma once
// Helpers shared by the graphics tests: BMP files built byte by byte, temporary folders.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/graphics/surface.h"

namespace gfxtest {

inline void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
inline void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}
inline void set32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}
inline uint32_t get32be(const std::vector<uint8_t>& v, size_t at) {
    return (uint32_t{v[at]} << 24) | (uint32_t{v[at + 1]} << 16) | (uint32_t{v[at + 2]} << 8) |
           v[at + 3];
}

// A BMP with a 40-byte info header. `rows` are the pixel rows as stored (bottom row first for a
// positive height), each already padded by the caller or padded here to 4 bytes.
inline std::vector<uint8_t> makeBmp(int width, int height, int bits, uint32_t compression,
                                    const std::vector<uint32_t>& palette,
                                    const std::vector<std::vector<uint8_t>>& rows,
                                    uint32_t colorsUsed = 0) {
    std::vector<uint8_t> pixels;
    for (auto row : rows) {
        if (compression == 0)
            while (row.size() % 4 != 0) row.push_back(0);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    const uint32_t offset = 54 + static_cast<uint32_t>(palette.size()) * 4;
    std::vector<uint8_t> v = {'B', 'M'};
    put32(v, offset + static_cast<uint32_t>(pixels.size()));
    put32(v, 0);
    put32(v, offset);
    put32(v, 40);
    put32(v, static_cast<uint32_t>(width));
    put32(v, static_cast<uint32_t>(height));
    put16(v, 1);
    put16(v, static_cast<uint32_t>(bits));
    put32(v, compression);
    put32(v, static_cast<uint32_t>(pixels.size()));
    put32(v, 2835);
    put32(v, 2835);
    put32(v, colorsUsed);
    put32(v, 0);
    for (uint32_t c : palette) put32(v, c); // 0x00RRGGBB stored as B, G, R, 0
    v.insert(v.end(), pixels.begin(), pixels.end());
    return v;
}

// A folder under the system temporary folder, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("gfx-test-" + tag + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}
inline void writeAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A surface whose every pixel differs: (x, y) -> opaque 0xFF, x * 16 + 1, y * 16 + 2, x ^ y.
inline plat::Surface pattern(int w, int h, uint32_t salt = 0) {
    plat::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.set(x, y,
                  0xFF000000u | ((((x * 16 + 1) ^ salt) & 0xFF) << 16) |
                      (((y * 16 + 2) & 0xFF) << 8) | ((x ^ y ^ salt) & 0xFF));
    return s;
}

} // namespace gfxtest

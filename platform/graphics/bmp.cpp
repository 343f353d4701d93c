#include "platform/graphics/bmp.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/system/host_files.h"

namespace plat {

namespace {

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int32_t le32s(const uint8_t* p) {
    const uint32_t u = le32(p);
    int32_t s;
    std::memcpy(&s, &u, sizeof s);
    return s;
}

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;
constexpr size_t kFileHeader = 14;

// The header check that runs before SDL sees the data. Everything is computed in 64 bits, so a
// lying field cannot overflow into an acceptable value.
struct BmpInfo {
    int width = 0;
    int height = 0; // absolute value
};

std::optional<BmpInfo> checkHeader(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kFileHeader + 12 || size > kMaxBmpFileBytes) return std::nullopt;
    if (data[0] != 'B' || data[1] != 'M') return std::nullopt;
    const uint64_t offBits = le32(data + 10);
    const uint64_t headerSize = le32(data + 14);
    switch (headerSize) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
        break;
    default:
        return std::nullopt;
    }
    if (kFileHeader + headerSize > size) return std::nullopt;
    const uint8_t* h = data + kFileHeader;

    int64_t width = 0, height = 0;
    unsigned bits = 0;
    uint32_t compression = kBiRgb;
    uint64_t colorsUsed = 0, sizeImage = 0;
    uint64_t paletteEntryBytes = 4;
    if (headerSize == 12) {
        width = le16(h + 4);
        height = le16(h + 6);
        bits = le16(h + 10);
        paletteEntryBytes = 3;
        if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return std::nullopt;
    } else {
        width = le32s(h + 4);
        height = le32s(h + 8);
        bits = le16(h + 14);
        compression = le32(h + 16);
        sizeImage = le32(h + 20);
        colorsUsed = le32(h + 32);
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxBmpSide || height > kMaxBmpSide)
        return std::nullopt;

    switch (compression) {
    case kBiRgb:
        break;
    case kBiRle8:
        if (bits != 8 || topDown) return std::nullopt;
        break;
    case kBiRle4:
        if (bits != 4 || topDown) return std::nullopt;
        break;
    case kBiBitfields:
        if (bits != 16 && bits != 32) return std::nullopt;
        break;
    default:
        return std::nullopt;
    }

    // What follows the header: the three colour masks of a 40-byte header with bit fields, then
    // the palette of an indexed picture.
    uint64_t headerEnd = kFileHeader + headerSize;
    if (compression == kBiBitfields && headerSize == 40) headerEnd += 12;
    if (headerEnd > size) return std::nullopt;
    if (bits <= 8) {
        const uint64_t maxColors = uint64_t{1} << bits;
        const uint64_t colors = colorsUsed == 0 ? maxColors : colorsUsed;
        if (colors > maxColors) return std::nullopt;
        if (headerEnd + colors * paletteEntryBytes > size) return std::nullopt;
    }

    if (offBits < headerEnd || offBits >= size) return std::nullopt;
    if (compression == kBiRle8 || compression == kBiRle4) {
        // Compressed data has no size known in advance; the declared one must lie in the file.
        if (offBits + sizeImage > size) return std::nullopt;
        // Escapes can skip whole rows in two bytes, so a tiny file could declare the largest
        // picture: its decoded size is bounded by what it holds.
        const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        if (pixels > kRleFreePixels && pixels > kRleMaxPixelsPerByte * (size - offBits))
            return std::nullopt;
    } else {
        const uint64_t rowBytes = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
        if (offBits + rowBytes * static_cast<uint64_t>(height) > size) return std::nullopt;
    }
    return BmpInfo{static_cast<int>(width), static_cast<int>(height)};
}

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFFu);
    put16(v, x >> 16);
}
void put32be(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x >> 24));
    v.push_back(static_cast<uint8_t>(x >> 16));
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    const auto& t = crcTable();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = t[(crc ^ p[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    put32be(out, static_cast<uint32_t>(body.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32be(out, crc32(out.data() + typeAt, out.size() - typeAt));
}

} // namespace

std::optional<Surface> decodeBmp(const uint8_t* data, size_t size) {
    const std::optional<BmpInfo> info = checkHeader(data, size);
    if (!info) return std::nullopt;

    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return std::nullopt;
    SdlSurfacePtr loaded(SDL_LoadBMP_RW(rw, 1));
    if (!loaded || loaded->w != info->width || loaded->h != info->height) return std::nullopt;

    Surface result(info->width, info->height, 0xFF000000u);
    SdlSurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(result.pixels().data(), info->width,
                                                            info->height, 32, info->width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888));
    if (!target) return std::nullopt;
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_SetColorKey(loaded.get(), SDL_FALSE, 0);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    target.reset();
    for (Pixel& p : result.pixels()) p |= 0xFF000000u;
    return result;
}

std::optional<Surface> loadBmpFile(const std::string& hostPath) {
    const RegularFile file(hostPath);
    if (!file.ok() || file.size() == 0 || file.size() > kMaxBmpFileBytes) return std::nullopt;
    std::vector<uint8_t> bytes(file.size());
    if (file.readAt(0, bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
    return decodeBmp(bytes.data(), bytes.size());
}

bool saveBmpFile(const Surface& surface, const std::string& hostPath) {
    if (surface.empty()) return false;
    const int w = surface.width(), h = surface.height();
    const uint64_t rowBytes = (static_cast<uint64_t>(w) * 3 + 3) & ~uint64_t{3};
    const uint64_t imageBytes = rowBytes * static_cast<uint64_t>(h);
    if (54 + imageBytes > 0xFFFFFFFFu) return false;
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(54 + imageBytes));
    out.push_back('B');
    out.push_back('M');
    put32(out, static_cast<uint32_t>(54 + imageBytes));
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(w));
    put32(out, static_cast<uint32_t>(h)); // positive: bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, kBiRgb);
    put32(out, static_cast<uint32_t>(imageBytes));
    put32(out, 3780); // 96 dpi in pixels per metre
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const Pixel* row = surface.row(y);
        for (int x = 0; x < w; ++x) {
            out.push_back(static_cast<uint8_t>(row[x]));
            out.push_back(static_cast<uint8_t>(row[x] >> 8));
            out.push_back(static_cast<uint8_t>(row[x] >> 16));
        }
        for (uint64_t pad = static_cast<uint64_t>(w) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return writeFile(hostPath, out);
}

bool savePngFile(const Surface& surface, const std::string& hostPath) {
    if (surface.empty()) return false;
    const int w = surface.width(), h = surface.height();
    const uint64_t rawRow = 1 + static_cast<uint64_t>(w) * 3; // filter byte + RGB
    const uint64_t rawBytes = rawRow * static_cast<uint64_t>(h);
    const uint64_t blocks = (rawBytes + 65534) / 65535;
    const uint64_t idatBytes = 2 + rawBytes + 5 * blocks + 4;
    if (idatBytes > 0x7FFFFFFFu) return false; // a PNG chunk holds at most 2^31 - 1 bytes

    // The uncompressed scanlines, then the zlib stream that stores them.
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(rawBytes));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0); // filter type None
        const Pixel* row = surface.row(y);
        for (int x = 0; x < w; ++x) {
            raw.push_back(static_cast<uint8_t>(row[x] >> 16));
            raw.push_back(static_cast<uint8_t>(row[x] >> 8));
            raw.push_back(static_cast<uint8_t>(row[x]));
        }
    }
    std::vector<uint8_t> z;
    z.reserve(static_cast<size_t>(idatBytes));
    z.push_back(0x78); // deflate, 32 KiB window
    z.push_back(0x01); // no dictionary, fastest; (0x78 << 8 | 0x01) % 31 == 0
    uint32_t a = 1, b = 0;
    size_t pos = 0;
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        put16(z, static_cast<uint32_t>(n));
        put16(z, static_cast<uint32_t>(~n & 0xFFFFu));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        // Adler-32, reduced every 5552 bytes (the most that cannot overflow 32 bits).
        for (size_t i = pos; i < pos + n;) {
            const size_t end = std::min(pos + n, i + 5552);
            for (; i < end; ++i) {
                a += raw[i];
                b += a;
            }
            a %= 65521u;
            b %= 65521u;
        }
        pos += n;
    } while (pos < raw.size());
    put32be(z, (b << 16) | a);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32be(ihdr, static_cast<uint32_t>(w));
    put32be(ihdr, static_cast<uint32_t>(h));
    ihdr.push_back(8); // bit depth
    ihdr.push_back(2); // colour type: RGB
    ihdr.push_back(0); // compression: deflate
    ihdr.push_back(0); // filter method 0
    ihdr.push_back(0); // no interlace
    putChunk(out, "IHDR", ihdr);
    putChunk(out, "IDAT", z);
    putChunk(out, "IEND", {});
    return writeFile(hostPath, out);
}

} // namespace plat

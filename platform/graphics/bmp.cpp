/*
 * Decodes BMP data into opaque 32-bit surfaces and writes surfaces as 24-bit BMP or RGB PNG. A
 * load reads the whole file, checks the header, lets SDL decode it and blits the outcome into the
 * returned surface's own pixels. The header check has to come first, because it bounds the picture
 * size before SDL allocates for it. A failed step gives nullopt or false.
 */
#include "platform/graphics/bmp.h"

#include <SDL.h>
#include <SDL_image.h>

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

// Joining bytes by shifts makes the result independent of the host's byte order and of alignment.
// The callers check beforehand that the bytes exist.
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
    // Copying the bits keeps the sign: bytes FF FF FF FF give -1, the way a top-down height
    // arrives.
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
    // The least size, 26 bytes, covers the signature, the pixel offset and the header size read
    // below.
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
    // From here the whole header lies in the data, so the field reads need no checks of their own.
    // The furthest, colorsUsed, ends at byte 36 of a header of at least 40.
    if (kFileHeader + headerSize > size) return std::nullopt;
    const uint8_t* h = data + kFileHeader;

    int64_t width = 0, height = 0;
    unsigned bits = 0;
    uint32_t compression = kBiRgb;
    uint64_t colorsUsed = 0, sizeImage = 0;
    uint64_t paletteEntryBytes = 4;
    if (headerSize == 12) {
        // The 12-byte header has unsigned 16-bit sides, so it is never top-down, and its palette
        // entries take 3 bytes instead of 4.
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
    // Negating in 64 bits keeps even -2147483648 from overflowing; the side limit then rejects it
    // if it is too large.
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxBmpSide || height > kMaxBmpSide)
        return std::nullopt;

    switch (compression) {
    case kBiRgb:
        break;
    case kBiRle8:
        // Run-length data must match its bit depth and be stored bottom-up.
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
        // Zero means a full palette: at 8 bits that is 256 colours, or 1024 bytes with 4-byte
        // entries.
        const uint64_t colors = colorsUsed == 0 ? maxColors : colorsUsed;
        if (colors > maxColors) return std::nullopt;
        if (headerEnd + colors * paletteEntryBytes > size) return std::nullopt;
    }

    // Pixel data may not overlap the header, masks or palette, and must start inside the file.
    if (offBits < headerEnd || offBits >= size) return std::nullopt;
    if (compression == kBiRle8 || compression == kBiRle4) {
        // Compressed data has no size known in advance; the declared one must lie in the file.
        if (offBits + sizeImage > size) return std::nullopt;
        // Escapes can skip whole rows in two bytes, so a tiny file could declare the largest
        // picture: its decoded size is bounded by what it holds.
        const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        // Pictures up to kRleFreePixels skip the ratio test, so a small one that packs very well
        // still loads.
        if (pixels > kRleFreePixels && pixels > kRleMaxPixelsPerByte * (size - offBits))
            return std::nullopt;
    } else {
        // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 gives 4
        // words, so 16 bytes.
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
    // Closing before the test flushes the buffer, so a write that fails only then is still
    // reported.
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
} // namespace

std::optional<Surface> decodeBmp(const uint8_t* data, size_t size) {
    const std::optional<BmpInfo> info = checkHeader(data, size);
    if (!info) return std::nullopt;

    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return std::nullopt;
    // The 1 hands rw to SDL, which closes it on failure too, so it is not closed here.
    SdlSurfacePtr loaded(SDL_LoadBMP_RW(rw, 1));
    // The result is sized from the checked header, so SDL must have read the same width and
    // height.
    if (!loaded || loaded->w != info->width || loaded->h != info->height) return std::nullopt;

    Surface result(info->width, info->height, 0xFF000000u);
    // The target borrows the result's pixels and does not own them, so `result` must not be
    // resized or moved while the target exists.
    SdlSurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(result.pixels().data(), info->width,
                                                            info->height, 32, info->width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888));
    if (!target) return std::nullopt;
    // Blending and the colour key are turned off so that the blit copies every pixel as it is
    // instead of mixing or skipping some.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_SetColorKey(loaded.get(), SDL_FALSE, 0);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    target.reset();
    // A source with an alpha channel can bring zero alpha along, so it is forced to opaque.
    for (Pixel& p : result.pixels()) p |= 0xFF000000u;
    return result;
}

std::optional<Surface> loadBmpFile(const std::string& hostPath) {
    const RegularFile file(hostPath);
    if (!file.ok() || file.size() == 0 || file.size() > kMaxBmpFileBytes) return std::nullopt;
    std::vector<uint8_t> bytes(file.size());
    // A short read, as when the file shrinks after its size was taken, counts as a failure.
    if (file.readAt(0, bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
    return decodeBmp(bytes.data(), bytes.size());
}

bool saveBmpFile(const Surface& surface, const std::string& hostPath) {
    if (surface.empty()) return false;
    const int w = surface.width(), h = surface.height();
    // Rounds a row up to a multiple of 4: 5 pixels take 15 bytes and are stored as 16.
    const uint64_t rowBytes = (static_cast<uint64_t>(w) * 3 + 3) & ~uint64_t{3};
    const uint64_t imageBytes = rowBytes * static_cast<uint64_t>(h);
    // The file and image sizes are 32-bit fields, so a larger picture cannot be described.
    if (54 + imageBytes > 0xFFFFFFFFu) return false;
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(54 + imageBytes));
    out.push_back('B');
    out.push_back('M');
    put32(out, static_cast<uint32_t>(54 + imageBytes));
    put32(out, 0);
    // Pixels start after the 14-byte file header and the 40-byte info header.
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
    // The last row goes first to match the positive height. Blue is the low byte of a Pixel, so
    // the shifts 0, 8 and 16 give the file's B, G, R order.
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
    // SDL asks for a non-const pointer, but this surface is only read by the conversion. It
    // borrows the pixels, so freeing it leaves them alone.
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(surface.pixels().data()), surface.width(), surface.height(), 32,
        surface.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888);
    if (argb == nullptr) return false;
    // Alpha means nothing on screen: the picture is written as RGB.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB24, 0);
    // Freed before rgb is tested, so the failure path does not leak it.
    SDL_FreeSurface(argb);
    if (rgb == nullptr) return false;
    const bool ok = IMG_SavePNG(rgb, hostPath.c_str()) == 0;
    SDL_FreeSurface(rgb);
    if (!ok) std::remove(hostPath.c_str()); // no half-written picture is left behind
    return ok;
}

} // namespace plat

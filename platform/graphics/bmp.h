#pragma once
// BMP pictures in and out, and PNG screenshots (written through SDL2_image).
//
// Pictures come from outside the program (the asset drive), so decoding is defensive: the header
// is checked before anything is decoded or allocated, and a file that is broken, truncated or
// too large is refused with nullopt. Nothing here throws, and nothing crashes on bad input.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/surface.h"

namespace plat {

// Largest picture side accepted, in pixels (both width and height).
constexpr int kMaxBmpSide = 4096;
// Largest BMP file read, in bytes (64 MiB). Larger input is refused unread.
constexpr size_t kMaxBmpFileBytes = size_t{64} * 1024 * 1024;
// A compressed (RLE) picture may decode to more pixels than its file has bytes; beyond
// kRleFreePixels (more than any full-screen picture) it may hold at most kRleMaxPixelsPerByte
// pixels for each byte of its pixel data, what the longest runs give (255 pixels in 2 bytes).
constexpr uint64_t kRleFreePixels = uint64_t{1} << 19;
constexpr uint64_t kRleMaxPixelsPerByte = 128;

// Decodes a whole BMP file held in memory. Accepted: the core (12-byte) and the Windows info
// headers (40, 52, 56, 64, 108, 124 bytes); 1, 4, 8, 16, 24 and 32 bits per pixel; uncompressed,
// bit fields (16 and 32 bits) and RLE8/RLE4 (8 and 4 bits, bottom-up); bottom-up or top-down
// rows; width and height 1..kMaxBmpSide. Refused: anything else, a palette, mask block or pixel
// data that does not lie within the input (a truncated file), input over kMaxBmpFileBytes, a
// compressed picture larger than its data can describe (kRleMaxPixelsPerByte).
// The result is top-down 0xAARRGGBB with alpha 0xFF on every pixel (BMP alpha is ignored, as
// GDI ignored it).
std::optional<Surface> decodeBmp(const uint8_t* data, size_t size);

// Reads and decodes a file. nullopt when it is missing, not a regular file (a FIFO or device is
// never opened for long: see RegularFile), unreadable, over kMaxBmpFileBytes (not read at all
// then) or not a picture decodeBmp accepts.
std::optional<Surface> loadBmpFile(const std::string& hostPath);

// Writes a 24-bit uncompressed bottom-up BMP (alpha is dropped). False for an empty surface or
// when the file cannot be written completely.
bool saveBmpFile(const Surface& surface, const std::string& hostPath);

// Writes an 8-bit RGB PNG (alpha dropped). False for an empty surface or when the file cannot
// be written completely (nothing is left at the path then).
bool savePngFile(const Surface& surface, const std::string& hostPath);

} // namespace plat

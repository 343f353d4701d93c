/*
 * Feeds the BMP decoder small pictures built byte by byte in memory, then checks the pixels or the
 * refusal. Broken inputs are made by patching header fields of a good picture at their fixed
 * offsets, so each differs from a decodable one in a known way. File tests work in a temporary
 * folder and cover saving, loading, the size cap and paths that are not regular files. The PNG
 * writer is checked twice: its chunks are walked and their CRCs recomputed here, and SDL2_image
 * decodes the result for a pixel comparison.
 */
#include "platform/graphics/bmp.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <sys/stat.h>

#include "gfx_test_util.h"

using namespace plat;
using namespace gfxtest;

namespace {

std::optional<Surface> decode(const std::vector<uint8_t>& v) {
    return decodeBmp(v.data(), v.size());
}

// 3 x 2, 24 bits, bottom-up: the top row is red, green, blue; the bottom row white, black, grey.
std::vector<uint8_t> good24() {
    // Three 24-bit pixels take 9 bytes, and BMP rows are padded to a multiple of 4, so each stored
    // row is 12 bytes.
    return makeBmp(3, 2, 24, 0, {},
                   {{0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0x80, 0x80}, // bottom row (stored first)
                    {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0}});        // top row: B,G,R triples
}

// 3 x 2, 8 bits, four palette entries.
std::vector<uint8_t> good8() {
    // Palette entries are given as 0xRRGGBB, so index 1 is red. The first index row is the bottom
    // one, so the top row shows 1, 0, 3.
    return makeBmp(3, 2, 8, 0, {0x000000, 0xFF0000, 0x00FF00, 0x123456}, {{3, 2, 1}, {1, 0, 3}}, 4);
}

} // namespace

TEST(Bmp, Decodes24BitBottomUpWithRowPadding) {
    auto s = decode(good24());
    // Fatal on purpose: the lines below dereference the optional.
    ASSERT_TRUE(s);
    ASSERT_EQ(s->width(), 3);
    ASSERT_EQ(s->height(), 2);
    EXPECT_EQ(s->get(0, 0), 0xFFFF0000u);
    EXPECT_EQ(s->get(1, 0), 0xFF00FF00u);
    EXPECT_EQ(s->get(2, 0), 0xFF0000FFu);
    EXPECT_EQ(s->get(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(s->get(1, 1), 0xFF000000u);
    EXPECT_EQ(s->get(2, 1), 0xFF808080u);
}

TEST(Bmp, Decodes24BitTopDown) {
    auto v = makeBmp(2, 2, 24, 0, {}, {{0, 0, 0xFF, 0, 0, 0}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF}});
    // Byte 22 is the height field. With -2 there, the first stored row becomes y 0, so its leading
    // bytes 0, 0, 0xFF (blue, green, red) are a red pixel at (0, 0).
    set32(v, 22, static_cast<uint32_t>(-2)); // negative height: rows stored top first
    auto s = decode(v);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get(0, 0), 0xFFFF0000u);
    EXPECT_EQ(s->get(1, 0), 0xFF000000u);
    EXPECT_EQ(s->get(0, 1), 0xFF0000FFu);
    EXPECT_EQ(s->get(1, 1), 0xFFFFFFFFu);
}

TEST(Bmp, Decodes8BitPalette) {
    auto s = decode(good8());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get(0, 0), 0xFFFF0000u);
    EXPECT_EQ(s->get(1, 0), 0xFF000000u);
    EXPECT_EQ(s->get(2, 0), 0xFF123456u);
    EXPECT_EQ(s->get(0, 1), 0xFF123456u);
    EXPECT_EQ(s->get(1, 1), 0xFF00FF00u);
    EXPECT_EQ(s->get(2, 1), 0xFFFF0000u);
}

TEST(Bmp, Decodes1And4BitPalettes) {
    // 1 bit, 10 x 1: bits 1010000011 over black/white.
    auto one = makeBmp(10, 1, 1, 0, {0x000000, 0xFFFFFF}, {{0xA0, 0xC0}});
    // The highest bit is the leftmost pixel: 0xA0 is 10100000 and 0xC0 starts with 11. The last
    // six bits of the second byte lie past the width and are ignored.
    auto s1 = decode(one);
    ASSERT_TRUE(s1);
    const int bits[10] = {1, 0, 1, 0, 0, 0, 0, 0, 1, 1};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(s1->get(x, 0), bits[x] ? 0xFFFFFFFFu : 0xFF000000u) << x;
    // 4 bits, 3 x 1: indices 2, 1, 0.
    auto four = makeBmp(3, 1, 4, 0, {0x0000FF, 0x00FF00, 0xFF0000}, {{0x21, 0x00}}, 3);
    // The high half of a byte comes first, so 0x21 is index 2, then 1, and the third pixel comes
    // from the next byte.
    auto s4 = decode(four);
    ASSERT_TRUE(s4);
    EXPECT_EQ(s4->get(0, 0), 0xFFFF0000u);
    EXPECT_EQ(s4->get(1, 0), 0xFF00FF00u);
    EXPECT_EQ(s4->get(2, 0), 0xFF0000FFu);
}

TEST(Bmp, Decodes32BitWithAlphaForcedOpaque) {
    // BI_RGB 32 bits with a zero alpha byte everywhere, and with mixed alpha: always opaque.
    auto v = makeBmp(2, 1, 32, 0, {}, {{0x10, 0x20, 0x30, 0x00, 0x40, 0x50, 0x60, 0x80}});
    auto s = decode(v);
    ASSERT_TRUE(s);
    // Bytes are stored blue, green, red, alpha, so 10 20 30 reads as 0x302010. The fourth bytes,
    // 0x00 and 0x80, must both be replaced by 0xFF.
    EXPECT_EQ(s->get(0, 0), 0xFF302010u);
    EXPECT_EQ(s->get(1, 0), 0xFF605040u);
}

TEST(Bmp, Decodes16BitBitfields) {
    // 5-6-5 masks after a 40-byte header.
    std::vector<uint8_t> v = makeBmp(2, 1, 16, 3, {}, {{0x00, 0xF8, 0x1F, 0x00}});
    // insert the masks between header and pixels, and move the offset
    std::vector<uint8_t> masks;
    put32(masks, 0xF800);
    put32(masks, 0x07E0);
    put32(masks, 0x001F);
    v.insert(v.begin() + 54, masks.begin(), masks.end());
    // The pixels now start at 66. With the old offset of 54 the masks themselves would be read as
    // pixels.
    set32(v, 10, 54 + 12);
    auto s = decode(v);
    ASSERT_TRUE(s);
    // The first pixel is 0xF800, all five red bits set. It must widen to a full 0xFF, not to the
    // 0xF8 that a plain shift would give.
    EXPECT_EQ(s->get(0, 0) & 0x00FF0000u, 0x00FF0000u); // red
    EXPECT_EQ(s->get(0, 0) & 0x0000FFFFu, 0u);
    EXPECT_EQ(s->get(1, 0) & 0x000000FFu, 0x000000FFu); // blue
    EXPECT_EQ(s->get(1, 0) & 0x00FFFF00u, 0u);
    EXPECT_EQ(s->get(1, 0) >> 24, 0xFFu);
}

TEST(Bmp, DecodesRle8) {
    // 4 x 2: bottom row run of 4 x index 1, end of line; top row 2 x 0, 2 x 1, end of bitmap.
    auto v = makeBmp(4, 2, 8, 1, {0x000000, 0xFFFFFF}, {{4, 1, 0, 0, 2, 0, 2, 1, 0, 1}}, 2);
    // Each pair is a count and an index; after a count of 0 the second byte is a code, 0 for end
    // of line and 1 for end of bitmap. Lines fill upward, so the first run lands on y 1.
    auto s = decode(v);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(s->get(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(s->get(0, 0), 0xFF000000u);
    EXPECT_EQ(s->get(2, 0), 0xFFFFFFFFu);
}

TEST(Bmp, DecodesCoreHeader) {
    // BITMAPCOREHEADER, 24 bits, 1 x 1.
    std::vector<uint8_t> v = {'B', 'M'};
    // The file is 14 bytes of file header, 12 of core header and 4 of pixel data, so the pixel
    // offset written below is 26.
    put32(v, 14 + 12 + 4);
    put32(v, 0);
    put32(v, 26);
    // The header size of 12 selects the core layout, in which width, height, planes and bits are
    // 16-bit fields, unlike the 32-bit width and height of the 40-byte header.
    put32(v, 12);
    put16(v, 1);
    put16(v, 1);
    put16(v, 1);
    put16(v, 24);
    // One blue, green, red triple and a padding byte that brings the row to 4 bytes.
    v.insert(v.end(), {0x33, 0x22, 0x11, 0x00});
    auto s = decode(v);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get(0, 0), 0xFF112233u);
}

struct BadCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

TEST(Bmp, RefusesBrokenInput) {
    std::vector<BadCase> cases;
    auto base = good24();
    // from is taken by value, so an edit changes its own copy and the good picture stays intact
    // for the next case. The offsets patched below are 10 pixel offset, 14 header size, 18 width,
    // 22 height, 28 bits, 30 compression, 34 image size and 46 colours used.
    auto with = [&](const char* name, auto edit, std::vector<uint8_t> from) {
        edit(from);
        cases.push_back({name, std::move(from)});
    };
    cases.push_back({"empty", {}});
    cases.push_back({"magic only", {'B', 'M'}});
    with(
        "file header only", [](auto& v) { v.resize(14); }, base);
    with(
        "wrong magic",
        [](auto& v) {
            v[0] = 'M';
            v[1] = 'B';
        },
        base);
    with(
        "header size 0", [](auto& v) { set32(v, 14, 0); }, base);
    with(
        "header size 41", [](auto& v) { set32(v, 14, 41); }, base);
    // 124 is a real BMP header size, but 14 + 124 runs past the end of this 78-byte file.
    with(
        "header size beyond file", [](auto& v) { set32(v, 14, 124); }, base);
    with(
        "header size huge", [](auto& v) { set32(v, 14, 0xFFFFFFF0u); }, base);
    with(
        "width 0", [](auto& v) { set32(v, 18, 0); }, base);
    with(
        "height 0", [](auto& v) { set32(v, 22, 0); }, base);
    with(
        "width negative", [](auto& v) { set32(v, 18, static_cast<uint32_t>(-3)); }, base);
    with(
        "width 4097", [](auto& v) { set32(v, 18, 4097); }, base);
    with(
        "height -4097", [](auto& v) { set32(v, 22, static_cast<uint32_t>(-4097)); }, base);
    // INT_MIN has no positive counterpart in an int, so taking the height's absolute value would
    // overflow.
    with(
        "height INT_MIN", [](auto& v) { set32(v, 22, 0x80000000u); }, base);
    // 4096 x 4096 at 24 bits needs 50,331,648 bytes of pixels, while the file holds 24.
    with(
        "huge claimed size",
        [](auto& v) {
            set32(v, 18, 4096);
            set32(v, 22, 4096);
        },
        base);
    with(
        "huge claimed width", [](auto& v) { set32(v, 18, 0x7FFFFFFF); }, base);
    with(
        "bits 0", [](auto& v) { v[28] = 0; }, base);
    with(
        "bits 2", [](auto& v) { v[28] = 2; }, base);
    with(
        "bits 7", [](auto& v) { v[28] = 7; }, base);
    with(
        "bits 64", [](auto& v) { v[28] = 64; }, base);
    with(
        "compression JPEG", [](auto& v) { set32(v, 30, 4); }, base);
    // A compression value is valid only with its own bit depth: 1 goes with 8 bits, as in the RLE8
    // test, and 3 with 16, as in the bitfields test.
    with(
        "compression RLE8 on 24 bits", [](auto& v) { set32(v, 30, 1); }, base);
    with(
        "compression bitfields on 24 bits", [](auto& v) { set32(v, 30, 3); }, base);
    with(
        "compression huge", [](auto& v) { set32(v, 30, 0xFFFFFFFFu); }, base);
    // The byte removed is row padding, not colour, so the padding of the last stored row is
    // required as well.
    with(
        "pixel data one byte short", [](auto& v) { v.pop_back(); }, base);
    with(
        "pixel data one row short", [](auto& v) { v.resize(v.size() - 12); }, base);
    with(
        "offset beyond file", [](auto& v) { set32(v, 10, 10000); }, base);
    with(
        "offset at end of file", [](auto& v) { set32(v, 10, static_cast<uint32_t>(v.size())); },
        base);
    with(
        "offset inside header", [](auto& v) { set32(v, 10, 20); }, base);
    with(
        "offset huge", [](auto& v) { set32(v, 10, 0xFFFFFFFFu); }, base);
    auto pal = good8();
    // An 8-bit index reaches 256 entries, so 257 is the first count that is too large.
    with(
        "palette larger than bits allow", [](auto& v) { set32(v, 46, 257); }, pal);
    with(
        "palette colours used huge", [](auto& v) { set32(v, 46, 0xFFFFFFFFu); }, pal);
    // A colours-used value of 0 means the full 256 entries, 1024 bytes, but only 20 bytes follow
    // the header here.
    with(
        "palette beyond file",
        [](auto& v) {
            set32(v, 46, 0);
            v.resize(54 + 20);
        },
        pal);
    with(
        "8-bit data short", [](auto& v) { v.pop_back(); }, pal);
    auto rle = makeBmp(4, 2, 8, 1, {0x000000, 0xFFFFFF}, {{4, 1, 0, 0, 2, 0, 2, 1, 0, 1}}, 2);
    // Run-length data is defined only for bottom-up pictures, so a negative height rules it out.
    with(
        "RLE top-down", [](auto& v) { set32(v, 22, static_cast<uint32_t>(-2)); }, rle);
    with(
        "RLE declared size beyond file", [](auto& v) { set32(v, 34, 1000); }, rle);
    {
        // A fixed seed gives the same bytes on each run, so a failure can be repeated.
        std::mt19937 rng(12345);
        std::vector<uint8_t> garbage(300);
        for (auto& b : garbage) b = static_cast<uint8_t>(rng());
        cases.push_back({"garbage", garbage});
        garbage[0] = 'B';
        garbage[1] = 'M';
        cases.push_back({"garbage after magic", garbage});
    }
    for (const auto& c : cases) EXPECT_FALSE(decode(c.bytes)) << c.name;
    // A null pointer with a non-zero length has to be refused before a byte is read.
    EXPECT_FALSE(decodeBmp(nullptr, 100));
}

TEST(Bmp, RefusesInputOverTheSizeCap) {
    std::vector<uint8_t> big(kMaxBmpFileBytes + 1, 0);
    auto header = good24();
    // The buffer begins with a whole valid picture, so its length is the one reason left to refuse
    // it.
    std::copy(header.begin(), header.end(), big.begin());
    EXPECT_FALSE(decodeBmp(big.data(), big.size()));
    EXPECT_TRUE(decodeBmp(big.data(), header.size())); // the same bytes within the cap decode
    TempDir dir("cap");
    // A file one byte over the cap (sparse: the size is checked before anything is read).
    writeAll(dir.file("big.bmp"), header);
    std::filesystem::resize_file(dir.file("big.bmp"), kMaxBmpFileBytes + 1);
    EXPECT_FALSE(loadBmpFile(dir.file("big.bmp")));
    // Shrinking the file cuts off just the added bytes, so the original picture is back and must
    // load.
    std::filesystem::resize_file(dir.file("big.bmp"), header.size());
    EXPECT_TRUE(loadBmpFile(dir.file("big.bmp")));
}

TEST(Bmp, EveryTruncationIsRefusedAndNothingCrashes) {
    for (const auto& file : {good24(), good8()}) {
        for (size_t n = 0; n < file.size(); ++n) EXPECT_FALSE(decodeBmp(file.data(), n)) << n;
        EXPECT_TRUE(decodeBmp(file.data(), file.size()));
    }
    // Single-byte corruptions of every header byte: any result is fine, a crash is not.
    auto file = good8();
    // The first 54 bytes are the two headers and the other 6 belong to the palette, which makes
    // 300 variants in all.
    for (size_t at = 0; at < 60; ++at)
        for (int value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            auto copy = file;
            copy[at] = static_cast<uint8_t>(value);
            auto s = decode(copy);
            // Some changes still leave a valid picture, so only the width limits are checked when
            // one decodes.
            if (s) {
                EXPECT_GT(s->width(), 0);
                EXPECT_LE(s->width(), kMaxBmpSide);
            }
        }
}

TEST(Bmp, SaveLoadRoundTrip) {
    TempDir dir("roundtrip");
    // In a 24-bit file these widths would need 1, 2, 3, 0, 1 and 3 padding bytes a row, which
    // covers each possible amount.
    for (int w : {1, 2, 3, 4, 5, 7}) {
        Surface s = pattern(w, 5);
        const std::string path = dir.file("p" + std::to_string(w) + ".bmp");
        ASSERT_TRUE(saveBmpFile(s, path));
        auto back = loadBmpFile(path);
        ASSERT_TRUE(back) << w;
        ASSERT_EQ(back->width(), w);
        ASSERT_EQ(back->height(), 5);
        EXPECT_EQ(back->pixels(), s.pixels()) << w;
    }
    EXPECT_FALSE(saveBmpFile(Surface(), dir.file("empty.bmp")));
    EXPECT_FALSE(saveBmpFile(pattern(2, 2), dir.file("no/such/folder/x.bmp")));
}

TEST(Bmp, LoadMissingOrEmptyFileFails) {
    TempDir dir("missing");
    EXPECT_FALSE(loadBmpFile(dir.file("nothing.bmp")));
    writeAll(dir.file("empty.bmp"), {});
    EXPECT_FALSE(loadBmpFile(dir.file("empty.bmp")));
    EXPECT_FALSE(loadBmpFile(dir.path().string())); // a folder
    // A FIFO with no writer is refused at once instead of blocking the start-up.
    ASSERT_EQ(mkfifo(dir.file("fifo.bmp").c_str(), 0600), 0);
    // The mkfifo check above must be fatal: without the FIFO the path would simply be missing, and
    // this line would pass for the wrong reason.
    EXPECT_FALSE(loadBmpFile(dir.file("fifo.bmp")));
    writeAll(dir.file("good.bmp"), good8());
    EXPECT_TRUE(loadBmpFile(dir.file("good.bmp")));
}

// An RLE8 picture that ends every row at once: a few bytes for any size.
std::vector<uint8_t> blankRle8(int width, int height) {
    std::vector<uint8_t> data;
    // Runs height - 1 times, since the last row is closed by the end-of-bitmap code. The stream is
    // thus 2 bytes a row, 960 for a height of 480.
    for (int row = 0; row + 1 < height; ++row) data.insert(data.end(), {0, 0});
    data.insert(data.end(), {0, 1});
    return makeBmp(width, height, 8, 1, {0x000000, 0xFFFFFF}, {data}, 2);
}

// A small compressed file cannot declare a huge picture; a full screen stays free, and so does
// any picture its data could really describe.
TEST(Bmp, CompressedPicturesAreBoundedByTheirData) {
    struct Case {
        int width, height;
        bool decodes;
    };
    for (const Case& c : {Case{640, 480, true}, Case{1024, 512, true}, Case{4096, 4096, false},
                          Case{1024, 1024, false}}) {
        // 1024 x 512 is 524,288 pixels from 1024 bytes and decodes; 1024 x 1024 doubles both and
        // is refused. The limit therefore does not follow from the ratio of pixels to data alone.
        EXPECT_EQ(decode(blankRle8(c.width, c.height)).has_value(), c.decodes)
            << c.width << " x " << c.height << ", " << blankRle8(c.width, c.height).size()
            << " bytes";
    }
    // 2048 x 2048 in runs of 255 pixels: the data a real picture of that size needs.
    std::vector<uint8_t> runs;
    for (int row = 0; row < 2048; ++row) {
        // Eight runs of 255 cover 2040 pixels, and the line below adds the remaining 8 in index 0
        // and ends the row. That is 20 bytes a row, 40,962 with the final code, for 4,194,304
        // pixels.
        for (int x = 0; x + 255 <= 2048; x += 255) runs.insert(runs.end(), {255, 1});
        runs.insert(runs.end(), {2048 % 255, 0, 0, 0});
    }
    runs.insert(runs.end(), {0, 1});
    const auto full = decode(makeBmp(2048, 2048, 8, 1, {0x000000, 0xFFFFFF}, {runs}, 2));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->get(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(full->get(2047, 2047), 0xFF000000u);
}

namespace {

// Bit-by-bit CRC-32 as PNG uses it. 0u - (c & 1u) is all ones when the low bit is set and 0
// otherwise, so the polynomial is applied without a branch. An empty input gives 0.
uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Splits a PNG into chunks, checking each CRC.
std::vector<Chunk> chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> out;
    size_t at = 8;
    // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. The walk starts at 8,
    // after the signature.
    while (at + 12 <= png.size()) {
        const uint32_t len = get32be(png, at);
        // A length that runs past the end stops the walk early, and the comparison of at with the
        // file size then reports it.
        if (at + 12 + len > png.size()) break;
        // The CRC covers the type and the data but not the length, hence at + 4 and 4 + len.
        EXPECT_EQ(get32be(png, at + 8 + len), crc32(png.data() + at + 4, 4 + len));
        out.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                       std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + len)});
        at += 12 + len;
    }
    EXPECT_EQ(at, png.size());
    return out;
}

// Decodes a PNG through SDL2_image into 0xAARRGGBB pixels.
std::optional<Surface> decodePng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The first surface is released before the conversion result is tested, so neither return
    // below leaks it.
    SDL_FreeSurface(loaded);
    if (argb == nullptr) return std::nullopt;
    Surface out(argb->w, argb->h);
    // Copied row by row because pitch, the distance between rows in bytes, may be larger than
    // width * 4.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out.row(y), static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    return out;
}

} // namespace

TEST(Png, WritesSignatureHeaderAndPixels) {
    TempDir dir("png");
    for (auto [w, h] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{200, 150}}) {
        Surface s = pattern(w, h, 0x5A);
        const std::string path = dir.file("shot.png");
        // The three sizes share one path, so a save must replace the previous file completely;
        // leftover bytes would upset the chunk walk.
        ASSERT_TRUE(savePngFile(s, path));
        const auto png = readAll(path);
        const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        ASSERT_GE(png.size(), 8u);
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
        auto parts = chunks(png);
        ASSERT_GE(parts.size(), 3u);
        EXPECT_EQ(parts.front().type, "IHDR");
        ASSERT_EQ(parts.front().data.size(), 13u);
        EXPECT_EQ(get32be(parts.front().data, 0), static_cast<uint32_t>(w));
        EXPECT_EQ(get32be(parts.front().data, 4), static_cast<uint32_t>(h));
        EXPECT_EQ(parts.front().data[8], 8); // bit depth
        EXPECT_EQ(parts.front().data[9], 2); // RGB
        // This byte and the next two are the compression, filter and interlace methods; 0 in the
        // last means no interlacing.
        EXPECT_EQ(parts.front().data[10], 0);
        EXPECT_EQ(parts.front().data[11], 0);
        EXPECT_EQ(parts.front().data[12], 0);
        EXPECT_EQ(parts.back().type, "IEND");
        EXPECT_TRUE(parts.back().data.empty());
        const std::optional<Surface> back = decodePng(path);
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(back->width(), w);
        ASSERT_EQ(back->height(), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(back->get(x, y), s.get(x, y) | 0xFF000000u) << x << "," << y;
    }
    EXPECT_FALSE(savePngFile(Surface(), dir.file("empty.png")));
    const std::string unwritable = dir.file("no-such-folder/shot.png");
    EXPECT_FALSE(savePngFile(pattern(4, 4, 1), unwritable));
    EXPECT_FALSE(std::ifstream(unwritable).good());
}

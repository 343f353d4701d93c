/*
 * Builds an AVI file in memory, front to back, in one growing byte buffer. Sizes are not known
 * when a chunk starts, so open leaves room for one and close fills it in. Chunks nest, and an
 * inner one must be closed before the list around it so that the outer size covers it. The headers
 * come first, then the frames, whose positions are noted for the index at the end.
 */
#include "tools/assetgen/avi_file.h"

#include <cstring>

namespace assetgen {
namespace {

class Bytes {
public:
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(t[i]));
    }
    // Low byte first, as RIFF requires; bits above the lower 16 are dropped.
    void u16(uint32_t v) {
        data.push_back(static_cast<uint8_t>(v));
        data.push_back(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    // Starts a chunk or list and returns where its size goes.
    size_t open(const char* id) {
        tag(id);
        // An index rather than a pointer, since the buffer may move as it grows.
        const size_t at = data.size();
        u32(0);
        return at;
    }
    void close(size_t at) {
        // The size leaves out the id and the size field itself. With the field at 4 and the data
        // ending at 11, it is 11 - 4 - 4 = 3; the odd size then gets a pad byte that is not
        // counted.
        const uint32_t size = static_cast<uint32_t>(data.size() - at - 4);
        for (int i = 0; i < 4; ++i) data[at + i] = static_cast<uint8_t>(size >> (8 * i));
        if (size & 1) data.push_back(0);
    }
    std::vector<uint8_t> data;
};

} // namespace

std::vector<uint8_t> encodeAvi(const std::vector<plat::Surface>& frames, int fps) {
    // The first frame sets the size for the whole file. With no frames the size is 0 by 0 and the
    // frame list stays empty.
    const uint32_t width = frames.empty() ? 0 : static_cast<uint32_t>(frames[0].width());
    const uint32_t height = frames.empty() ? 0 : static_cast<uint32_t>(frames[0].height());
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16.
    const uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const uint32_t frameBytes = rowBytes * height;
    const uint32_t count = static_cast<uint32_t>(frames.size());

    Bytes b;
    const size_t riff = b.open("RIFF");
    b.tag("AVI ");
    const size_t hdrl = b.open("LIST");
    b.tag("hdrl");
    const size_t avih = b.open("avih");
    // fps must be above 0, as it divides here. The result is cut to a whole number, 66666 for 15
    // fps; the stream header below holds the exact rate.
    b.u32(1000000u / static_cast<uint32_t>(fps)); // microseconds per frame
    b.u32(frameBytes * static_cast<uint32_t>(fps));
    b.u32(0);
    b.u32(0x10); // has an index
    b.u32(count);
    b.u32(0);
    b.u32(1);
    b.u32(frameBytes);
    b.u32(width);
    b.u32(height);
    for (int i = 0; i < 4; ++i) b.u32(0);
    b.close(avih);
    const size_t strl = b.open("LIST");
    b.tag("strl");
    const size_t strh = b.open("strh");
    b.tag("vids");
    b.tag("DIB ");
    b.u32(0); // flags
    b.u16(0); // priority
    b.u16(0); // language
    b.u32(0); // initial frames
    b.u32(1); // scale
    b.u32(static_cast<uint32_t>(fps));
    b.u32(0); // start
    b.u32(count);
    b.u32(frameBytes);
    b.u32(0xFFFFFFFFu); // quality: default
    b.u32(0);           // sample size: varies
    b.u16(0);
    b.u16(0);
    b.u16(width);
    b.u16(height);
    b.close(strh);
    const size_t strf = b.open("strf");
    b.u32(40);
    b.u32(width);
    b.u32(height); // positive: bottom-up rows
    b.u16(1);
    b.u16(24);
    b.u32(0);
    b.u32(frameBytes);
    b.u32(0);
    b.u32(0);
    b.u32(0);
    b.u32(0);
    b.close(strf);
    b.close(strl);
    b.close(hdrl);

    const size_t movi = b.open("LIST");
    // Index offsets count from the "movi" tag, not from the file's start, so the first frame's
    // offset is 4.
    const size_t moviStart = b.data.size();
    b.tag("movi");
    std::vector<uint32_t> offsets;
    for (const auto& frame : frames) {
        offsets.push_back(static_cast<uint32_t>(b.data.size() - moviStart));
        const size_t chunk = b.open("00db");
        // Bottom row first, to match the positive height in the format header.
        for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
            const plat::Pixel* row = frame.row(y);
            for (uint32_t x = 0; x < width; ++x) {
                // The low three bytes of a pixel go out lowest first, which is the blue, green,
                // red order of a 24-bit bitmap.
                b.data.push_back(static_cast<uint8_t>(row[x]));
                b.data.push_back(static_cast<uint8_t>(row[x] >> 8));
                b.data.push_back(static_cast<uint8_t>(row[x] >> 16));
            }
            for (uint32_t pad = width * 3; pad < rowBytes; ++pad) b.data.push_back(0);
        }
        b.close(chunk);
    }
    b.close(movi);
    const size_t idx = b.open("idx1");
    for (uint32_t offset : offsets) {
        b.tag("00db");
        b.u32(0x10); // key frame
        b.u32(offset);
        b.u32(frameBytes);
    }
    b.close(idx);
    b.close(riff);
    return b.data;
}

} // namespace assetgen

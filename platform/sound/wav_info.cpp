/*
 * Walks the chunks of a RIFF file until it reaches the samples, and yields their format and place
 * or nothing at all. One parser serves both entry points: each hands it a size and a function that
 * reads bytes at an offset, from memory or from an open file. The format chunk must be accepted
 * before the data chunk is met, because the data check relies on the channel count and sample
 * width found there.
 */
#include "platform/sound/wav_info.h"

#include <array>
#include <cstring>
#include <functional>

#include "platform/system/host_files.h"

namespace plat {

namespace {

// Built byte by byte, so the host's byte order does not matter: 44 AC 00 00 gives 44100. The casts
// keep the top byte's shift unsigned.
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// A hostile file could chain tiny chunks forever; real files have a handful.
constexpr int kMaxChunks = 256;
constexpr uint16_t kPcm = 1, kFloat = 3;

// Reads n bytes at an offset; false when they are not all there.
using ReadAt = std::function<bool(uint64_t offset, unsigned char* to, std::size_t n)>;

bool formatAccepted(const WavInfo& w) {
    const bool bitsOk =
        w.format == kPcm ? (w.bitsPerSample == 8 || w.bitsPerSample == 16 ||
                            w.bitsPerSample == 24 || w.bitsPerSample == 32)
                         : w.format == kFloat && (w.bitsPerSample == 32 || w.bitsPerSample == 64);
    return bitsOk && w.channels >= 1 && w.channels <= 2 && w.sampleRate >= kMinWavRate &&
           w.sampleRate <= kMaxWavRate;
}

std::optional<WavInfo> parse(const ReadAt& read, uint64_t fileSize) {
    if (fileSize > kMaxWavFileBytes) return std::nullopt;
    std::array<unsigned char, 12> riff{};
    if (!read(0, riff.data(), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WavInfo info;
    bool haveFmt = false;
    uint64_t pos = 12;
    for (int i = 0; i < kMaxChunks && pos + 8 <= fileSize; ++i) {
        std::array<unsigned char, 8> head{};
        if (!read(pos, head.data(), head.size())) return std::nullopt;
        // Held in 64 bits so that adding a size near 4 GB to a position cannot wrap round and pass
        // the bounds test.
        const uint64_t size = le32(head.data() + 4);
        const uint64_t body = pos + 8;
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            // A longer format chunk is accepted, but just its first 16 bytes are read.
            if (size < fmt.size() || !read(body, fmt.data(), fmt.size())) return std::nullopt;
            info.format = le16(fmt.data());
            info.channels = le16(fmt.data() + 2);
            info.sampleRate = le32(fmt.data() + 4);
            info.byteRate = le32(fmt.data() + 8);
            const uint16_t blockAlign = le16(fmt.data() + 12);
            info.bitsPerSample = le16(fmt.data() + 14);
            if (!formatAccepted(info)) return std::nullopt;
            // For 16-bit stereo this is 2 * (16 / 8) = 4 bytes, so at 44100 Hz the byte rate must
            // be 176400.
            const uint32_t block = info.channels * (info.bitsPerSample / 8u);
            if (blockAlign != block || info.byteRate != info.sampleRate * block)
                return std::nullopt;
            haveFmt = true;
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            // Samples before their format, a lying size or less than one sample: refused.
            const uint64_t block = info.channels * (info.bitsPerSample / 8u);
            if (!haveFmt || body + size > fileSize || size < block) return std::nullopt;
            // Both values fit in 32 bits, since the file size was limited at the start and the
            // samples end within the file.
            info.dataOffset = static_cast<uint32_t>(body);
            info.dataBytes = static_cast<uint32_t>(size);
            return info;
        }
        // Chunks are padded to an even length.
        pos = body + size + (size & 1u);
    }
    // The file ended, or the chunk limit was reached, without a data chunk.
    return std::nullopt;
}

} // namespace

int64_t WavInfo::durationMicros() const {
    if (byteRate == 0) return 0;
    // Widened before multiplying, as the product soon exceeds 32 bits: 88200 bytes at 176400 per
    // second give 500,000 microseconds.
    return static_cast<int64_t>(dataBytes) * 1'000'000 / byteRate;
}

std::optional<WavInfo> checkWav(const uint8_t* data, std::size_t size) {
    if (data == nullptr) return std::nullopt;
    return parse(
        [&](uint64_t offset, unsigned char* to, std::size_t n) {
            // The offset is tested first, so the unsigned subtraction cannot wrap below zero.
            if (offset > size || n > size - offset) return false;
            std::memcpy(to, data + offset, n);
            return true;
        },
        size);
}

std::optional<WavInfo> readWavInfo(const std::string& path) {
    const RegularFile file(path);
    if (!file.ok()) return std::nullopt;
    return parse(
        [&](uint64_t offset, unsigned char* to, std::size_t n) {
            // A short read counts as a failure, as the parser expects.
            return file.readAt(static_cast<std::size_t>(offset), to, n) == n;
        },
        file.size());
}

} // namespace plat

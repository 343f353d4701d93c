/*
 * Converts between float samples and 16-bit mono PCM WAV bytes held in memory. encodeWav writes a
 * fixed header followed by the samples, while decodeWav walks the chunks of a file from another
 * program and returns nullopt for a layout it does not handle. Numbers are put together byte by
 * byte in little-endian order, so the host's own byte order does not matter.
 */
#include "tools/assetgen/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {
namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

uint32_t get32(const uint8_t* p) {
    // The top byte is widened first, because shifting it as a plain int could run into the sign
    // bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t get16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

std::vector<uint8_t> encodeWav(const std::vector<float>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Without the clamp a sample beyond full scale would not fit in 16 bits.
        const float c = std::clamp(s, -1.0f, 1.0f);
        const auto v = static_cast<int16_t>(std::lround(c * 32767.0f));
        put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

std::optional<std::vector<float>> decodeWav(const std::vector<uint8_t>& bytes, int& rate) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    size_t pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        // espeak-ng writing to a file may leave the sizes at their streaming maximum.
        uint32_t size = get32(chunk + 4);
        const size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            if (get16(chunk + 8) != 1 || get16(chunk + 10) != 1 || get16(chunk + 22) != 16)
                return std::nullopt;
            // rate is written as soon as the format is accepted, so it may be set even if nullopt
            // follows.
            rate = static_cast<int>(get32(chunk + 12));
            // A data chunk ahead of the format is skipped like an unknown one.
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            const size_t avail = bytes.size() - body;
            // Capped at the bytes present, so an oversized length still yields the real samples;
            // an odd last byte is dropped.
            const size_t n = std::min<size_t>(size, avail) / 2;
            std::vector<float> samples(n);
            for (size_t i = 0; i < n; ++i)
                samples[i] = static_cast<int16_t>(get16(bytes.data() + body + 2 * i)) / 32768.0f;
            return samples;
        }
        if (size > bytes.size()) return std::nullopt;
        // Chunks are padded to an even length, so a size of 5 moves on by 6.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace assetgen

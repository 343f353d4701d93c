#pragma once
// What a WAV file's header says about it, read without decoding the samples. Used to refuse a
// missing or broken sound the way the real mixer would, and to know how long a once-play lasts.
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

struct WavInfo {
    uint16_t format = 0; // 1 PCM, 3 float, 0xFFFE extensible, ...
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t bitsPerSample = 0;
    uint32_t dataBytes = 0; // what the file really holds, even if the header claims more
    int64_t durationMicros() const;
};

// Nothing when the file cannot be opened, is not RIFF/WAVE, or lacks a sane "fmt " or a "data"
// chunk.
std::optional<WavInfo> readWavInfo(const std::string& path);

} // namespace plat

#pragma once
// What a WAV file's header says about it, read without decoding the samples, and the check every
// sound passes before a mixer sees it: a broken or hostile file is refused and plays as silence.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

struct WavInfo {
    uint16_t format = 0; // 1 PCM, 3 float
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t bitsPerSample = 0;
    uint32_t dataOffset = 0; // where the samples start in the file
    uint32_t dataBytes = 0;
    int64_t durationMicros() const;
};

// Limits of an acceptable sound.
constexpr uint32_t kMinWavRate = 8'000;
constexpr uint32_t kMaxWavRate = 96'000;
constexpr std::size_t kMaxWavFileBytes = std::size_t{64} * 1024 * 1024;

// The header of a whole WAV file held in memory, when the file is one the mixers accept: RIFF
// WAVE of at most kMaxWavFileBytes, a "fmt " chunk before the "data" chunk, PCM of 8, 16, 24 or
// 32 bits or float of 32 or 64 bits, one or two channels, a sample rate within kMinWavRate to
// kMaxWavRate, a block size and byte rate that agree with them, and samples (at least one
// block) that lie within the file. Nothing otherwise.
std::optional<WavInfo> checkWav(const uint8_t* data, std::size_t size);

// The same check on a file; nothing also when it is missing or not a regular file. Only the
// chunk headers are read.
std::optional<WavInfo> readWavInfo(const std::string& path);

} // namespace plat

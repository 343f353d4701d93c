#pragma once
// 16-bit PCM mono WAV at the drive's one sample rate.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

// Samples in -1..1 are scaled and clipped to 16 bits.
std::vector<uint8_t> encodeWav(const std::vector<float>& samples);

// The samples of a 16-bit PCM mono file (as espeak-ng writes them), or nullopt. The sample
// rate is returned through `rate`.
std::optional<std::vector<float>> decodeWav(const std::vector<uint8_t>& bytes, int& rate);

} // namespace assetgen

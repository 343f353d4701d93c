#include "tests/platform/sound/wav_fixture.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace plat::testing {

std::string le16(uint16_t v) {
    return {char(v & 0xFF), char(v >> 8)};
}
std::string le32(uint32_t v) {
    return le16(uint16_t(v & 0xFFFF)) + le16(uint16_t(v >> 16));
}

std::string chunk(const std::string& id, const std::string& body) {
    std::string out = id + le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() % 2 != 0) out.push_back('\0');
    return out;
}

std::string riff(const std::string& chunks, const std::string& form) {
    return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + form + chunks;
}

std::string fmtBody(const WavSpec& s) {
    const uint16_t blockAlign = static_cast<uint16_t>(s.channels * s.bits / 8);
    return le16(s.format) + le16(s.channels) + le32(s.rate) + le32(s.rate * blockAlign) +
           le16(blockAlign) + le16(s.bits);
}

std::string sineSamples(const WavSpec& s) {
    const size_t frames = static_cast<size_t>(s.rate) * s.millis / 1000;
    const size_t bytesPerSample = s.bits / 8;
    std::string out;
    out.reserve(frames * s.channels * bytesPerSample);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / s.rate;
        const auto v = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * t));
        for (int c = 0; c < s.channels; ++c) {
            if (s.bits == 16)
                out += le16(static_cast<uint16_t>(v));
            else
                out.append(bytesPerSample, s.bits == 8 ? char(0x80) : '\0');
        }
    }
    return out;
}

std::string sineWav(const WavSpec& spec) {
    return riff(chunk("fmt ", fmtBody(spec)) + chunk("data", sineSamples(spec)));
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace plat::testing

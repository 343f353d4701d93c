/*
 * Builds WAV files in memory from small parts: little-endian numbers, chunks, the RIFF frame, the
 * fmt body and the samples. sineWav joins them into a valid file, while refusedWavs uses the same
 * parts to make files with a known defect. The size fields are computed from the real bytes, so a
 * wrong size appears only where a case puts it on purpose.
 */
#include "tests/platform/sound/wav_fixture.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace plat::testing {

// Low byte first: 22050 is 0x5622 and becomes the bytes 22 56.
std::string le16(uint16_t v) {
    return {char(v & 0xFF), char(v >> 8)};
}
std::string le32(uint32_t v) {
    return le16(uint16_t(v & 0xFFFF)) + le16(uint16_t(v >> 16));
}

std::string chunk(const std::string& id, const std::string& body) {
    // The size leaves out the pad byte: a body of "abc" is stored with size 3 but the chunk takes
    // 4 + 4 + 3 + 1 = 12 bytes.
    std::string out = id + le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() % 2 != 0) out.push_back('\0');
    return out;
}

std::string riff(const std::string& chunks, const std::string& form) {
    // The size counts the four bytes of the form and the chunks, but not "RIFF" and the size field
    // itself.
    return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + form + chunks;
}

std::string fmtBody(const WavSpec& s) {
    // Bytes of one frame over all channels: 2 channels of 16 bits give 4, and at 44100 Hz a byte
    // rate of 176400.
    const uint16_t blockAlign = static_cast<uint16_t>(s.channels * s.bits / 8);
    return le16(s.format) + le16(s.channels) + le32(s.rate) + le32(s.rate * blockAlign) +
           le16(blockAlign) + le16(s.bits);
}

std::string sineSamples(const WavSpec& s) {
    // Rounds down to whole frames: 22050 Hz for 50 ms is 1102.5 and gives 1102.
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

std::vector<NamedBytes> refusedWavs() {
    const WavSpec spec{1, 1, 22050, 16, 50};
    const std::string fmt = chunk("fmt ", fmtBody(spec));
    const std::string samples = sineSamples(spec);
    const std::string data = chunk("data", samples);
    // Changes the spec before fmtBody runs, so byte rate and block size follow the changed field
    // and do not become a second mismatch. The samples stay those of the unchanged spec.
    auto withFmt = [&](auto change) {
        WavSpec s = spec;
        change(s);
        return riff(chunk("fmt ", fmtBody(s)) + chunk("data", samples));
    };
    // The fmt body with one 16-bit field (at `at`) overwritten.
    auto fmtField = [&](size_t at, uint16_t value) {
        std::string body = fmtBody(spec);
        body.replace(at, 2, le16(value));
        return riff(chunk("fmt ", body) + data);
    };
    // The data size claims 2206 bytes where 2204 follow, while the RIFF size still matches the
    // file.
    std::string lyingData =
        riff(fmt + "data" + le32(static_cast<uint32_t>(samples.size() + 2)) + samples);
    return {
        {"empty", ""},
        {"text", "this is not a sound at all, just some words"},
        {"riff of another form", riff(fmt + data, "AVI ")},
        {"short riff header", "RIFF" + le32(16) + "WAV"},
        {"no fmt chunk", riff(data)},
        {"no data chunk", riff(fmt)},
        {"data before fmt", riff(data + fmt)},
        {"fmt too short", riff(chunk("fmt ", fmtBody(spec).substr(0, 10)) + data)},
        {"fmt cut by end of file", riff(fmt).substr(0, 30)},
        {"zero channels", withFmt([](WavSpec& s) { s.channels = 0; })},
        {"three channels", withFmt([](WavSpec& s) { s.channels = 3; })},
        {"zero rate", withFmt([](WavSpec& s) { s.rate = 0; })},
        {"1 Hz", withFmt([](WavSpec& s) { s.rate = 1; })},
        {"7999 Hz", withFmt([](WavSpec& s) { s.rate = 7999; })},
        {"96001 Hz", withFmt([](WavSpec& s) { s.rate = 96001; })},
        {"12 bits", withFmt([](WavSpec& s) { s.bits = 12; })},
        {"ADPCM", withFmt([](WavSpec& s) { s.format = 2; })},
        {"float of 16 bits", withFmt([](WavSpec& s) { s.format = 3; })},
        {"byte rate lies", riff(chunk("fmt ", fmtBody(spec).replace(8, 4, le32(1))) + data)},
        {"block size lies", fmtField(12, 7)},
        {"data beyond the file", lyingData},
        {"data of no sample", riff(fmt + chunk("data", "x"))},
    };
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, since writing to a failed stream does nothing and leaves it
    // failed.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace plat::testing

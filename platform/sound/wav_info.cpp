#include "platform/sound/wav_info.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace plat {

namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool readBytes(std::ifstream& in, unsigned char* to, size_t n) {
    in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in.gcount()) == n;
}

// A hostile file could chain tiny chunks forever; real files have a handful.
constexpr int kMaxChunks = 256;

} // namespace

int64_t WavInfo::durationMicros() const {
    if (byteRate == 0) return 0;
    return static_cast<int64_t>(dataBytes) * 1'000'000 / byteRate;
}

std::optional<WavInfo> readWavInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0, std::ios::beg);

    std::array<unsigned char, 12> riff{};
    if (!readBytes(in, riff.data(), riff.size())) return std::nullopt;
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return std::nullopt;

    WavInfo info;
    bool haveFmt = false;
    bool haveData = false;
    std::streamoff pos = 12;
    for (int i = 0; i < kMaxChunks && !haveData && pos + 8 <= fileSize; ++i) {
        std::array<unsigned char, 8> head{};
        in.seekg(pos);
        if (!readBytes(in, head.data(), head.size())) break;
        const std::string id(head.begin(), head.begin() + 4);
        const uint32_t size = le32(head.data() + 4);
        const std::streamoff body = pos + 8;
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !readBytes(in, fmt.data(), fmt.size())) return std::nullopt;
            info.format = le16(fmt.data());
            info.channels = le16(fmt.data() + 2);
            info.sampleRate = le32(fmt.data() + 4);
            info.byteRate = le32(fmt.data() + 8);
            info.bitsPerSample = le16(fmt.data() + 14);
            if (info.channels == 0 || info.sampleRate == 0 || info.byteRate == 0)
                return std::nullopt;
            haveFmt = true;
        } else if (id == "data") {
            const std::streamoff available = fileSize - body;
            info.dataBytes = static_cast<uint32_t>(
                std::min<std::streamoff>(size, std::max<std::streamoff>(available, 0)));
            haveData = true;
        }
        // Chunks are padded to an even length.
        pos = body + size + (size & 1u);
    }
    if (!haveFmt || !haveData) return std::nullopt;
    return info;
}

} // namespace plat

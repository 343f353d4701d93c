#pragma once
// Files the frame tests make for themselves, in a fresh temporary folder removed afterwards.
#include <cstdint>
#include <string>

#include "tests/support/temp_folder.h"

namespace frame_test {

using TempFolder = testing_support::TempFolder;

inline std::string le(uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// A short silent 16-bit mono PCM wave.
inline std::string silentWav() {
    const std::string samples(4410, '\0');
    const std::string fmt =
        le(1, 2) + le(1, 2) + le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2);
    const std::string body = "WAVE" + std::string("fmt ") + le(16, 4) + fmt + "data" +
                             le(static_cast<uint32_t>(samples.size()), 4) + samples;
    return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

} // namespace frame_test

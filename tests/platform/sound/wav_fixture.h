#pragma once
// Sound files made by the tests themselves: valid sines and deliberately broken headers.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace plat::testing {

struct WavSpec {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    int millis = 300;
};

std::string le16(uint16_t v);
std::string le32(uint32_t v);
// A chunk with its id, size and the pad byte an odd body needs.
std::string chunk(const std::string& id, const std::string& body);
std::string riff(const std::string& chunks, const std::string& form = "WAVE");
std::string fmtBody(const WavSpec& spec);
// 16-bit PCM samples of a 440 Hz sine (silence for other sample sizes).
std::string sineSamples(const WavSpec& spec);
std::string sineWav(const WavSpec& spec = {});

// Files every mixer must refuse, each with what is wrong with it.
struct NamedBytes {
    std::string name;
    std::string bytes;
};
std::vector<NamedBytes> refusedWavs();

void writeFile(const std::filesystem::path& path, const std::string& bytes);

using TempDir = testing_support::TempFolder;

} // namespace plat::testing

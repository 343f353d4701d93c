// libFuzzer target for DOS path resolution: any path must resolve to a file inside its drive's
// folder or be "file not found", never crash or escape. Built as fuzz_bmp is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/dos_path.h"

namespace {

const std::filesystem::path& root() {
    static const std::filesystem::path r = [] {
        const auto p = std::filesystem::temp_directory_path() / "fuzz-dos-path";
        std::filesystem::create_directories(p / "c" / "Windows");
        std::filesystem::create_directories(p / "d" / "PANELS" / "CBUTTONS");
        std::ofstream(p / "c" / "Windows" / "taurel.ini") << "C:\\TAUREL\\,\n";
        std::ofstream(p / "d" / "PANELS" / "CBUTTONS" / "on09.bmp") << "x";
        return p;
    }();
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::DriveMap drives;
    drives.setDrive('C', (root() / "c").string());
    drives.setDrive('D', (root() / "d").string());
    drives.setProgramFolder((root() / "d").string());
    const std::string path(reinterpret_cast<const char*>(data), size);
    const auto found = drives.resolve(path);
    if (found && found->rfind(root().string(), 0) != 0) std::abort();
    return 0;
}

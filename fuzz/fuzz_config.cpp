// libFuzzer target for the configuration reader: the installation folder taken from the first
// field of the file's first line must lie within that line, hold no line break, and, quoted, no
// quote; the asset drive is at most two bytes of the command line.
//   cmake --build build-fuzz --target fuzz_config && ./build-fuzz/fuzz_config -max_total_time=30
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/startup_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // What readFirstLine keeps of a file: at most the cap, up to the first line break.
    bytes = bytes.substr(0, kConfigLineCap);
    const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    const std::string field = firstInputField(line);
    if (field.size() > line.size() || line.find(field) == std::string_view::npos ||
        field.find_first_of("\r\n") != std::string::npos)
        std::abort();
    const size_t start = line.find_first_not_of(" \t");
    if (start != std::string_view::npos && line[start] == '"' &&
        field.find('"') != std::string::npos)
        std::abort();
    if (assetDriveFromCommandLine(std::string(bytes)).size() > 2) std::abort();
    return 0;
}

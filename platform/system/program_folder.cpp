/*
 * Reads Linux's /proc/self/exe link; the error_code overload turns a failed read into the
 * current-folder fallback.
 */
#include "platform/system/program_folder.h"

#include <filesystem>

namespace plat {

std::string programFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

} // namespace plat

/*
 * Maps DOS paths to host files below the output folder, writes them and keeps a list of what was
 * written. A caller either uses write for the whole job, or calls prepare, writes the file itself
 * and then calls record. The list is guarded by a mutex, and the manifest is made from a sorted
 * copy of it.
 */
#include "tools/assetgen/host_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace assetgen {

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Bmp:
        return "bmp";
    case Kind::Wav:
        return "wav";
    case Kind::Avi:
        return "avi";
    case Kind::Dat:
        return "dat";
    case Kind::Exe:
        return "exe";
    case Kind::Ini:
        return "ini";
    }
    return "?";
}

std::string hostPathOf(const std::string& outFolder, const std::string& dosPath) {
    if (dosPath.size() < 3 || dosPath[1] != ':' || dosPath[2] != '\\') return {};
    // Setting bit 0x20 makes an ASCII letter lower case, so "D:\misscon\noconfig.wav" below "out"
    // becomes "out/drive-d/misscon/noconfig.wav".
    const char drive = static_cast<char>(dosPath[0] | 0x20);
    if (drive != 'c' && drive != 'd') return {};
    std::string rest = dosPath.substr(3);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return outFolder + "/drive-" + drive + "/" + rest;
}

std::string DriveWriter::prepare(const std::string& dosPath) {
    const std::string host = hostPathOf(out_, dosPath);
    if (host.empty()) return host;
    std::error_code ec;
    // The error code is not passed on; a folder that could not be made shows up when the file is
    // opened.
    std::filesystem::create_directories(std::filesystem::path(host).parent_path(), ec);
    return host;
}

bool DriveWriter::write(const std::string& dosPath, Kind kind, const std::vector<uint8_t>& bytes) {
    const std::string host = prepare(dosPath);
    if (host.empty()) return false;
    std::ofstream f(host, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // Covers a failed open as well as a failed write, so neither gets into the list.
    if (!f) return false;
    record(dosPath, kind);
    return true;
}

void DriveWriter::record(const std::string& dosPath, Kind kind) {
    std::lock_guard lock(mutex_);
    files_.emplace_back(dosPath, kind);
}

std::vector<std::pair<std::string, Kind>> DriveWriter::files() const {
    std::lock_guard lock(mutex_);
    auto sorted = files_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool DriveWriter::writeManifest() const {
    std::ofstream f(out_ + "/manifest.txt", std::ios::trunc);
    // files() takes the lock itself; holding the mutex here too would deadlock.
    for (const auto& [path, kind] : files()) f << path << ' ' << kindName(kind) << '\n';
    return static_cast<bool>(f);
}

} // namespace assetgen

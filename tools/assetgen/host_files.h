#pragma once
// Writing the drive below the output folder: DOS paths are mapped onto <out>/drive-d and
// <out>/drive-c, folders are created as needed, and every file written is recorded for the
// manifest.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

enum class Kind { Bmp, Wav, Avi, Dat, Exe, Ini };
const char* kindName(Kind kind);

// The host path of "D:\x\y" or "C:\x\y" below `outFolder`; empty for any other drive.
std::string hostPathOf(const std::string& outFolder, const std::string& dosPath);

class DriveWriter {
public:
    explicit DriveWriter(std::string outFolder) : out_(std::move(outFolder)) {}

    // Creates the parent folders of the path's host file and returns the host path.
    std::string prepare(const std::string& dosPath);
    // Writes the bytes and records the file; false when it cannot be written.
    bool write(const std::string& dosPath, Kind kind, const std::vector<uint8_t>& bytes);
    // Records a file that the caller has written itself at prepare()'s path.
    void record(const std::string& dosPath, Kind kind);
    // Writes manifest.txt (sorted by DOS path, so the order does not follow the threads).
    bool writeManifest() const;
    std::vector<std::pair<std::string, Kind>> files() const;

private:
    std::string out_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Kind>> files_;
};

} // namespace assetgen

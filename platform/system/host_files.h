#pragma once
// Reading files from outside the program (pictures, sounds, terrain, configuration, crew
// scripts). Only a regular file is opened, and the open never blocks: a FIFO, a device or a
// folder under a file's name is "file not found", so nothing on a drive can hang the program.
#include <cstddef>
#include <optional>
#include <string>

namespace plat {

// An open, blocking, read-only descriptor on a regular file; closed with the object.
class RegularFile {
public:
    // Opens `hostPath` when it names a regular file (links followed); ok() false otherwise.
    explicit RegularFile(const std::string& hostPath);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The file's size when it was opened, in bytes.
    std::size_t size() const { return size_; }
    // Reads up to `n` bytes at `offset`; the count read (short at the end of the file), 0 on
    // error.
    std::size_t readAt(std::size_t offset, void* to, std::size_t n) const;

private:
    int fd_ = -1;
    std::size_t size_ = 0;
};

// The file's first `cap` bytes (all of it when shorter); nothing when it is not a regular file
// or cannot be read.
std::optional<std::string> readRegularFile(const std::string& hostPath, std::size_t cap);

// The folder part of a host path: "/a/b" for "/a/b/c.exe", "/" for "/c.exe", "" for "c.exe".
std::string parentFolder(const std::string& hostPath);

} // namespace plat

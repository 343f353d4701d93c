#include "platform/system/host_files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

RegularFile::RegularFile(const std::string& hostPath) {
    // O_NONBLOCK keeps the open of a FIFO with no writer from waiting; the type is checked on
    // the descriptor itself, so the file cannot be swapped between a look and the open.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::size_t>(st.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t RegularFile::readAt(std::size_t offset, void* to, std::size_t n) const {
    if (fd_ < 0) return 0;
    std::size_t got = 0;
    auto* out = static_cast<char*>(to);
    while (got < n) {
        const ssize_t r = ::pread(fd_, out + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

std::optional<std::string> readRegularFile(const std::string& hostPath, std::size_t cap) {
    const RegularFile file(hostPath);
    if (!file.ok()) return std::nullopt;
    // Sized from the file, not the cap: a sound is read on every play, and zeroing the whole cap
    // each time cost more than the rest of a pass. Read on to the end all the same rather than
    // trusting the size, since a file may grow or shrink while read.
    std::string bytes(std::min(cap, file.size() + 1), '\0');
    std::size_t got = 0;
    for (;;) {
        got += file.readAt(got, bytes.data() + got, bytes.size() - got);
        if (got < bytes.size() || got == cap) break;
        bytes.resize(std::min(cap, bytes.size() * 2));
    }
    bytes.resize(got);
    return bytes;
}

std::string parentFolder(const std::string& hostPath) {
    const auto slash = hostPath.find_last_of('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return hostPath.substr(0, slash);
}

} // namespace plat

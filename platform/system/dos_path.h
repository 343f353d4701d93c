#pragma once
// DOS paths ("D:\PANELS\CBUTTONS\CSM1\on09.bmp") on the host file system.
//
// Each drive letter maps to a host folder. fromEnvironment() reads one variable per drive,
// TAUREL_DRIVE_<LETTER> (for example TAUREL_DRIVE_D=/home/me/taurel/drive-d); drive C, where
// the configuration file "c:\windows\taurel.ini" lies, defaults to <programFolder>/drive-c when
// its variable is unset or empty. A drive with no mapping holds no files.
//
// Resolution: the drive letter may be in either case; '\' and '/' both separate components;
// "." and empty components are skipped; each component is matched against the real directory
// entries, the exact name first, then without regard to ASCII case (the lexicographically first
// of several such entries, so the choice is stable). A rooted path without a drive
// ("\windows\x") lies on drive C, a relative one ("avi\x") starts at the program folder, and a
// drive letter without a root ("D:x") starts at the drive's folder. ".." is refused, so no path
// leaves its drive's folder by name; so are characters that DOS names cannot hold
// (< > : " | ? * and control characters), embedded NULs, paths over 4096 bytes and paths of
// more than 256 components. A refused or unmatched path is "file not found": nullopt.
#include <map>
#include <optional>
#include <string>

namespace plat {

class DriveMap {
public:
    static constexpr size_t kMaxPathBytes = 4096;
    static constexpr size_t kMaxComponents = 256;

    static DriveMap fromEnvironment(const std::string& programFolder);

    void setDrive(char letter, const std::string& hostFolder);
    void setProgramFolder(const std::string& folder) { programFolder_ = folder; }
    const std::string& programFolder() const { return programFolder_; }
    std::optional<std::string> hostFolderOf(char letter) const;

    // The host path of an existing file or folder, spelt as its directory entries are.
    std::optional<std::string> resolve(const std::string& dosPath) const;

private:
    std::map<char, std::string> drives_; // upper-case letter -> host folder
    std::string programFolder_;
};

} // namespace plat

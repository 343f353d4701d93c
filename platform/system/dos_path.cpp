/*
 * Turns a DOS path into the path of an existing host entry. Resolving first picks a root folder
 * from the path's opening characters, then splits the rest into checked components, and finally
 * walks down from the root, matching one component at a time against the real directory. A failure
 * at any stage ends in nullopt. The drive table is keyed by upper-case letter, so setting and
 * looking up a drive both fold the letter first.
 */
#include "platform/system/dos_path.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plat {

namespace fs = std::filesystem;

namespace {

// Folds ASCII letters alone and ignores the locale; other bytes must match exactly.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool isLetter(char c) {
    return upper(c) >= 'A' && upper(c) <= 'Z';
}
bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool forbiddenInName(char c) {
    static const std::string kForbidden = "<>:\"|?*";
    // Without the cast, bytes above 127 could be negative where char is signed and be refused as
    // control characters.
    return static_cast<unsigned char>(c) < 32 || kForbidden.find(c) != std::string::npos;
}

// Splits the part after the drive into components; nullopt when the path must be refused.
std::optional<std::vector<std::string>> components(const std::string& rest) {
    std::vector<std::string> out;
    size_t pieces = 0;
    std::string current;
    auto finish = [&]() -> bool {
        // Empty and "." pieces count towards the limit too, although they are not kept.
        if (++pieces > DriveMap::kMaxComponents) return false;
        if (current == "..") return false;
        if (!current.empty() && current != ".") out.push_back(current);
        current.clear();
        return true;
    };
    for (char c : rest) {
        if (isSeparator(c)) {
            if (!finish()) return std::nullopt;
        } else if (forbiddenInName(c)) {
            return std::nullopt;
        } else {
            current += c;
        }
    }
    // The last piece has no separator after it, so it is finished here; after a trailing separator
    // it is empty and skipped.
    if (!finish()) return std::nullopt;
    return out;
}

// The entry of `folder` that `name` names: the exact name, else the first case-insensitive one.
std::optional<std::string> matchEntry(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    // The link itself is tested, not its target, so a dangling link still matches by name;
    // resolve() rejects it at the end.
    if (fs::exists(fs::symlink_status(folder / name, ec))) return name;
    std::optional<std::string> best;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Directory order is unspecified, so the smallest name wins: of "On09.bmp" and "ON09.BMP",
        // a request for "on09.bmp" gets "ON09.BMP".
        if (sameIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
    }
    return best;
}

} // namespace

DriveMap DriveMap::fromEnvironment(const std::string& programFolder) {
    DriveMap map;
    map.setProgramFolder(programFolder);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string name = std::string("TAUREL_DRIVE_") + letter;
        const char* value = std::getenv(name.c_str());
        if (value && *value) map.setDrive(letter, value);
    }
    if (!map.hostFolderOf('C')) map.setDrive('C', (fs::path(programFolder) / "drive-c").string());
    return map;
}

void DriveMap::setDrive(char letter, const std::string& hostFolder) {
    if (isLetter(letter)) drives_[upper(letter)] = hostFolder;
}

std::optional<std::string> DriveMap::hostFolderOf(char letter) const {
    auto it = drives_.find(upper(letter));
    if (it == drives_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> DriveMap::resolve(const std::string& dosPath) const {
    if (dosPath.size() > kMaxPathBytes || dosPath.find('\0') != std::string::npos)
        return std::nullopt;

    std::optional<std::string> root;
    std::string rest = dosPath;
    if (dosPath.size() >= 2 && dosPath[1] == ':' && isLetter(dosPath[0])) {
        root = hostFolderOf(dosPath[0]);
        rest = dosPath.substr(2);
    } else if (!dosPath.empty() && isSeparator(dosPath[0])) {
        // The leading separator stays in the rest, where it yields an empty component that is
        // skipped.
        root = hostFolderOf('C');
    } else if (!programFolder_.empty()) {
        root = programFolder_;
    }
    if (!root) return std::nullopt;

    auto parts = components(rest);
    if (!parts) return std::nullopt;

    std::error_code ec;
    fs::path host(*root);
    if (!fs::is_directory(host, ec)) return std::nullopt;
    for (const std::string& part : *parts) {
        // A file in the middle of the path, such as "a.bmp\x", stops the walk here.
        if (!fs::is_directory(host, ec)) return std::nullopt;
        auto entry = matchEntry(host, part);
        if (!entry) return std::nullopt;
        // Appends the name as the directory spells it, not as the caller did.
        host /= *entry;
    }
    if (!fs::exists(host, ec)) return std::nullopt;
    return host.string();
}

} // namespace plat

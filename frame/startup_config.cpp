/*
 * Derives the roots of the picture and sound paths at start-up: the configuration path goes
 * through the drive map to a capped read, then to its first line and first field. A failure at any
 * of the first steps yields nothing, which ends as an empty folder name.
 */
#include "frame/startup_config.h"

#include "platform/legacy/text.h"
#include "platform/system/host_files.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool endsLine(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

std::string assetDriveFromCommandLine(const std::string& commandLine) {
    // A command line of " d: x" gives "d:".
    return plat::Left(plat::Trim(commandLine), 2);
}

std::string firstInputField(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && line[i] == '"') {
        const std::size_t start = i + 1;
        // A comma inside quotes belongs to the field, and a missing closing quote ends it at the
        // line break.
        std::size_t end = start;
        while (end < line.size() && line[end] != '"' && !endsLine(line[end])) ++end;
        return std::string(line.substr(start, end - start));
    }
    std::size_t end = i;
    while (end < line.size() && line[end] != ',' && !endsLine(line[end])) ++end;
    while (end > i && isBlank(line[end - 1])) --end;
    return std::string(line.substr(i, end - i));
}

std::optional<std::string> readFirstLine(const std::string& hostPath, std::size_t cap) {
    const std::optional<std::string> head = plat::readRegularFile(hostPath, cap);
    // An empty file counts as none, yet one that starts with a line break gives an empty line.
    if (!head || head->empty()) return std::nullopt;
    std::size_t end = 0;
    while (end < head->size() && !endsLine((*head)[end])) ++end;
    return head->substr(0, end);
}

std::optional<std::string> readInstallationFolder(const plat::DriveMap& drives) {
    const std::optional<std::string> host = drives.resolve(kConfigFilePath);
    if (!host) return std::nullopt;
    const std::optional<std::string> line = readFirstLine(*host);
    if (!line) return std::nullopt;
    return firstInputField(*line);
}

void readAssetRoots(MissionState& S, const std::string& commandLine, const plat::DriveMap& drives) {
    S.HdAudioPath = readInstallationFolder(drives).value_or(std::string());
    S.UseHdAudio = -1;
    S.HdAudioPath += "hdaudio";
    S.AssetDrive = assetDriveFromCommandLine(commandLine);
}

#pragma once
// The start-up's configuration: the asset drive from the command line and the hard-disk sound
// folder from the first field of "c:\windows\taurel.ini". Nothing else is read, nothing written.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "frame/mission_state.h"
#include "platform/system/dos_path.h"

inline constexpr const char* kConfigFilePath = "c:\\windows\\taurel.ini";

// Only the first line of the configuration file is read, and of it at most this many bytes: a
// longer line is read as if it ended there, so a huge or endless file costs one small read.
inline constexpr std::size_t kConfigLineCap = 4096;

// The first two bytes of the command line once blanks (spaces only) are trimmed from both ends;
// fewer when it is shorter. Any bytes are taken as they are.
std::string assetDriveFromCommandLine(const std::string& commandLine);

// The first comma-separated input field of a line: leading blanks and tabs skipped; a field
// that opens with a double quote runs to the closing quote (or the end) and loses its quotes;
// otherwise it ends at the first comma, carriage return or line feed, and its trailing blanks
// and tabs are dropped.
std::string firstInputField(std::string_view line);

// The first line of a regular file, without its line break, cut at `cap` bytes. Nothing when
// the file is missing, not a regular file, unreadable or empty.
std::optional<std::string> readFirstLine(const std::string& hostPath,
                                         std::size_t cap = kConfigLineCap);

// The installation folder as the configuration file names it; nothing when there is no file.
std::optional<std::string> readInstallationFolder(const plat::DriveMap& drives);

// The start-up's first steps: trim the command line, read the installation folder into
// `HdAudioPath`, set `UseHdAudio`, append "hdaudio" (no separator, as the folder is meant to end
// in a backslash), and take `AssetDrive` from the command line. A missing configuration file
// leaves `HdAudioPath` as just "hdaudio", relative to the program folder.
void readAssetRoots(MissionState& S, const std::string& commandLine, const plat::DriveMap& drives);

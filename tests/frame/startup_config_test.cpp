/*
 * Checks how the start-up works out its asset roots: the drive from the command line, and the
 * sound folder from the first line of windows/taurel.ini on drive C. The command line cases call
 * assetDriveFromCommandLine directly and need no files. The others map drive C to a temporary
 * folder, write the file there if the case has one, then call readAssetRoots and look at the
 * MissionState it filled.
 */
#include "frame/startup_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/frame/fixture_files.h"

namespace {

using namespace std::string_literals;

struct CommandLineCase {
    std::string name;
    std::string commandLine;
    std::string drive;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// object's raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// The trim comes before the cut, so "   X   " gives "X" and not two blanks, and text shorter than
// two characters comes back whole.
TEST_P(CommandLine, GivesItsFirstTwoCharactersAfterTrimming) {
    EXPECT_EQ(assetDriveFromCommandLine(GetParam().commandLine), GetParam().drive);
}

// The s suffix in AnyBytes keeps the zero byte inside the string; a plain literal would end at it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(CommandLineCase{"BlanksAround", " D: ", "D:"},
                    CommandLineCase{"FolderAfterTheColon", "D:\\foo bar", "D:"},
                    CommandLineCase{"FurtherWords", "E:\\games x y", "E:"},
                    CommandLineCase{"OneCharacter", "X", "X"},
                    CommandLineCase{"OneCharacterInBlanks", "   X   ", "X"},
                    CommandLineCase{"Empty", "", ""}, CommandLineCase{"OnlyBlanks", "     ", ""},
                    // Only spaces are blanks: a tab stays.
                    CommandLineCase{"LeadingTab", "\tD:", "\tD"},
                    CommandLineCase{"AnyBytes", "\xff\x00\x01Z"s, "\xff\x00"s},
                    CommandLineCase{"VeryLong", "Q:" + std::string(1 << 20, 'x'), "Q:"}),
    [](const auto& p) { return p.param.name; });

struct ConfigCase {
    std::string name;
    std::string relativePath; // under drive C; empty for no file
    std::string contents;
    // The folder text with "hdaudio" put straight after it; no separator is added.
    std::string hdAudioPath;
};

void PrintTo(const ConfigCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigFirstLine : public testing::TestWithParam<ConfigCase> {
protected:
    ConfigFirstLine() { drives.setDrive('C', driveC.path().string()); }
    frame_test::TempFolder driveC;
    plat::DriveMap drives;
    MissionState S;
};

TEST_P(ConfigFirstLine, GivesTheSoundFolder) {
    const ConfigCase& c = GetParam();
    // With an empty path nothing is written, so the read meets a folder without the file.
    if (!c.relativePath.empty()) driveC.file(c.relativePath, c.contents);
    readAssetRoots(S, "D:", drives);
    EXPECT_EQ(S.HdAudioPath, c.hdAudioPath);
}

const std::string kIni = "windows/taurel.ini";

// An unquoted folder ends at the first comma, a quoted one at its closing quote, so "C:\A,B\"
// keeps its comma. An unclosed quote runs to the end of the line. Blanks before the folder, and
// between it and the comma, are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFirstLine,
    testing::Values(
        ConfigCase{"FolderThenComma", kIni, "C:\\TAUREL\\,1\n", "C:\\TAUREL\\hdaudio"},
        ConfigCase{"Quoted", kIni, "  \"C:\\My Taurel\\\",x\n", "C:\\My Taurel\\hdaudio"},
        ConfigCase{"CommaInsideQuotes", kIni, "\"C:\\A,B\\\"\n", "C:\\A,B\\hdaudio"},
        ConfigCase{"UnclosedQuote", kIni, "\"C:\\Open\\\n", "C:\\Open\\hdaudio"},
        ConfigCase{"NoFinalBackslash", kIni, "C:\\TAUREL", "C:\\TAURELhdaudio"},
        ConfigCase{"WindowsLineEnding", kIni, "C:\\TAUREL\\\r\nD:\\OTHER\\\r\n",
                   "C:\\TAUREL\\hdaudio"},
        ConfigCase{"TrailingBlanksBeforeComma", kIni, "C:\\TAUREL\\  ,x", "C:\\TAUREL\\hdaudio"},
        ConfigCase{"OnlyTheFirstLine", kIni, "\nC:\\SECOND\\\n", "hdaudio"},
        ConfigCase{"EmptyFile", kIni, "", "hdaudio"}, ConfigCase{"MissingFile", "", "", "hdaudio"},
        ConfigCase{"NamesInOtherCase", "WINDOWS/Taurel.INI", "C:\\T\\", "C:\\T\\hdaudio"},
        ConfigCase{"BinaryBytes", kIni, "\x01\xfe\x00z,\x00\x00"s, "\x01\xfe\x00zhdaudio"s}),
    [](const auto& p) { return p.param.name; });

// Ten mebibytes with no line break: the path must hold exactly kConfigLineCap letters before the
// suffix.
TEST_F(ConfigFirstLine, HugeSingleLineIsReadOnlyToTheCap) {
    driveC.file(kIni, std::string(10 * 1024 * 1024, 'A'));
    const auto start = std::chrono::steady_clock::now();
    readAssetRoots(S, "D:", drives);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(S.HdAudioPath, std::string(kConfigLineCap, 'A') + "hdaudio");
}

// Some platforms let a directory be opened like a file and fail only on the read.
TEST_F(ConfigFirstLine, FolderInPlaceOfTheFileCountsAsMissing) {
    std::filesystem::create_directories(driveC.path() / "windows" / "taurel.ini");
    readAssetRoots(S, "D:", drives);
    EXPECT_EQ(S.HdAudioPath, "hdaudio");
}

TEST_F(ConfigFirstLine, SetsAllThreeRoots) {
    driveC.file(kIni, "C:\\TAUREL\\,1\r\n");
    // Starts at 0 so that the -1 below can only come from readAssetRoots.
    S.UseHdAudio = 0;
    readAssetRoots(S, "  E:\\setup.exe  ", drives);
    EXPECT_EQ(S.AssetDrive, "E:");
    EXPECT_EQ(S.HdAudioPath, "C:\\TAUREL\\hdaudio");
    EXPECT_EQ(S.UseHdAudio, -1);
}

} // namespace

/*
 * Checks how DriveMap turns DOS paths into host paths. A small folder tree stands for drives C and
 * D and the program folder; tables of path pairs run through one parameterized test, and single
 * tests cover NUL bytes, size limits and missing folders. The last test builds its map from
 * environment variables instead.
 */
#include "platform/system/dos_path.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// One tree for all cases: drive D, drive C, and the program folder.
class DriveMapTest : public ::testing::Test {
protected:
    // Runs once per test suite, and each INSTANTIATE below makes a suite of its own, so the tree
    // is built and deleted several times in a run. The tests only read it.
    static void SetUpTestSuite() {
        tree = new testing_support::TempFolder;
        tree->file("drive-d/PANELS/CBUTTONS/CSM1/on09.bmp");
        tree->file("drive-d/sfx/C&WTEST.wav");
        tree->file("drive-d/sfx/with space.wav");
        // These two names differ only in case, so the tree needs a host file system that tells
        // them apart.
        tree->file("drive-d/dup/Ab.txt");
        tree->file("drive-d/dup/aB.txt");
        tree->file("drive-c/windows/taurel.ini");
        tree->file("prog/avi/clipshow.exe");
    }
    static void TearDownTestSuite() {
        delete tree;
        tree = nullptr;
    }
    // Each test gets a fresh map, so one that clears the program folder or adds a drive does not
    // disturb the others. One letter is given in lower case and one in upper case, as both must
    // work.
    void SetUp() override {
        map.setProgramFolder((tree->path() / "prog").string());
        map.setDrive('d', (tree->path() / "drive-d").string());
        map.setDrive('C', (tree->path() / "drive-c").string());
    }
    std::optional<std::string> resolved(const std::string& dos) const { return map.resolve(dos); }
    std::string host(const std::string& relative) const {
        return (tree->path() / relative).string();
    }

    static testing_support::TempFolder* tree;
    plat::DriveMap map;
};

testing_support::TempFolder* DriveMapTest::tree = nullptr;

struct PathCase {
    const char* dos;
    const char* host; // relative to the tree; nullptr: not found
};

// Joins the tree and map of the fixture with the table parameter, so that TEST_P can use both.
class DriveMapCases : public DriveMapTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(DriveMapCases, Resolves) {
    const PathCase& c = GetParam();
    std::optional<std::string> got = resolved(c.dos);
    // A null host means the path must not resolve at all; otherwise the full host path must match,
    // including the case of its letters.
    if (c.host)
        EXPECT_EQ(got, std::optional<std::string>(host(c.host))) << c.dos;
    else
        EXPECT_EQ(got, std::nullopt) << c.dos;
}

constexpr const char* kOn09 = "drive-d/PANELS/CBUTTONS/CSM1/on09.bmp";

// Results carry the host's own spelling whatever case was asked for. Either slash separates,
// repeated ones count as one and "." is skipped. "D:PANELS" without a slash starts at the root of
// the drive, a leading slash without a drive means C, and a plain relative path starts at the
// program folder.
INSTANTIATE_TEST_SUITE_P(
    Found, DriveMapCases,
    ::testing::Values(PathCase{"D:\\PANELS\\CBUTTONS\\CSM1\\on09.bmp", kOn09},
                      PathCase{"d:\\panels\\cbuttons\\csm1\\ON09.BMP", kOn09},
                      PathCase{"D:/PANELS/CBUTTONS\\\\CSM1//on09.bmp", kOn09},
                      PathCase{"D:\\PANELS\\.\\CBUTTONS\\CSM1\\on09.bmp", kOn09},
                      PathCase{"D:PANELS\\CBUTTONS\\CSM1\\on09.bmp", kOn09},
                      PathCase{"D:\\PANELS", "drive-d/PANELS"}, PathCase{"D:", "drive-d"},
                      PathCase{"D:\\", "drive-d"},
                      PathCase{"D:\\sfx\\C&WTEST.wav", "drive-d/sfx/C&WTEST.wav"},
                      PathCase{"D:\\SFX\\c&wtest.WAV", "drive-d/sfx/C&WTEST.wav"},
                      PathCase{"D:\\sfx\\WITH SPACE.wav", "drive-d/sfx/with space.wav"},
                      PathCase{"c:\\windows\\taurel.ini", "drive-c/windows/taurel.ini"},
                      PathCase{"\\WINDOWS\\TAUREL.INI", "drive-c/windows/taurel.ini"},
                      PathCase{"/windows/taurel.ini", "drive-c/windows/taurel.ini"},
                      PathCase{"avi\\clipshow.exe", "prog/avi/clipshow.exe"},
                      PathCase{"AVI\\CLIPSHOW.EXE", "prog/avi/clipshow.exe"},
                      PathCase{".\\avi\\clipshow.exe", "prog/avi/clipshow.exe"}));

// "AB.TXT" and "ab.txt" match neither twin exactly, and both must give Ab.txt, which sorts first
// by byte value ('A' is 65, 'a' is 97). The answer therefore may not depend on the order in which
// the host lists the folder.
INSTANTIATE_TEST_SUITE_P(
    CaseTwins, DriveMapCases,
    ::testing::Values(PathCase{"D:\\dup\\aB.txt", "drive-d/dup/aB.txt"}, // exact first
                      PathCase{"D:\\dup\\Ab.txt", "drive-d/dup/Ab.txt"},
                      PathCase{"D:\\dup\\AB.TXT", "drive-d/dup/Ab.txt"}, // then the first
                      PathCase{"D:\\dup\\ab.txt", "drive-d/dup/Ab.txt"}));

// ".." is refused even where the way back leads to a file that exists, as in PANELS\..\PANELS, so
// no path can climb out of its drive. Wildcards, quotes, control characters and a second colon are
// refused too, as are a name below a plain file, an unmapped drive and a digit as drive.
INSTANTIATE_TEST_SUITE_P(
    NotFound, DriveMapCases,
    ::testing::Values(PathCase{"D:\\PANELS\\CBUTTONS\\CSM2\\on09.bmp", nullptr},
                      PathCase{"D:\\PANELS\\CBUTTONS\\CSM1\\on10.bmp", nullptr},
                      PathCase{"D:\\PANELS\\CBUTTONS\\CSM1\\on09.bmp\\x", nullptr},
                      PathCase{"D:\\PANELS\\..\\PANELS\\CBUTTONS\\CSM1\\on09.bmp", nullptr},
                      PathCase{"D:\\..\\drive-c\\windows\\taurel.ini", nullptr},
                      PathCase{"..\\drive-d\\sfx\\C&WTEST.wav", nullptr},
                      PathCase{"E:\\sfx\\C&WTEST.wav", nullptr},
                      PathCase{"D:\\sfx\\*.wav", nullptr},
                      PathCase{"D:\\sfx\\C?WTEST.wav", nullptr},
                      PathCase{"D:\\sfx\\C&WTEST.wav:stream", nullptr},
                      PathCase{"D:\\sfx\\\"C&WTEST.wav\"", nullptr},
                      PathCase{"D:\\sfx\\C&WTEST\t.wav", nullptr}, PathCase{"1:\\sfx", nullptr}));

TEST_F(DriveMapTest, EmbeddedNulIsRefused) {
    // The length 19 is given because a string built from the bare literal would end at the NUL. In
    // the second path the NUL comes last: cut there, it would name an existing file.
    EXPECT_EQ(resolved(std::string("D:\\sfx\0\\C&WTEST.wav", 19)), std::nullopt);
    EXPECT_EQ(resolved(std::string("D:\\sfx\\C&WTEST.wav\0", 19)), std::nullopt);
}

TEST_F(DriveMapTest, AbsurdPathsAreRefused) {
    std::string dots = "D:";
    for (int i = 0; i < 200; ++i) dots += "\\.";
    // The "." parts count although they lead nowhere: 202 components pass here and 302 fail below,
    // so the limit lies between.
    EXPECT_EQ(resolved(dots + "\\sfx\\C&WTEST.wav"), host("drive-d/sfx/C&WTEST.wav"))
        << "200 components are still a path";
    std::string many = "D:";
    for (int i = 0; i < 300; ++i) many += "\\.";
    EXPECT_EQ(resolved(many + "\\sfx\\C&WTEST.wav"), std::nullopt);
    std::string longName = "D:\\sfx\\" + std::string(5000, 'a');
    EXPECT_EQ(resolved(longName), std::nullopt);
}

TEST_F(DriveMapTest, DriveOnAMissingFolderHoldsNothing) {
    map.setDrive('Q', (tree->path() / "no-such-folder").string());
    EXPECT_EQ(resolved("Q:\\"), std::nullopt);
    // The mapping itself is kept and can be asked for in either case; only resolving fails.
    EXPECT_EQ(map.hostFolderOf('q'), (tree->path() / "no-such-folder").string());
}

TEST_F(DriveMapTest, RelativePathWithoutProgramFolderIsNotFound) {
    // With no program folder, a relative path must not fall back to the current folder of the
    // process.
    map.setProgramFolder("");
    EXPECT_EQ(resolved("avi\\clipshow.exe"), std::nullopt);
}

TEST(DriveMapEnvironmentTest, ReadsOneVariablePerDriveWithDefaultC) {
    testing_support::TempFolder tree;
    tree.file("drive-c/windows/taurel.ini");
    tree.file("elsewhere/misscon/go.wav");
    ::unsetenv("TAUREL_DRIVE_C");
    ::unsetenv("TAUREL_DRIVE_D");
    ::setenv("TAUREL_DRIVE_M", (tree.path() / "elsewhere").c_str(), 1);
    // C and D are unset beforehand so the caller's environment cannot change the result. The
    // variables are read during this call: M is unset right after it and still resolves below.
    plat::DriveMap map = plat::DriveMap::fromEnvironment(tree.path().string());
    ::unsetenv("TAUREL_DRIVE_M");

    EXPECT_EQ(map.hostFolderOf('c'), (tree.path() / "drive-c").string());
    EXPECT_EQ(map.resolve("C:\\WINDOWS\\taurel.ini"),
              (tree.path() / "drive-c/windows/taurel.ini").string());
    EXPECT_EQ(map.resolve("m:\\MISSCON\\GO.WAV"),
              (tree.path() / "elsewhere/misscon/go.wav").string());
    // Only C falls back to a folder below the given one; D without a variable stays unmapped.
    EXPECT_EQ(map.hostFolderOf('D'), std::nullopt);

    ::setenv("TAUREL_DRIVE_C", (tree.path() / "elsewhere").c_str(), 1);
    plat::DriveMap overridden = plat::DriveMap::fromEnvironment(tree.path().string());
    ::unsetenv("TAUREL_DRIVE_C");
    EXPECT_EQ(overridden.hostFolderOf('C'), (tree.path() / "elsewhere").string());
    // A path without a drive letter goes through C, so it follows the override as well.
    EXPECT_EQ(overridden.resolve("\\misscon\\go.wav"),
              (tree.path() / "elsewhere/misscon/go.wav").string());
}

} // namespace

// Runs the built assetgen executable into a temporary folder and checks the drive it writes.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/bmp.h"
#include "platform/sound/wav_info.h"
#include "platform/system/dos_path.h"

// The suite setup runs the generator twice, into folders a and b, and mounts a's two drives in a
// static drive map; every test then resolves DOS paths through that map and inspects the files
// behind them. Folder b serves only the comparison of two runs. Most checks walk the manifest the
// generator writes or a fixed list of sample paths, and look at headers, pixels, samples or
// heights. Tests only read the drives, so they can run in any order or in separate processes,
// provided the setup has finished first.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// A non-empty environment variable wins and is returned without a check that it can be executed.
// Otherwise the search goes through the folder of the running test binary and then its parent, so
// the working directory doesn't matter. An empty result means nothing was found, and SetUp turns
// that into a failure of each test.
std::string generatorPath() {
    if (const char* env = std::getenv("TAUREL_ASSETGEN"); env && *env) return env;
    const fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& candidate : {self / "assetgen", self / ".." / "assetgen"})
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    return {};
}

// Runs args[0] with the remaining arguments and waits for it to end, however long that takes.
// args[0] must be a path, since posix_spawn does not search PATH. The result is the exit code, or
// -1 if the program could not be started or was ended by a signal.
int runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // argv needs writable char pointers, so they point into this copy. It must stay alive and
    // unchanged until posix_spawn returns.
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is discarded; error messages still reach the test log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the detour through unsigned
    // char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct ManifestLine {
    std::string dosPath;
    std::string kind;
};

// Each line is a DOS path, a space and a kind. Splitting at the last space keeps blanks inside a
// path: "D:\A B.BMP bmp" gives "D:\A B.BMP" and "bmp". Lines without a space are skipped, and a
// missing manifest gives an empty list, so callers have to check the size themselves.
std::vector<ManifestLine> readManifest(const std::string& folder) {
    std::vector<ManifestLine> lines;
    std::ifstream f(folder + "/manifest.txt");
    for (std::string line; std::getline(f, line);) {
        const auto space = line.rfind(' ');
        if (space != std::string::npos)
            lines.push_back({line.substr(0, space), line.substr(space + 1)});
    }
    return lines;
}

// Two generator runs shared by every test of the binary, and by every process of it: ctest
// runs each test in a process of its own, and a drive takes a while to speak. The runs are kept
// beside the generator and made again when the generator changes.
class GeneratedDrive : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        generator_ = generatorPath();
        if (generator_.empty()) return;
        root_ = fs::path(generator_).parent_path() / "assetgen-fixture";
        fs::create_directories(root_);
        struct stat st {};
        stat(generator_.c_str(), &st);
        // Size and modification time identify the generator build: 4096 bytes changed at 100 s and
        // 5 ns gives "4096:100.5". The stamp must contain no blanks, because it is read back below
        // as a single word.
        const std::string stamp = std::to_string(st.st_size) + ":" +
                                  std::to_string(st.st_mtim.tv_sec) + "." +
                                  std::to_string(st.st_mtim.tv_nsec);
        // The lock is held from reading the record until the drives are complete, so a second
        // process waits here and then finds a matching stamp instead of generating into the same
        // folders. The lock file sits beside a and b, out of reach of the removal below.
        const int lock = open((root_ / "lock").c_str(), O_RDWR | O_CREAT, 0644);
        if (lock >= 0) flock(lock, LOCK_EX);
        std::string done;
        {
            // With no record yet, done stays empty and cannot match the stamp, which always holds
            // a colon.
            std::ifstream f(root_ / "done");
            f >> done >> firstExit_ >> secondExit_ >> seconds_;
        }
        if (done != stamp) {
            // Old output goes first, so a file the generator no longer writes cannot linger and
            // satisfy a test.
            fs::remove_all(root_ / "a");
            fs::remove_all(root_ / "b");
            const auto start = std::chrono::steady_clock::now();
            firstExit_ = runProgram({generator_, (root_ / "a").string()});
            seconds_ =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            secondExit_ = runProgram({generator_, (root_ / "b").string()});
            // Written after both runs, so an interrupted setup leaves no record for this stamp.
            // Failing exit codes are recorded too: a failed run is not retried until the generator
            // changes or this file is deleted.
            std::ofstream(root_ / "done")
                << stamp << ' ' << firstExit_ << ' ' << secondExit_ << ' ' << seconds_ << '\n';
        }
        if (lock >= 0) close(lock); // the drives are only read from here on
        drives_.setDrive('D', (root_ / "a" / "drive-d").string());
        drives_.setDrive('C', (root_ / "a" / "drive-c").string());
    }
    // A fatal failure here keeps the test body from running, so the tests may assume that both
    // runs succeeded.
    void SetUp() override {
        ASSERT_FALSE(generator_.empty())
            << "assetgen executable not found: set TAUREL_ASSETGEN or build it "
               "next to test_assetgen";
        ASSERT_EQ(firstExit_, 0);
        ASSERT_EQ(secondExit_, 0);
    }
    // Turns a DOS path into the host path on run a's drives, or an empty string when it does not
    // resolve.
    static std::string host(const std::string& dosPath) {
        auto resolved = drives_.resolve(dosPath);
        return resolved ? *resolved : std::string();
    }

    static inline std::string generator_;
    static inline fs::path root_;
    static inline int firstExit_ = -1;
    static inline int secondExit_ = -1;
    static inline double seconds_ = 0;
    static inline plat::DriveMap drives_;
};

// SDL reports the format found in the file, so this checks both that SDL can parse it and that it
// is 16-bit little-endian mono at 22050 Hz with some audio in it.
bool wavAcceptedBySdl(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return false;
    SDL_FreeWAV(buffer);
    return spec.format == AUDIO_S16LSB && spec.channels == 1 && spec.freq == 22050 && length > 0;
}

TEST_F(GeneratedDrive, EveryManifestFileExistsAsItsKind) {
    const auto manifest = readManifest((root_ / "a").string());
    // Without this floor, an empty or cut-off manifest would leave the loop little or nothing to
    // check.
    ASSERT_GT(manifest.size(), 1000u);
    std::map<std::string, int> kinds;
    for (const auto& line : manifest) {
        SCOPED_TRACE(line.dosPath);
        const std::string path = host(line.dosPath);
        ASSERT_FALSE(path.empty()) << "not found on the drive";
        ++kinds[line.kind];
        if (line.kind == "bmp") {
            EXPECT_TRUE(plat::loadBmpFile(path).has_value());
        } else if (line.kind == "wav") {
            const auto info = plat::readWavInfo(path);
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(info->format, 1);
            EXPECT_EQ(info->bitsPerSample, 16);
            EXPECT_TRUE(wavAcceptedBySdl(path));
        } else if (line.kind == "avi") {
            const auto bytes = readBytes(path);
            // A RIFF file starts with a four-byte tag, a four-byte size and a four-byte form type,
            // so the two comparisons below need 12 bytes.
            ASSERT_GE(bytes.size(), 12u);
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
            EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "AVI ");
        } else if (line.kind == "exe") {
            struct stat st {};
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            // The program is a shell script started directly by its path, which needs the execute
            // bit as well as the interpreter line.
            EXPECT_NE(st.st_mode & S_IXUSR, 0u);
            const auto bytes = readBytes(path);
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), "#!/bin/sh");
        } else {
            // Any kind without a branch above fails here, so a new kind in the manifest needs its
            // own check or a place in this condition.
            EXPECT_TRUE(line.kind == "dat" || line.kind == "ini") << line.kind;
            EXPECT_GT(fs::file_size(path), 0u);
        }
    }
    // The loop above only judges kinds that occur; this catches one that has vanished from the
    // manifest altogether.
    for (const char* kind : {"bmp", "wav", "avi", "dat", "exe", "ini"})
        EXPECT_GT(kinds[kind], 0) << kind;
}

TEST_F(GeneratedDrive, ProgramNamedPathsAreInTheManifest) {
    // Spelled as the program spells them; looked up without regard to case.
    const char* samples[] = {
        "D:\\PANELS\\CBUTTONS\\CSM1\\CSM1_A.BMP",
        "D:\\PANELS\\CBUTTONS\\CSM1\\CSM1_14A.BMP",
        "D:\\PANELS\\CBUTTONS\\CSM2\\CSM2_40C.BMP",
        "D:\\PANELS\\CBUTTONS\\CSM3\\3CSM33A.BMP",
        "D:\\PANELS\\LBUTTONS\\LM1\\LM19A.BMP",
        "D:\\PANELS\\LBUTTONS\\LM2\\LM2_13B.BMP",
        "D:\\PANELS\\LBUTTONS\\LM3\\LM3_37C.BMP",
        "D:\\PANELS\\EIGHTBAL\\GX\\gomboff.BMP",
        "D:\\PANELS\\RADARCSM\\GNCS\\gncstran.BMP",
        "D:\\panels\\camera\\2dayROCK.BMP",
        "D:\\panels\\starfind\\strfndm.bmp",
        "D:\\docking\\mask\\s4b18m.bmp",
        "D:\\docking\\cMask\\cMask1.bmp",
        "D:\\landsite\\terrain.dat",
        "D:\\avi\\GENERAL\\rocket1.bmp",
        "D:\\avi\\clipshow.exe",
        "D:\\avi\\death\\shot17.avi",
        "D:\\avi\\general\\tau09.avi",
        "D:\\GUIDOTBL\\THRUSTDU\\TD35.wav",
        "D:\\GUIDOTBL\\THRUSTSE\\Thst20.wav",
        "D:\\misscon\\1TUNE4.wav",
        "D:\\misscon\\doucopy1.wav",
        "D:\\warnings\\lesAlarm.wav",
        "D:\\buttons\\scnbeep.wav",
        "D:\\SFX\\CSM10SEC.wav",
        "D:\\misscon\\problems\\pbcsm13b.wav",
        "C:\\TAUREL\\hdaudio\\MC187.wav",
        "C:\\TAUREL\\hdaudio\\t-500.wav",
        "C:\\TAUREL\\hdaudio\\25mcc25.WAV",
        "C:\\TAUREL\\hdaudio\\FREQ4.wav",
        "C:\\TAUREL\\hdaudio\\gim7.wav",
        "C:\\TAUREL\\hdaudio\\csmclick.wav",
        "C:\\TAUREL\\hdaudio\\s4bjett.wav",
        "C:\\windows\\taurel.ini",
    };
    std::vector<std::string> listed;
    for (const auto& line : readManifest((root_ / "a").string()))
        listed.push_back(lower(line.dosPath));
    // Being listed and being found on the drive are separate checks. Neither is fatal, so one run
    // reports every sample that fails.
    for (const char* sample : samples) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), lower(sample)), listed.end()) << sample;
        EXPECT_FALSE(host(sample).empty()) << sample;
    }
}

TEST_F(GeneratedDrive, SwitchOnAndOffPicturesDiffer) {
    const std::pair<const char*, const char*> switches[] = {
        {"D:\\PANELS\\CBUTTONS\\CSM1\\CSM1_A.BMP", "D:\\PANELS\\CBUTTONS\\CSM1\\CSM1_C.BMP"},
        {"D:\\PANELS\\CBUTTONS\\CSM2\\CSM2_24A.BMP", "D:\\PANELS\\CBUTTONS\\CSM2\\CSM2_24C.BMP"},
        {"D:\\PANELS\\CBUTTONS\\CSM3\\3CSM9A.BMP", "D:\\PANELS\\CBUTTONS\\CSM3\\3CSM9C.BMP"},
        {"D:\\PANELS\\LBUTTONS\\LM1\\LM14A.BMP", "D:\\PANELS\\LBUTTONS\\LM1\\LM14C.BMP"},
        {"D:\\PANELS\\LBUTTONS\\LM2\\LM2_13A.BMP", "D:\\PANELS\\LBUTTONS\\LM2\\LM2_13B.BMP"},
        {"D:\\PANELS\\LBUTTONS\\LM3\\LM3_30A.BMP", "D:\\PANELS\\LBUTTONS\\LM3\\LM3_30C.BMP"},
    };
    for (const auto& [off, on] : switches) {
        SCOPED_TRACE(off);
        const auto offPicture = plat::loadBmpFile(host(off));
        const auto onPicture = plat::loadBmpFile(host(on));
        ASSERT_TRUE(offPicture && onPicture);
        EXPECT_EQ(offPicture->width(), onPicture->width());
        EXPECT_EQ(offPicture->height(), onPicture->height());
        // Counts differing positions; more than a twentieth must differ. A picture of 40 by 40 has
        // 1600 pixels, so at least 81 have to change.
        size_t different = 0;
        for (size_t i = 0; i < offPicture->pixels().size(); ++i)
            different += offPicture->pixels()[i] != onPicture->pixels()[i];
        // The lever and its lit cap change a good part of the face, not a stray pixel.
        EXPECT_GT(different, offPicture->pixels().size() / 20);
    }
}

// White in a mask means outside and black means the shape. Because the sprite is black wherever
// the mask is white, ANDing the mask onto a background and then ORing the sprite leaves the
// background outside the shape untouched.
TEST_F(GeneratedDrive, SpritesAreBlackOutsideTheirMasks) {
    const std::pair<const char*, const char*> sprites[] = {
        {"D:\\docking\\s4b\\s4b1.bmp", "D:\\docking\\mask\\s4b1m.bmp"},
        {"D:\\docking\\s4b\\s4b18.bmp", "D:\\docking\\mask\\s4b18m.bmp"},
        {"D:\\docking\\CSM\\csm9.bmp", "D:\\docking\\cMask\\cMask9.bmp"},
        {"D:\\panels\\starfind\\strfndw.bmp", "D:\\panels\\starfind\\strfndm.bmp"},
    };
    for (const auto& [spritePath, maskPath] : sprites) {
        SCOPED_TRACE(spritePath);
        const auto sprite = plat::loadBmpFile(host(spritePath));
        const auto mask = plat::loadBmpFile(host(maskPath));
        ASSERT_TRUE(sprite && mask);
        ASSERT_EQ(sprite->pixels().size(), mask->pixels().size());
        size_t shape = 0;
        for (size_t i = 0; i < mask->pixels().size(); ++i) {
            // Only the low 24 bits carry the colour; the top byte is left out of the comparison.
            const uint32_t m = mask->pixels()[i] & 0xFFFFFFu;
            ASSERT_TRUE(m == 0 || m == 0xFFFFFFu)
                << "mask pixel " << i << " is neither black nor white";
            if (m == 0xFFFFFFu) {
                ASSERT_EQ(sprite->pixels()[i] & 0xFFFFFFu, 0u) << "sprite pixel " << i;
            }
            shape += m == 0;
        }
        // An all-white mask with an all-black sprite would pass every check above, so some shape
        // is required.
        EXPECT_GT(shape, 0u);
    }
}

// Frame 18 is shown at the longest range, frame 8 at the shortest: the target must grow on the
// way in, not shrink.
TEST_F(GeneratedDrive, DockingTargetsGrowAsTheRangeCloses) {
    const std::pair<const char*, const char*> masks[] = {
        {"D:\\docking\\mask\\s4b", "m.bmp"},
        {"D:\\docking\\cMask\\cMask", ".bmp"},
    };
    for (const auto& [stem, end] : masks) {
        // Starting from zero means that even frame 18 must show at least one black pixel.
        size_t farther = 0;
        for (int frame = 18; frame >= 8; --frame) {
            const std::string path = stem + std::to_string(frame) + end;
            SCOPED_TRACE(path);
            const auto mask = plat::loadBmpFile(host(path));
            ASSERT_TRUE(mask);
            const size_t shape = static_cast<size_t>(
                std::count_if(mask->pixels().begin(), mask->pixels().end(),
                              [](plat::Pixel p) { return (p & 0xFFFFFFu) == 0; }));
            // Growth is strict from frame to frame: if frame 18 has 40 black pixels, frame 17
            // needs at least 41.
            EXPECT_GT(shape, farther);
            farther = shape;
        }
    }
}

// The LM's window pictures are views (the surface, or the Moon from orbit before the landing),
// never a two-colour shape: the console shows them as they are.
TEST_F(GeneratedDrive, LmWindowPicturesAreViews) {
    for (const char* path :
         {"D:\\landsite\\leftw.bmp", "D:\\landsite\\rightw.bmp", "D:\\landsite\\rightm.bmp"}) {
        SCOPED_TRACE(path);
        const auto view = plat::loadBmpFile(host(path));
        ASSERT_TRUE(view);
        // Here grey means any colour other than pure black or pure white, so a black and white
        // shape scores zero. In a view of 200 by 100 pixels, more than 2000 must be grey and fewer
        // than 200 white; black is not limited.
        size_t grey = 0, white = 0;
        for (plat::Pixel p : view->pixels()) {
            const uint32_t c = p & 0xFFFFFFu;
            white += c == 0xFFFFFFu;
            grey += c != 0 && c != 0xFFFFFFu;
        }
        EXPECT_GT(grey, view->pixels().size() / 10);
        EXPECT_LT(white, view->pixels().size() / 100);
    }
}

// The re-entry page draws the target ellipse (pen 3) and, at the two level attitudes, the
// attitude ellipse (pen 5, its top and bottom 50 in) over the corridor picture: the band's name
// must lie clear of both, or the crew reads half a word.
TEST_F(GeneratedDrive, TheCorridorsNameLiesClearOfTheLevelEllipses) {
    const auto page = plat::loadBmpFile(host("D:\\panels\\radarCSM\\rentscrn.bmp"));
    ASSERT_TRUE(page);
    struct Ellipse {
        double left, top, right, bottom, pen;
    };
    // The first ellipse has its centre at (135, 110) with half axes 100 and 50, so its lowest
    // point is y = 160. The second is the same shape 5 pixels higher.
    const Ellipse ellipses[] = {{35, 60, 235, 160, 3}, {35, 55, 235, 155, 5}};
    const uint32_t phosphor = (60u << 16) | (230u << 8) | 90u;
    size_t ink = 0;
    // Below the band's lower edge nothing else is drawn in the bright phosphor.
    for (int y = 162; y < page->height(); ++y)
        for (int x = 0; x < page->width(); ++x) {
            // The match is exact, so blended shades at the edges of letters are not counted as
            // ink.
            if ((page->get(x, y) & 0xFFFFFFu) != phosphor) continue;
            ++ink;
            for (const Ellipse& e : ellipses) {
                const double cx = (e.left + e.right) / 2, cy = (e.top + e.bottom) / 2;
                const double a = (e.right - e.left) / 2, b = (e.bottom - e.top) / 2;
                const double u = (x - cx) / a;
                // Columns beyond the ellipse have no edge to keep clear of, and skipping them
                // keeps the square root's argument positive.
                if (std::abs(u) >= 1) continue;
                // The lower edge of the ellipse in this column. For the first ellipse at x = 195,
                // u is 0.6, the root is 0.8 and the edge lies at 110 + 40 = 150.
                const double edge = cy + b * std::sqrt(1 - u * u);
                // Half the pen's width falls outside the outline, and one more pixel must stay
                // clear. Under the middle of the first ellipse that means y of at least 160 + 1.5
                // + 1 = 162.5, so row 163 is the first allowed.
                EXPECT_GE(y - edge, e.pen / 2 + 1) << "name pixel " << x << "," << y;
            }
        }
    // With no lettering at all, the distance checks never run and the test would pass for nothing.
    EXPECT_GT(ink, 30u) << "the band is not named";
}

// The terrain read the way the landing approach reads it: whole numbers separated by commas,
// blanks or line breaks, 300 per row, 400 rows.
TEST_F(GeneratedDrive, TerrainHolds400By300HeightsWithAFlatSite) {
    std::ifstream f(host("D:\\landsite\\terrain.dat"));
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (char& c : text)
        if (c == ',' || c == '\r' || c == '\n' || c == '\t') c = ' ';
    std::istringstream in(text);
    std::vector<long> values;
    for (std::string token; in >> token;) {
        size_t used = 0;
        const long v = std::stol(token, &used);
        // stol stops at the first character it cannot use, so the whole token must have been
        // consumed: "12.5" yields 12 with 2 of 4 characters used and fails. A token that doesn't
        // begin with a number makes stol throw, which also fails the test.
        ASSERT_EQ(used, token.size()) << "not a whole number: " << token;
        values.push_back(v);
    }
    ASSERT_EQ(values.size(), 400u * 300u);
    // Each height has to fit a signed 16-bit integer.
    EXPECT_TRUE(std::all_of(values.begin(), values.end(),
                            [](long v) { return v >= -32768 && v <= 32767; }));
    // Heights are stored row by row, so row 93, column 133 is element 93 * 300 + 133 = 28033. The
    // size check above keeps the indexes used below in range.
    auto at = [&](int row, int column) { return values[static_cast<size_t>(row) * 300 + column]; };
    // The flat site is a 9 by 9 patch, rows 89 to 97 and columns 129 to 137, all level with its
    // centre.
    for (int dr = -4; dr <= 4; ++dr) {
        for (int dc = -4; dc <= 4; ++dc)
            EXPECT_EQ(at(93 + dr, 133 + dc), at(93, 133)) << dr << "," << dc;
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_GT(*high - *low, 5) << "the terrain has no relief";
}

TEST_F(GeneratedDrive, ConfigurationNamesTheInstallationFolder) {
    std::ifstream f(host("C:\\windows\\taurel.ini"));
    std::string first;
    std::getline(f, first);
    // The folder is the text before the first comma, closing backslash included. If there is no
    // comma, the whole line is compared.
    EXPECT_EQ(first.substr(0, first.find(',')), "C:\\TAUREL\\");
    EXPECT_FALSE(host("C:\\TAUREL\\hdaudio\\MC03.wav").empty());
}

// 16-bit samples of a generated WAV (the generator writes a 44-byte header).
std::vector<int16_t> samplesOf(const std::string& path) {
    const auto bytes = readBytes(path);
    std::vector<int16_t> s;
    // Samples are little-endian, low byte first: bytes 34 12 (hex) become 0x1234 and FF FF becomes
    // -1. An odd last byte is dropped, and a file no longer than the header gives an empty result.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        s.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return s;
}

TEST_F(GeneratedDrive, LoopsRepeatWithoutAClick) {
    for (const char* loop :
         {"C:\\TAUREL\\hdaudio\\csm10sec.wav", "C:\\TAUREL\\hdaudio\\2sateng.wav",
          "C:\\TAUREL\\hdaudio\\lmengine.wav", "C:\\TAUREL\\hdaudio\\landspy.wav",
          "C:\\TAUREL\\hdaudio\\cwtest.wav", "D:\\sfx\\135SFX97.wav",
          "D:\\warnings\\lesAlarm.wav"}) {
        SCOPED_TRACE(loop);
        const auto s = samplesOf(host(loop));
        // More than one second at 22050 Hz. It is also what makes front and back valid below.
        ASSERT_GT(s.size(), 22050u);
        // The step across the seam is no bigger than the largest step inside the loop.
        int largest = 0;
        for (size_t i = 1; i < s.size(); ++i)
            largest = std::max(largest, std::abs(s[i] - s[i - 1]));
        // When a loop restarts, the last sample is followed directly by the first. If the largest
        // inner step is 900, ends of 300 and -500 pass with a step of 800, while 600 and -500
        // would click.
        EXPECT_LE(std::abs(s.front() - s.back()), largest);
        EXPECT_GT(largest, 100) << "silent loop";
    }
    // The tonal alarm starts on a zero crossing (and so wraps onto one).
    const auto alarm = samplesOf(host("C:\\TAUREL\\hdaudio\\cwtest.wav"));
    EXPECT_LT(std::abs(alarm.front()), 200);
}

TEST_F(GeneratedDrive, GuidanceVoicesAreSpokenNotTones) {
    // system returns 0 when the shell finds either speech program; without one the test is
    // skipped, not failed.
    if (system("command -v flite >/dev/null 2>&1 || command -v espeak-ng >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "neither flite nor espeak-ng is installed";
    for (const char* voice :
         {"D:\\GUIDOTBL\\THRUSTSE\\Thst7.wav", "D:\\GUIDOTBL\\THRUSTDU\\TD45.wav",
          "C:\\TAUREL\\hdaudio\\gim3.wav", "C:\\TAUREL\\hdaudio\\FREQ1.wav",
          "D:\\misscon\\mc65.wav", "C:\\TAUREL\\hdaudio\\t300.wav"}) {
        const auto info = plat::readWavInfo(host(voice));
        ASSERT_TRUE(info) << voice;
        // A placeholder tone lasts 0.4 s; a spoken value lasts well over a second.
        EXPECT_GT(info->durationMicros(), 1'200'000) << voice;
    }
}

// The manifests must agree entry by entry, order included, while file contents are compared byte
// for byte only for the samples below, which cover sound, pictures, a clip, terrain and the
// script.
TEST_F(GeneratedDrive, TwoRunsWriteTheSameDrive) {
    const auto a = readManifest((root_ / "a").string());
    const auto b = readManifest((root_ / "b").string());
    // Fatal, because the loop indexes b by the length of a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].dosPath + a[i].kind, b[i].dosPath + b[i].kind);
    // The shared map points at run a, so run b gets a map of its own.
    plat::DriveMap second;
    second.setDrive('D', (root_ / "b" / "drive-d").string());
    second.setDrive('C', (root_ / "b" / "drive-c").string());
    for (const char* sample :
         {"C:\\TAUREL\\hdaudio\\MC03.wav", "D:\\GUIDOTBL\\THRUSTSE\\Thst12.wav",
          "C:\\TAUREL\\hdaudio\\2sateng.wav", "D:\\PANELS\\CBUTTONS\\CSM2\\CSM2_1C.BMP",
          "D:\\panels\\starfind\\strfld4.bmp", "D:\\avi\\success\\shot29.avi",
          "D:\\landsite\\terrain.dat", "D:\\avi\\clipshow.exe"}) {
        const auto other = second.resolve(sample);
        ASSERT_TRUE(other) << sample;
        EXPECT_EQ(readBytes(host(sample)), readBytes(*other)) << sample;
    }
}

TEST_F(GeneratedDrive, ClipPlayerReturnsWithoutAPlayer) {
    if (system("command -v ffplay >/dev/null 2>&1 || command -v mpv >/dev/null 2>&1 || "
               "command -v vlc >/dev/null 2>&1") == 0)
        GTEST_SKIP() << "a clip player is installed; it would open a window";
    const auto start = std::chrono::steady_clock::now();
    // The clip is passed as a resolved host path, since the script runs on the host and is not
    // given the drive map.
    EXPECT_EQ(runProgram({host("D:\\avi\\clipshow.exe"), "-pfx", "-f4",
                          host("D:\\avi\\death\\shot10.avi")}),
              0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The script must take about two seconds even with nothing to play, so an immediate return
    // fails as well. The upper limit is only checked once the script has ended, because runProgram
    // waits without a timeout.
    EXPECT_GE(seconds, 1.9);
    EXPECT_LT(seconds, 10.0);
}

} // namespace

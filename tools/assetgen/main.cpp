// assetgen <output-folder>: writes the default asset drive, the hard-disk sound folder and the
// configuration file below the output folder, with a manifest of every file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "platform/graphics/bmp.h"
#include "tools/assetgen/host_files.h"
#include "tools/assetgen/media.h"
#include "tools/assetgen/picture_list.h"
#include "tools/assetgen/sound_tables.h"
#include "tools/assetgen/speech.h"
#include "tools/assetgen/wav_file.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// The 32-bit FNV-1a hash, relying on unsigned wrap-around. Seeding from a file's path gives that
// file the same seed on each run, whatever order the files are made in.
uint32_t seedOf(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Speaks every voice line; a line that cannot be spoken gets a tone. Each speaker keeps one
// voice, and the radio colouring goes over all of them.
std::vector<std::vector<float>> speakVoices(const std::string& scratch) {
    const auto& lines = voiceLines();
    std::vector<std::vector<float>> voices(lines.size());
    const Engine engine = speechEngine();
    if (engine == Engine::None) {
        std::fprintf(stderr, "assetgen: neither flite nor espeak-ng found; the voice calls are "
                             "tones\n");
        // Without an engine the result still has one entry per line, which main relies on when it
        // writes them by index.
        for (size_t i = 0; i < lines.size(); ++i)
            voices[i] = placeholderTone(seedOf(lines[i].dosPath));
        return voices;
    }
    if (engine == Engine::Espeak)
        std::fprintf(stderr, "assetgen: flite not found; the voice calls are espeak-ng's\n");
    // Jobs are added in line order, so index i means the same line in lines, jobs, spoken and
    // voices. The index in the scratch name keeps parallel jobs from sharing a file.
    std::vector<SpeechJob> jobs;
    for (size_t i = 0; i < lines.size(); ++i)
        jobs.push_back({lines[i].words, scratch + "/voice" + std::to_string(i) + ".wav",
                        speakerOf(lines[i].dosPath)});
    // hardware_concurrency may return 0 when the count is unknown; the floor of 2 covers that.
    const int parallel = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    auto spoken = speakAll(engine, jobs, parallel);
    size_t failed = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (spoken[i]) {
            voices[i] = radioVoice(*spoken[i], seedOf(lines[i].dosPath));
        } else {
            // A failed line falls back to the tone it would get with no engine at all, and is
            // counted for one message at the end.
            voices[i] = placeholderTone(seedOf(lines[i].dosPath));
            ++failed;
        }
    }
    if (failed)
        std::fprintf(stderr, "assetgen: %s failed on %zu voices; they are tones\n",
                     engineName(engine), failed);
    return voices;
}

bool writePictures(DriveWriter& drive) {
    bool ok = true;
    for (const auto& spec : allPictures()) {
        // saveBmpFile writes the file itself, so the folders are prepared before it and the
        // picture is recorded after it, if it succeeded. A failure is reported and the remaining
        // pictures are still drawn.
        const std::string host = drive.prepare(spec.dosPath);
        if (plat::saveBmpFile(drawPicture(spec), host)) {
            drive.record(spec.dosPath, Kind::Bmp);
        } else {
            std::fprintf(stderr, "assetgen: cannot write %s\n", host.c_str());
            ok = false;
        }
    }
    return ok;
}

bool writeEffects(DriveWriter& drive) {
    // ok &= evaluates its right side even when ok is already false, so one failed file does not
    // keep the later ones from being written.
    bool ok = true;
    for (const auto& file : effectFiles())
        ok &= drive.write(file.dosPath, Kind::Wav,
                          encodeWav(synthesize(file.effect, seedOf(file.dosPath))));
    return ok;
}

bool writeMirrors(DriveWriter& drive, const std::string& out) {
    bool ok = true;
    for (const auto& m : mirrorFiles()) {
        // Copies from the host file, so the source must already have been written in this run or
        // an earlier one.
        std::ifstream in(hostPathOf(out, m.fromDosPath), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        // A source that is missing or empty gives no bytes; it counts as a failure and no mirror
        // is written.
        ok &= !bytes.empty() && drive.write(m.toDosPath, Kind::Wav, bytes);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <output-folder>\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(argv[1], ec);
    const std::string out = fs::absolute(argv[1]).lexically_normal().string();
    const std::string scratch = out + "/.assetgen-scratch";
    // Creates the output folder as well if it is not there yet. This call overwrites ec, so the
    // test below judges this result, not that of the first call.
    fs::create_directories(scratch, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", scratch.c_str());
        return 1;
    }

    DriveWriter drive(out);
    std::vector<std::vector<float>> voices;
    // Speech runs beside the other work. The thread fills voices and uses the scratch folder but
    // does not touch drive; voices must not be read before the join.
    std::thread speaker([&] { voices = speakVoices(scratch); });

    bool ok = writePictures(drive);
    ok &= writeEffects(drive);
    ok &= writeClips(drive);
    ok &= writeTerrainAndConfig(drive);
    // From here on voices is complete and belongs to this thread alone.
    speaker.join();

    const auto& lines = voiceLines();
    for (size_t i = 0; i < lines.size(); ++i)
        ok &= drive.write(lines[i].dosPath, Kind::Wav, encodeWav(voices[i]));
    // Mirrors read their sources back from disk, so they follow the effects and the voices. The
    // manifest comes after them because it lists just what has been recorded by then.
    ok &= writeMirrors(drive, out);
    ok &= drive.writeManifest();
    // The scratch files were not recorded, so they are in neither the manifest nor the counts.
    fs::remove_all(scratch, ec);

    std::map<std::string, int> counts;
    // Counts successful writes by kind; the map prints the kinds in alphabetical order. The counts
    // are printed even when something failed, and the exit code then tells: 0 for success, 1 for a
    // failure, 2 for wrong usage.
    for (const auto& [path, kind] : drive.files()) ++counts[kindName(kind)];
    for (const auto& [kind, count] : counts) std::printf("%s %d\n", kind.c_str(), count);
    if (!ok) {
        std::fprintf(stderr, "assetgen: some files could not be written\n");
        return 1;
    }
    return 0;
}

/*
 * Picks who speaks a call from its DOS path, then has an installed speech program say the words
 * and brings the result back as float samples. speakAll drives the work: it starts a child process
 * per job with the arguments from speakerCommand, waits for children in whatever order they
 * finish, and has readSpoken decode and resample each scratch WAV. Results stay in job order
 * because a map ties each running pid to its job index. A job that fails leaves nullopt in its
 * slot and does not stop the others.
 */
#include "tools/assetgen/speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "tools/assetgen/synth.h"
#include "tools/assetgen/wav_file.h"

extern char** environ;

namespace assetgen {
namespace {

struct Voice {
    Speaker speaker;
    const char* flite;  // one of flite's built-in voices
    const char* espeak; // espeak-ng voice and pitch
    const char* pitch;
};

// voiceOf falls back to entry 1, so the capcom has to stay second.
constexpr Voice kVoices[] = {
    {Speaker::FlightDirector, "rms", "en-us", "35"},
    {Speaker::Capcom, "awb", "en-us", "50"},
    {Speaker::Station, "slt", "en-us+f3", "60"},
};

// File names (case aside) by the speaker they start with; the rest is the capcom's.
struct NamePrefix {
    const char* prefix;
    Speaker speaker;
};

// Tried in order against the lower-cased file name, first hit wins. Prefixes must be lower case,
// and a short one such as go also catches longer names that start with it.
constexpr NamePrefix kSpeakers[] = {
    // The flight director: counts, go and no-go, aborts.
    {"10count", Speaker::FlightDirector},
    {"t10count", Speaker::FlightDirector},
    {"pdicount", Speaker::FlightDirector},
    {"go", Speaker::FlightDirector},
    {"nogo", Speaker::FlightDirector},
    {"sysgo", Speaker::FlightDirector},
    {"abort", Speaker::FlightDirector},
    {"mcabort", Speaker::FlightDirector},
    {"liftoff", Speaker::FlightDirector},
    {"launch", Speaker::FlightDirector},
    {"lnchstrt", Speaker::FlightDirector},
    // The stations: tracking sites, signal calls, on-board confirmations.
    {"ascentrk", Speaker::Station},
    {"burmetu", Speaker::Station},
    {"cnarry", Speaker::Station},
    {"diego", Speaker::Station},
    {"hawaii", Speaker::Station},
    {"mcaos", Speaker::Station},
    {"mclos", Speaker::Station},
    {"omniband", Speaker::Station},
    {"brvoband", Speaker::Station},
    {"mc1brvo", Speaker::Station},
    {"29mesg", Speaker::Station},
};

// Folders whose every call is a station's: the guidance read-outs and the warnings.
constexpr const char* kStationFolders[] = {"\\guidotbl\\", "\\warnings\\"};

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

const Voice& voiceOf(Speaker speaker) {
    for (const Voice& v : kVoices)
        if (v.speaker == speaker) return v;
    return kVoices[1];
}

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry would give a candidate in the root directory, so it is passed over.
        if (dir.empty()) continue;
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

// Returns -1 both when there is no engine and when the spawn fails; speakAll treats the two alike.
pid_t startSpeaker(Engine engine, const SpeechJob& job) {
    std::vector<std::string> args = speakerCommand(engine, job);
    if (args.empty()) return -1;
    std::vector<char*> argv;
    // argv borrows the buffers of args, so args must stay alive and unchanged until the spawn has
    // returned.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The audio comes back through the scratch file, so whatever the speaker prints can be
    // dropped.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::optional<std::vector<float>> readSpoken(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                                     std::istreambuf_iterator<char>());
    int rate = 0;
    auto samples = decodeWav(bytes, rate);
    // A WAV without samples counts as a failure, the same as one that cannot be decoded.
    if (!samples || samples->empty()) return std::nullopt;
    return resampleTo(*samples, rate);
}

} // namespace

Speaker speakerOf(const std::string& dosPath) {
    const std::string path = lower(dosPath);
    // Folders go before names: a file go1.wav inside the warnings folder is a station's, although
    // go alone would make it the flight director's.
    for (const char* folder : kStationFolders)
        if (path.find(folder) != std::string::npos) return Speaker::Station;
    // Without a backslash find_last_of returns npos, and npos + 1 wraps to 0, so the whole string
    // is taken as the name.
    const std::string name = path.substr(path.find_last_of('\\') + 1);
    for (const NamePrefix& p : kSpeakers)
        if (name.rfind(p.prefix, 0) == 0) return p.speaker;
    return Speaker::Capcom;
}

Engine speechEngine() {
    if (onPath("flite")) return Engine::Flite;
    if (onPath("espeak-ng")) return Engine::Espeak;
    return Engine::None;
}

const char* engineName(Engine engine) {
    switch (engine) {
    case Engine::Flite:
        return "flite";
    case Engine::Espeak:
        return "espeak-ng";
    case Engine::None:
        break;
    }
    return "none";
}

std::vector<std::string> speakerCommand(Engine engine, const SpeechJob& job) {
    const Voice& v = voiceOf(job.speaker);
    switch (engine) {
    case Engine::Flite:
        return {"flite", "-voice", v.flite, "-t", job.words, "-o", job.scratchWav};
    case Engine::Espeak:
        // The -- ends the options, so words that begin with a dash are still read as text.
        return {"espeak-ng", "-w", job.scratchWav, "-s", "160",    "-v",
                v.espeak,    "-p", v.pitch,        "--", job.words};
    case Engine::None:
        break;
    }
    return {};
}

// parallel must be at least 1, or no job ever starts and the loop cannot advance. Each job needs
// its own scratchWav, because speakers run side by side and the file is removed after its job.
std::vector<std::optional<std::vector<float>>>
speakAll(Engine engine, const std::vector<SpeechJob>& jobs, int parallel) {
    std::vector<std::optional<std::vector<float>>> results(jobs.size());
    std::map<pid_t, size_t> running;
    size_t next = 0;
    auto reapOne = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid <= 0) return false;
        const auto it = running.find(pid);
        // waitpid(-1) can also return a child started elsewhere in the process; it is ignored, and
        // true keeps the loop going.
        if (it == running.end()) return true;
        const size_t index = it->second;
        running.erase(it);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            results[index] = readSpoken(jobs[index].scratchWav);
        std::remove(jobs[index].scratchWav.c_str());
        return true;
    };
    // With three jobs and parallel 2, jobs 0 and 1 start, one of them is reaped, and only then
    // does job 2 start.
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            const pid_t pid = startSpeaker(engine, jobs[next]);
            if (pid > 0) running[pid] = next;
            // Advances even when the start failed, so that job is not retried and its result stays
            // nullopt.
            ++next;
        }
        if (!running.empty() && !reapOne()) break;
    }
    return results;
}

} // namespace assetgen

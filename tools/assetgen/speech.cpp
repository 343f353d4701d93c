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

constexpr const char* kProgram = "espeak-ng";

pid_t startSpeaker(const SpeechJob& job) {
    std::vector<std::string> args = {kProgram, "-w",    job.scratchWav, "-s",     "160",
                                     "-v",     "en-us", "--",           job.words};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, kProgram, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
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
    if (!samples || samples->empty()) return std::nullopt;
    return resampleTo(*samples, rate);
}

} // namespace

bool speechAvailable() {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        const std::string candidate = dir + "/" + kProgram;
        if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::vector<std::optional<std::vector<float>>> speakAll(const std::vector<SpeechJob>& jobs,
                                                        int parallel) {
    std::vector<std::optional<std::vector<float>>> results(jobs.size());
    std::map<pid_t, size_t> running;
    size_t next = 0;
    auto reapOne = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid <= 0) return false;
        const auto it = running.find(pid);
        if (it == running.end()) return true;
        const size_t index = it->second;
        running.erase(it);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            results[index] = readSpoken(jobs[index].scratchWav);
        std::remove(jobs[index].scratchWav.c_str());
        return true;
    };
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            const pid_t pid = startSpeaker(jobs[next]);
            if (pid > 0) running[pid] = next;
            ++next;
        }
        if (!running.empty() && !reapOne()) break;
    }
    return results;
}

} // namespace assetgen

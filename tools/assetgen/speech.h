#pragma once
// Spoken voices through espeak-ng, several processes at once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct SpeechJob {
    std::string words;
    std::string scratchWav; // where espeak-ng writes its output
};

// True when espeak-ng can be found on PATH.
bool speechAvailable();

// Runs espeak-ng for every job, at most `parallel` at a time, and returns each job's samples
// (at kSampleRate), or nullopt for a job that failed.
std::vector<std::optional<std::vector<float>>> speakAll(const std::vector<SpeechJob>& jobs,
                                                        int parallel);

} // namespace assetgen

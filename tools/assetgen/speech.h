#pragma once
// Spoken voices, several processes at once: flite, whose recorded voices sound like people, or
// espeak-ng where flite is missing. Mission control has three speakers: the flight director,
// the capcom who talks to the crew, and the other stations (tracking sites, guidance read-outs,
// the on-board confirmations), each with a voice of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

enum class Speaker { FlightDirector, Capcom, Station };

// Who speaks the call written at `dosPath`.
Speaker speakerOf(const std::string& dosPath);

enum class Engine { None, Flite, Espeak };

// flite when it is on PATH, else espeak-ng, else none.
Engine speechEngine();
const char* engineName(Engine engine);

struct SpeechJob {
    std::string words;
    std::string scratchWav; // where the speaker writes its output
    Speaker speaker = Speaker::Capcom;
};

// The command line that speaks `job` with `engine`.
std::vector<std::string> speakerCommand(Engine engine, const SpeechJob& job);

// Runs the engine for every job, at most `parallel` at a time, and returns each job's samples
// (at kSampleRate), or nullopt for a job that failed.
std::vector<std::optional<std::vector<float>>>
speakAll(Engine engine, const std::vector<SpeechJob>& jobs, int parallel);

} // namespace assetgen

#pragma once
// Synthesized effects and loops. Every sound is a pure function of its recipe and seed, so the
// drive comes out byte for byte the same on every run.
#include <cstdint>
#include <vector>

namespace assetgen {

enum class Effect {
    Click,        // switch click
    Beep,         // short confirmation beep
    Chime,        // two rising notes: a system coming on
    PowerDown,    // falling whine
    Pump,         // pulsing motor
    Servo,        // short motor whirr
    Hum,          // electrical buzz with a relay click
    Gush,         // air rushing
    Thump,        // a heavy mechanical clunk (pyros, separation, docking latch)
    Explosion,    // a long roar that dies away
    RcsPuff,      // a short hiss
    Tuning,       // radio static sweeping onto a carrier
    AlarmLoop,    // the caution tone, two alternating pitches (loops)
    EngineLoop,   // launch-vehicle rumble (loops)
    LmEngineLoop, // lighter, hissier engine (loops)
    CabinLoop,    // fans and pumps (loops)
    RadarLoop,    // radar ping on a soft bed (loops)
    ReentryLoop,  // buffeting air (loops)
};

// The samples at kSampleRate, in -1..1. Loops start and end so that they repeat without a click.
std::vector<float> synthesize(Effect effect, uint32_t seed);

// A short tone used in place of a voice when no speech synthesizer is installed.
std::vector<float> placeholderTone(uint32_t seed);

// Mission-control radio colour on a spoken voice: band-limited, a little static, a squelch tail.
std::vector<float> radioVoice(const std::vector<float>& voice, uint32_t seed);

// Resamples to kSampleRate (espeak-ng already writes that rate; this is for other versions).
std::vector<float> resampleTo(const std::vector<float>& in, int fromRate);

} // namespace assetgen

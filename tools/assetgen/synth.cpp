/*
 * Builds sound effects, seamless loops and the radio treatment of voices out of sines, filtered
 * noise and envelopes. synthesize is the entry for effects: it seeds one Noise, passes it by
 * reference through the recipe it selects, and in most cases scales the result to a common peak.
 * Since that generator is shared within a call, the order and number of draws are part of the
 * result, and moving a draw changes the samples after it. Loops depend on two devices: tones
 * fitted to whole periods, and noise rendered past the end and crossfaded into the start.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/wav_file.h"

namespace assetgen {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// A small deterministic generator: the same seed gives the same noise everywhere.
class Noise {
public:
    // The multiplier is odd, so different seeds always give different starting states.
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The low 24 bits fit a float exactly and map to -1 up to just under 1; 0x800000, for
        // instance, gives 0.
        return static_cast<float>(state_ & 0xFFFFFF) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// One-pole filters, enough to colour noise.
struct LowPass {
    float a, y = 0;
    explicit LowPass(double cutoff)
        : a(static_cast<float>(1.0 - std::exp(-kTau * cutoff / kSampleRate))) {}
    float operator()(float x) { return y += a * (x - y); }
};
// Passes what the low-pass at the same cutoff leaves behind, by subtracting its output from the
// input.
struct HighPass {
    LowPass low;
    explicit HighPass(double cutoff) : low(cutoff) {}
    float operator()(float x) { return x - low(x); }
};

// Rounds down to whole samples.
size_t samplesFor(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// A frequency near `want` that fits a whole number of periods into `length` samples.
double wholePeriods(double want, size_t length) {
    const double cycles =
        std::max(1.0, std::round(want * static_cast<double>(length) / kSampleRate));
    return cycles * kSampleRate / static_cast<double>(length);
}

// Linear ramps that bring the very first and very last sample to exactly 0. Each is cut to the
// buffer length, and a zero duration skips its loop, so nothing is divided by zero.
void fadeEnds(std::vector<float>& s, double inSeconds, double outSeconds) {
    const size_t in = std::min(s.size(), samplesFor(inSeconds));
    const size_t out = std::min(s.size(), samplesFor(outSeconds));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

// Scales up as well as down, so the levels inside a recipe only set the balance of its parts once
// this has run.
void normalize(std::vector<float>& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // Pure silence has no peak to scale by and stays as it is.
    if (top <= 0) return;
    for (float& v : s) v *= peak / top;
}

// Makes a noise loop seamless: the `extra` samples rendered past the end are faded into the
// start, so the last sample runs on into the first exactly as the signal continued.
std::vector<float> crossfadeLoop(const std::vector<float>& rendered, size_t length) {
    std::vector<float> loop(rendered.begin(), rendered.begin() + static_cast<long>(length));
    const size_t extra = rendered.size() - length;
    for (size_t i = 0; i < extra; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(extra);
        // At i = 0 the weight is 0, so loop[0] is rendered[length], the sample that directly
        // follows the loop's last one. The two weights add up to 1, so a tone that repeats exactly
        // every length samples passes through unchanged.
        loop[i] = loop[i] * w + rendered[length + i] * (1.0f - w);
    }
    return loop;
}

std::vector<float> tone(double freq, double seconds, double level) {
    std::vector<float> s(samplesFor(seconds));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(level *
                                  std::sin(kTau * freq * static_cast<double>(i) / kSampleRate));
    fadeEnds(s, 0.005, 0.02);
    return s;
}

std::vector<float> click(Noise& noise) {
    std::vector<float> s(samplesFor(0.06));
    HighPass hp(1500);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // After 60 ms this is exp(-8.4), about 0.0002, so the click needs no fade at its end.
        const double env = std::exp(-t * 140.0);
        s[i] = static_cast<float>(env * (0.7 * hp(noise.next()) + 0.5 * std::sin(kTau * 2300 * t)));
    }
    // A second, softer contact as the toggle seats.
    const size_t second = samplesFor(0.018);
    for (size_t i = second; i < s.size(); ++i) {
        const double t = static_cast<double>(i - second) / kSampleRate;
        s[i] += static_cast<float>(0.4 * std::exp(-t * 200.0) * std::sin(kTau * 1700 * t));
    }
    return s;
}

std::vector<float> sweep(double from, double to, double seconds, double level) {
    std::vector<float> s(samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(s.size());
        // Glides by equal ratios rather than equal steps: from 900 to 80 Hz the midpoint is about
        // 268 Hz. Both ends must be above zero.
        const double f = from * std::pow(to / from, t);
        // The phase is summed sample by sample because the frequency changes; computing it as
        // frequency times time would bend the pitch away from f.
        phase += kTau * f / kSampleRate;
        s[i] = static_cast<float>(level * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    }
    fadeEnds(s, 0.01, 0.15);
    return s;
}

std::vector<float> pump(Noise& noise, double seconds) {
    std::vector<float> s(samplesFor(seconds));
    LowPass lp(600);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Swings between 0.1 and 1.0 six times a second, so the motor never falls quite silent
        // between strokes.
        const double pulse = 0.55 + 0.45 * std::sin(kTau * 6.0 * t);
        s[i] =
            static_cast<float>(pulse * (0.5 * std::sin(kTau * 95 * t) +
                                        0.25 * std::sin(kTau * 190 * t) + 0.6 * lp(noise.next())));
    }
    fadeEnds(s, 0.08, 0.3);
    return s;
}

std::vector<float> servo(Noise& noise) {
    std::vector<float> s(samplesFor(0.7));
    LowPass lp(2000);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(s.size());
        // Rises from 320 Hz to 580 Hz at the middle and falls back to 320.
        const double f = 320 + 260 * std::sin(std::numbers::pi * t);
        phase += kTau * f / kSampleRate;
        s[i] = static_cast<float>(0.5 * std::sin(phase) * (0.6 + 0.4 * std::sin(3 * phase)) +
                                  0.15 * lp(noise.next()));
    }
    fadeEnds(s, 0.03, 0.1);
    return s;
}

std::vector<float> hum(Noise& noise) {
    std::vector<float> s(samplesFor(0.9));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        // Six multiples of 120 Hz, each weaker in proportion to its number, add up to a
        // sawtooth-like buzz.
        for (int h = 1; h <= 6; h += 1) v += std::sin(kTau * 120 * h * t) / h;
        s[i] = static_cast<float>(0.35 * v);
    }
    fadeEnds(s, 0.02, 0.25);
    const auto relay = click(noise);
    // Added after the fade-in, which would otherwise swallow the click's attack. The click is far
    // shorter than the hum, so the index stays in range.
    for (size_t i = 0; i < relay.size(); ++i) s[i] += relay[i];
    return s;
}

std::vector<float> shapedNoise(Noise& noise, double seconds, double lowCut, double highCut,
                               double attack, double decay) {
    std::vector<float> s(samplesFor(seconds));
    LowPass lp(highCut);
    HighPass hp(lowCut);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // attack must be above zero. The decay runs from the start, not from the end of the
        // attack: with attack 0.3 and decay 1.2 the envelope tops out at exp(-0.36), about 0.70.
        const double env = std::min(1.0, t / attack) * std::exp(-t * decay);
        s[i] = static_cast<float>(env * lp(hp(noise.next())));
    }
    fadeEnds(s, 0.0, 0.05);
    return s;
}

std::vector<float> thump(Noise& noise) {
    auto s = shapedNoise(noise, 0.8, 30, 700, 0.002, 7.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The 55 Hz body dies away faster than the noise around it, at rate 9 against 7.
        s[i] += static_cast<float>(0.8 * std::exp(-t * 9.0) * std::sin(kTau * 55 * t));
    }
    return s;
}

std::vector<float> tuning(Noise& noise) {
    std::vector<float> s(samplesFor(0.8));
    HighPass hp(400);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(s.size());
        const double f = 1800 - 1000 * t;
        // Zero for the first 45 percent, then a straight rise to 1. At t = 0.725 it is 0.5, which
        // leaves the static at 0.6 of its starting weight.
        const double carrier = t > 0.45 ? (t - 0.45) / 0.55 : 0.0;
        s[i] = static_cast<float>((1.0 - 0.8 * carrier) * 0.6 * hp(noise.next()) +
                                  carrier * 0.4 *
                                      std::sin(kTau * f * t * 0.8 * s.size() / kSampleRate));
    }
    fadeEnds(s, 0.01, 0.1);
    return s;
}

// Alarm: 2.0 s, alternating 750 and 1000 Hz every quarter second; whole periods per segment.
std::vector<float> alarmLoop() {
    const size_t segment = samplesFor(0.25);
    std::vector<float> s(segment * 8);
    for (size_t seg = 0; seg < 8; ++seg) {
        // A quarter second holds 187.5 periods of 750 Hz, so the pitch shifts by about 2 Hz to fit
        // a whole number. Each segment then starts and ends at a zero crossing, and so does the
        // loop.
        const double f = wholePeriods(seg % 2 == 0 ? 750.0 : 1000.0, segment);
        for (size_t i = 0; i < segment; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // Some third harmonic pushes the sine towards a square wave.
            const double sq = std::sin(kTau * f * t) + 0.33 * std::sin(3 * kTau * f * t);
            s[seg * segment + i] = static_cast<float>(0.55 * sq);
        }
    }
    return s;
}

// seconds must be at least 0.4, the length of the crossfade.
std::vector<float> noiseLoop(Noise& noise, double seconds, double lowCut, double highCut,
                             const std::vector<std::pair<double, double>>& partials,
                             double wobbleHz, double wobbleDepth) {
    const size_t length = samplesFor(seconds);
    const size_t fade = samplesFor(0.4);
    std::vector<float> rendered(length + fade);
    LowPass lp(highCut);
    HighPass hp(lowCut);
    LowPass lp2(highCut);
    // Wobble and partials are fitted to the final length, not the longer rendered one, so they
    // line up with themselves where the crossfade overlays the two ends.
    const double wobble = wholePeriods(wobbleHz, length);
    std::vector<std::pair<double, double>> fitted;
    for (const auto& [f, level] : partials) fitted.emplace_back(wholePeriods(f, length), level);
    for (size_t i = 0; i < rendered.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Two low-pass stages in a row cut the highs more steeply than one.
        double v = lp2(lp(hp(noise.next())));
        for (const auto& [f, level] : fitted) v += level * std::sin(kTau * f * t);
        // The gain runs from 1 - 2 * wobbleDepth to 1: a depth of 0.45 gives 0.1 to 1.
        v *= 1.0 - wobbleDepth + wobbleDepth * std::sin(kTau * wobble * t);
        rendered[i] = static_cast<float>(v);
    }
    return crossfadeLoop(rendered, length);
}

std::vector<float> radarLoop(Noise& noise) {
    auto bed = noiseLoop(noise, 2.0, 200, 1200, {{60, 0.05}}, 0.5, 0.1);
    // Fixes the bed at 0.12 before the pings of at most 0.6 go on top, so the sum stays within
    // 0.72 without another scaling.
    normalize(bed, 0.12f);
    // Two pings per loop, each a whole number of periods long so it ends at zero.
    const size_t ping = samplesFor(0.12);
    const double f = wholePeriods(1400, ping);
    for (size_t start : {size_t{0}, bed.size() / 2}) {
        for (size_t i = 0; i < ping; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            bed[start + i] +=
                static_cast<float>(0.6 * std::exp(-t * 25.0) * std::sin(kTau * f * t) *
                                   std::min(1.0, static_cast<double>(ping - i) / 200.0));
        }
    }
    return bed;
}

} // namespace

std::vector<float> synthesize(Effect effect, uint32_t seed) {
    Noise noise(seed);
    std::vector<float> s;
    switch (effect) {
    case Effect::Click:
        s = click(noise);
        break;
    case Effect::Beep:
        s = tone(1200, 0.15, 0.6);
        break;
    case Effect::Chime: {
        s = tone(660, 0.18, 0.5);
        auto high = tone(990, 0.3, 0.5);
        // Both notes are faded to zero at their ends, so they can be joined without a click.
        s.insert(s.end(), high.begin(), high.end());
        break;
    }
    case Effect::PowerDown:
        s = sweep(900, 80, 1.6, 0.5);
        break;
    case Effect::Pump:
        s = pump(noise, 1.8);
        break;
    case Effect::Servo:
        s = servo(noise);
        break;
    case Effect::Hum:
        s = hum(noise);
        break;
    case Effect::Gush:
        s = shapedNoise(noise, 2.5, 300, 5000, 0.3, 1.2);
        break;
    case Effect::Thump:
        s = thump(noise);
        break;
    case Effect::Explosion: {
        s = shapedNoise(noise, 3.0, 20, 900, 0.01, 1.4);
        auto boom = thump(noise);
        // The thump lasts 0.8 s against 3.0 s for the roar, so it fits inside s.
        for (size_t i = 0; i < boom.size(); ++i) s[i] += boom[i];
        break;
    }
    case Effect::RcsPuff:
        s = shapedNoise(noise, 0.35, 1500, 8000, 0.01, 9.0);
        break;
    case Effect::Tuning:
        s = tuning(noise);
        break;
    case Effect::AlarmLoop:
        // Returned directly, like the cabin and radar loops, which keeps these three at their own
        // levels instead of the 0.8 peak below.
        return alarmLoop();
    case Effect::EngineLoop:
        s = noiseLoop(noise, 4.0, 15, 260, {{38, 0.25}, {57, 0.12}}, 3.0, 0.15);
        break;
    case Effect::LmEngineLoop:
        s = noiseLoop(noise, 4.0, 200, 2600, {{90, 0.05}}, 2.0, 0.08);
        break;
    case Effect::CabinLoop:
        s = noiseLoop(noise, 5.0, 120, 900, {{120, 0.04}, {240, 0.02}, {410, 0.015}}, 0.4, 0.1);
        normalize(s, 0.25f);
        return s;
    case Effect::RadarLoop:
        return radarLoop(noise);
    case Effect::ReentryLoop:
        s = noiseLoop(noise, 4.0, 60, 1800, {}, 1.5, 0.45);
        break;
    }
    normalize(s, 0.8f);
    return s;
}

std::vector<float> placeholderTone(uint32_t seed) {
    // Eight pitches from 500 to 920 Hz in 60 Hz steps; seed 10 leaves 2 and gives 620 Hz. No
    // normalizing follows, so 0.5 is the final level.
    return tone(500.0 + (seed % 8) * 60.0, 0.4, 0.5);
}

// Adds 0.08 s before the voice and 0.12 s after it, so even an empty voice yields 0.2 s of static.
std::vector<float> radioVoice(const std::vector<float>& voice, uint32_t seed) {
    Noise noise(seed);
    HighPass hp(320);
    LowPass lp(3200);
    LowPass hiss(6000);
    const size_t lead = samplesFor(0.08);
    const size_t tail = samplesFor(0.12);
    std::vector<float> out(lead + voice.size() + tail);
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = (i >= lead && i < lead + voice.size()) ? voice[i - lead] : 0.0f;
        // The silence around the voice goes through the filters too, letting them ring out
        // naturally. The 1.6 lifts the voice against the fixed amount of hiss.
        out[i] = lp(hp(x * 1.6f)) + 0.02f * hiss(noise.next());
    }
    // The squelch burst when the transmitter keys off.
    for (size_t i = 0; i < tail; ++i) {
        // The burst fills only the first third of the tail, 40 ms, and leaves plain hiss after it.
        const float env = static_cast<float>(i < tail / 3 ? 1.0 : 0.0);
        out[lead + voice.size() + i] += env * 0.12f * noise.next();
    }
    normalize(out, 0.85f);
    fadeEnds(out, 0.005, 0.01);
    return out;
}

std::vector<float> resampleTo(const std::vector<float>& in, int fromRate) {
    // An unusable rate hands the input back unchanged instead of dividing by it.
    if (fromRate == kSampleRate || fromRate <= 0 || in.empty()) return in;
    const double step = static_cast<double>(fromRate) / kSampleRate;
    std::vector<float> out(static_cast<size_t>(static_cast<double>(in.size()) / step));
    for (size_t i = 0; i < out.size(); ++i) {
        // Position in input samples. At half the target rate step is 0.5, so output 3 sits at 1.5,
        // midway between inputs 1 and 2.
        const double pos = static_cast<double>(i) * step;
        const size_t k = static_cast<size_t>(pos);
        const double f = pos - static_cast<double>(k);
        const float a = in[std::min(k, in.size() - 1)];
        // The last input sample has no right neighbour, so it is blended with itself.
        const float b = in[std::min(k + 1, in.size() - 1)];
        out[i] = static_cast<float>(a + (b - a) * f);
    }
    return out;
}

} // namespace assetgen

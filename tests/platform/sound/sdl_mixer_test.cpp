/*
 * Drives SdlMixer through open, play, stop and close on SDL's dummy audio driver, so the checks
 * need no sound card. The fixture writes two valid tones into a temporary folder; each test builds
 * its own mixer and reads the state back per channel. Clips end in real time, so their end is
 * polled for. Several tests also ask SDL itself whether the audio subsystem was released, and the
 * last one feeds the same bad files to a RecordingMixer.
 */
#include "platform/sdl/sdl_mixer.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

#include "platform/sound/recording_mixer.h"
#include "platform/system/trace.h"
#include "tests/platform/sound/manual_clock.h"
#include "tests/platform/sound/wav_fixture.h"

namespace plat {
namespace {

using namespace plat::testing;
using namespace std::chrono_literals;

// Waits up to `limit` of real time for `done`.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    // One last look after the deadline, so a condition that came true during the final sleep still
    // counts.
    return done();
}

class SdlMixerTest : public ::testing::Test {
protected:
    // SDL reads this variable when its audio starts, so it has to be set before the first open().
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        tone = dir.file("tone.wav", sineWav({1, 1, 22050, 16, 300}));
        shortTone = dir.file("short.wav", sineWav({1, 2, 44100, 16, 100}));
    }
    // Runs even when a failed ASSERT ends a test early, so a driver name set by one test cannot
    // reach the next.
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    TempDir dir;
    std::string tone, shortTone;
};

TEST_F(SdlMixerTest, OpenPlayReplaceStop) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    EXPECT_TRUE(mixer.isOpen());
    EXPECT_TRUE(mixer.frequency() == 44100 || mixer.frequency() == 22050) << mixer.frequency();

    ASSERT_TRUE(mixer.play(2, tone, false));
    EXPECT_EQ(mixer.playing(2), tone);
    EXPECT_FALSE(mixer.looping(2));

    // Channel 2 may still be busy with the other tone: a second play takes it over without a stop,
    // and both name and loop flag change.
    ASSERT_TRUE(mixer.play(2, shortTone, true));
    EXPECT_EQ(mixer.playing(2), shortTone);
    EXPECT_TRUE(mixer.looping(2));

    ASSERT_TRUE(mixer.play(3, tone, true));
    mixer.stop(2);
    EXPECT_EQ(mixer.playing(2), "");
    EXPECT_FALSE(mixer.looping(2));
    EXPECT_EQ(mixer.playing(3), tone) << "stopping one channel leaves the others";
}

TEST_F(SdlMixerTest, OncePlayEndsByItselfLoopDoesNot) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    ASSERT_TRUE(mixer.play(1, shortTone, false));
    ASSERT_TRUE(mixer.play(0, shortTone, true));
    EXPECT_TRUE(eventually([&] { return mixer.playing(1).empty(); }, 3000ms))
        << "a 100 ms once-play should have ended";
    // The loop started after the once-play, so with this pause at least 200 ms have passed, twice
    // the length of its clip.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(mixer.playing(0), shortTone);
    EXPECT_TRUE(mixer.looping(0));
}

TEST_F(SdlMixerTest, OpenOnOpenMixerChangesNothing) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    ASSERT_TRUE(mixer.play(0, tone, true));
    // The second open() reports success but must not reset the channels, or the loop on channel 0
    // would be lost.
    EXPECT_TRUE(mixer.open());
    EXPECT_EQ(mixer.playing(0), tone);
}

TEST_F(SdlMixerTest, SurvivesManyOpenCloseCycles) {
    SdlMixer mixer;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(mixer.open()) << "cycle " << i << ": " << SDL_GetError();
        // The clip is left playing, so close() has to end a busy channel; even cycles loop and odd
        // ones play once.
        ASSERT_TRUE(mixer.play(i % kMixerChannels, tone, i % 2 == 0)) << "cycle " << i;
        ASSERT_EQ(mixer.playing(i % kMixerChannels), tone) << "cycle " << i;
        mixer.close();
        ASSERT_FALSE(mixer.isOpen());
        ASSERT_EQ(mixer.playing(i % kMixerChannels), "") << "cycle " << i;
    }
    // SDL counts subsystem starts, so a single close() without its matching quit would leave the
    // audio bit set here.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "every close gives the audio subsystem back";
}

TEST_F(SdlMixerTest, ClosedMixerAndBadChannelsRefuse) {
    SdlMixer mixer;
    EXPECT_FALSE(mixer.play(0, tone, false));
    EXPECT_EQ(mixer.playing(0), "");
    // Neither call has anything to act on yet; both must be harmless on a mixer that was never
    // opened.
    mixer.stop(0);
    mixer.close();

    ASSERT_TRUE(mixer.open());
    // One below the first channel, 8 as the nearest number refused above, and one far out.
    for (int ch : {-1, 8, 42}) {
        EXPECT_FALSE(mixer.play(ch, tone, false)) << ch;
        EXPECT_EQ(mixer.playing(ch), "") << ch;
        mixer.stop(ch);
    }
    mixer.close();
    EXPECT_FALSE(mixer.play(0, tone, true));
}

TEST_F(SdlMixerTest, UnreadableFileIsRefusedAndSilencesTheChannel) {
    const std::string broken = dir.file("broken.wav", "RIFF" + le32(4) + "WAVEnonsense");
    const std::string missing = (dir.path() / "missing.wav").string();
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    for (const std::string& bad : {missing, broken, std::string()}) {
        // A loop is started before each bad file, so the refusal has something to silence; without
        // it the empty name below would prove nothing.
        ASSERT_TRUE(mixer.play(4, tone, true));
        EXPECT_FALSE(mixer.play(4, bad, false)) << bad;
        EXPECT_EQ(mixer.playing(4), "") << bad;
        EXPECT_FALSE(mixer.looping(4)) << bad;
    }
    EXPECT_TRUE(mixer.play(4, tone, false)) << "the channel still works afterwards";
}

TEST_F(SdlMixerTest, OpenFailureLeavesTheMixerClosed) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlMixer mixer;
    EXPECT_FALSE(mixer.open());
    EXPECT_FALSE(mixer.isOpen());
    EXPECT_FALSE(mixer.play(0, tone, false));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    // The same object must open once the driver is valid, so a failed open() may leave nothing
    // half done.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(mixer.open()) << SDL_GetError();
}

TEST_F(SdlMixerTest, DestructionClosesTheDevice) {
    {
        SdlMixer mixer;
        // The loop is still running when the scope ends and close() is not called, so the
        // destructor alone must release the audio.
        ASSERT_TRUE(mixer.open());
        ASSERT_TRUE(mixer.play(0, tone, true));
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlMixerTest, TracesCallsAtTheClocksTime) {
    ManualClock clock;
    Trace trace(true);
    // The mixer gets pointers to the trace and the clock, so both are declared first and destroyed
    // after it.
    SdlMixer mixer(&trace, &clock);
    ASSERT_TRUE(mixer.open());
    clock.advance(1000);
    mixer.play(3, tone, false);
    mixer.play(3, dir.path().string() + "/none.wav", true);
    clock.advance(1000);
    mixer.stop(3);
    mixer.close();

    std::vector<std::pair<int64_t, std::string>> lines;
    for (const TraceEntry& e : trace.entries()) lines.emplace_back(e.micros, e.what);
    const std::vector<std::pair<int64_t, std::string>> expected = {
        {0, "sound open"},
        {1000, "sound play 3 " + tone + " once"},
        {1000, "sound play 3 " + dir.path().string() + "/none.wav loop refused"},
        {2000, "sound stop 3"},
        {2000, "sound close"},
    };
    // Comparing whole lists also fails on an extra or reordered entry; the refused play is
    // expected with its own suffix.
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace plat

namespace plat {
namespace {

// Both mixers run the same check, so what a test hears headless is what a player hears.
TEST_F(SdlMixerTest, RefusesWhatTheHeadlessMixerRefuses) {
    SdlMixer real;
    RecordingMixer headless;
    ASSERT_TRUE(real.open());
    ASSERT_TRUE(headless.open());
    for (const NamedBytes& c : refusedWavs()) {
        const std::string path = dir.file("hostile.wav", c.bytes);
        EXPECT_FALSE(real.play(3, path, false)) << c.name;
        EXPECT_FALSE(headless.play(3, path, false)) << c.name;
    }
    const std::string fifo = (dir.path() / "fifo.wav").string();
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a mixer that
    // simply opened it would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(real.play(3, fifo, false));
    EXPECT_FALSE(headless.play(3, fifo, false));
    EXPECT_TRUE(real.play(3, tone, false));
    EXPECT_TRUE(headless.play(3, tone, false));
}

} // namespace
} // namespace plat

/*
 * Checks a mixer that remembers what would be playing on its eight channels. Opens, closes, plays
 * and stops go to a call list and, when tracing is on, to the trace, both stamped by a clock moved
 * by hand. Wave files are written to a temporary folder because a play needs a readable wave,
 * whose length decides when a single play ends.
 */
#include "platform/sound/recording_mixer.h"

#include <gtest/gtest.h>

#include "platform/system/trace.h"
#include "tests/platform/sound/manual_clock.h"
#include "tests/platform/sound/wav_fixture.h"

namespace plat {
namespace {

using namespace plat::testing;
using Op = MixerCall::Op;

class RecordingMixerTest : public ::testing::Test {
protected:
    RecordingMixerTest() {
        // The last number is the length in milliseconds: 200 here, 1000 for the loop and 1500 for
        // the voice.
        click = dir.file("click.wav", sineWav({1, 1, 22050, 16, 200}));
        loop = dir.file("loop.wav", sineWav({1, 2, 44100, 16, 1000}));
        voice = dir.file("voice.wav", sineWav({1, 1, 22050, 16, 1500}));
    }
    TempDir dir;
    // The mixer is given the addresses of the clock and the trace, so both are declared before it:
    // members are built in order and destroyed in reverse, and these two outlive it.
    ManualClock clock;
    Trace trace{true};
    RecordingMixer mixer{&trace, &clock};
    std::string click, loop, voice;
};

TEST_F(RecordingMixerTest, PlayReplacesWhatTheChannelHad) {
    ASSERT_TRUE(mixer.open());
    ASSERT_TRUE(mixer.play(0, loop, true));
    EXPECT_EQ(mixer.playing(0), loop);
    EXPECT_TRUE(mixer.looping(0));

    // The new play brings its own loop flag as well; going from loop to once and back covers both
    // directions.
    ASSERT_TRUE(mixer.play(0, click, false));
    EXPECT_EQ(mixer.playing(0), click);
    EXPECT_FALSE(mixer.looping(0));

    ASSERT_TRUE(mixer.play(0, voice, true));
    EXPECT_EQ(mixer.playing(0), voice);
    EXPECT_TRUE(mixer.looping(0));
}

TEST_F(RecordingMixerTest, ChannelsAreIndependent) {
    ASSERT_TRUE(mixer.open());
    ASSERT_TRUE(mixer.play(4, loop, true));
    ASSERT_TRUE(mixer.play(5, voice, false));
    mixer.stop(5);
    EXPECT_EQ(mixer.playing(4), loop);
    EXPECT_EQ(mixer.playing(5), "");
    for (int ch : {0, 1, 2, 3, 6, 7}) EXPECT_EQ(mixer.playing(ch), "") << ch;
}

TEST_F(RecordingMixerTest, LoopOutlivesItsFileAndStopEndsIt) {
    ASSERT_TRUE(mixer.open());
    ASSERT_TRUE(mixer.play(7, loop, true));
    // A minute on, well past the 1000 ms of the file: a loop has no end time.
    clock.advance(60'000'000);
    EXPECT_EQ(mixer.playing(7), loop);
    EXPECT_TRUE(mixer.looping(7));
    mixer.stop(7);
    EXPECT_EQ(mixer.playing(7), "");
    EXPECT_FALSE(mixer.looping(7));
}

TEST_F(RecordingMixerTest, OncePlayEndsAfterTheWavesDuration) {
    ASSERT_TRUE(mixer.open());
    // Starting at 5 s shows that the end is counted from the play, at 5.0 + 1.5 = 6.5 s, and not
    // from zero.
    clock.advance(5'000'000);
    ASSERT_TRUE(mixer.play(1, voice, false)); // 1.5 s
    // One microsecond before the end the voice still plays; at exactly 1,500,000 the channel is
    // empty.
    clock.advance(1'499'999);
    EXPECT_EQ(mixer.playing(1), voice);
    clock.advance(1);
    EXPECT_EQ(mixer.playing(1), "");
}

TEST_F(RecordingMixerTest, OncePlayWithoutClockLastsUntilReplaced) {
    RecordingMixer plain;
    ASSERT_TRUE(plain.open());
    ASSERT_TRUE(plain.play(2, click, false));
    EXPECT_EQ(plain.playing(2), click);
    ASSERT_TRUE(plain.play(2, voice, false));
    EXPECT_EQ(plain.playing(2), voice);
}

TEST_F(RecordingMixerTest, ClosedMixerIsSilentAndQueuesNothing) {
    EXPECT_FALSE(mixer.play(3, click, false));
    EXPECT_EQ(mixer.playing(3), "");

    ASSERT_TRUE(mixer.open());
    ASSERT_TRUE(mixer.play(0, loop, true));
    ASSERT_TRUE(mixer.play(4, voice, false));
    mixer.close();
    EXPECT_FALSE(mixer.isOpen());
    EXPECT_EQ(mixer.playing(0), "");
    EXPECT_EQ(mixer.playing(4), "");
    EXPECT_FALSE(mixer.play(0, loop, true));

    // Reopening brings back nothing that was asked for while closed, nor what played before.
    ASSERT_TRUE(mixer.open());
    for (int ch = 0; ch < kMixerChannels; ++ch) EXPECT_EQ(mixer.playing(ch), "") << ch;
}

TEST_F(RecordingMixerTest, OpenOnOpenMixerKeepsWhatPlays) {
    ASSERT_TRUE(mixer.open());
    ASSERT_TRUE(mixer.play(0, loop, true));
    EXPECT_TRUE(mixer.open());
    EXPECT_EQ(mixer.playing(0), loop);
}

TEST_F(RecordingMixerTest, ChannelOutsideEightIsRefused) {
    ASSERT_TRUE(mixer.open());
    // The neighbours of the valid range 0 to 7, and one value far outside.
    for (int ch : {-1, 8, 100}) {
        EXPECT_FALSE(mixer.play(ch, click, false)) << ch;
        EXPECT_EQ(mixer.playing(ch), "") << ch;
        EXPECT_FALSE(mixer.looping(ch)) << ch;
        mixer.stop(ch); // must not touch anything
    }
    EXPECT_TRUE(mixer.heard().empty());
    ASSERT_FALSE(mixer.calls().empty());
    // Entry 0 is the open, so entry 1 is the refused play on -1, the first channel tried.
    EXPECT_EQ(mixer.calls()[1], (MixerCall{0, Op::PlayRefused, -1, click, false}));
}

TEST_F(RecordingMixerTest, MissingOrBrokenWaveIsRefusedAndSilencesTheChannel) {
    const std::string broken = dir.file("broken.wav", "RIFF....WAVEdata");
    const std::string missing = (dir.path() / "missing.wav").string();
    ASSERT_TRUE(mixer.open());
    for (const std::string& bad : {broken, missing, dir.path().string(), std::string()}) {
        // The loop is started afresh in each round, so the silence afterwards comes from the
        // refused play: a bad wave still ends what the channel had.
        ASSERT_TRUE(mixer.play(6, loop, true));
        EXPECT_FALSE(mixer.play(6, bad, false)) << bad;
        EXPECT_EQ(mixer.playing(6), "") << bad;
        EXPECT_FALSE(mixer.looping(6)) << bad;
        EXPECT_EQ(mixer.calls().back().op, Op::PlayRefused) << bad;
    }
}

TEST_F(RecordingMixerTest, OpenFailureLeavesMixerClosed) {
    // A one-shot failure, used up by the next open; setOpenFails below lasts until it is switched
    // off.
    mixer.failNextOpen();
    EXPECT_FALSE(mixer.open());
    EXPECT_FALSE(mixer.isOpen());
    EXPECT_FALSE(mixer.play(0, loop, true));
    EXPECT_TRUE(mixer.open()) << "only the next open fails";

    mixer.close();
    mixer.setOpenFails(true);
    EXPECT_FALSE(mixer.open());
    EXPECT_FALSE(mixer.open());
    mixer.setOpenFails(false);
    EXPECT_TRUE(mixer.open());
}

TEST_F(RecordingMixerTest, RecordsEveryCallWithTheClocksTime) {
    // Ten microseconds pass between groups of calls, so the stamps run 0, 10, 20, 30, 40, and
    // calls that share a stamp are told apart by their order.
    mixer.failNextOpen();
    mixer.open();
    clock.advance(10);
    mixer.open();
    clock.advance(10);
    mixer.play(2, click, false);
    clock.advance(10);
    mixer.play(9, click, false);
    mixer.play(5, voice, true);
    clock.advance(10);
    mixer.stop(5);
    mixer.close();
    mixer.play(1, voice, false);

    // Channel -1 marks calls that concern no single channel. A refused play keeps the file and
    // channel it was asked for, even 9, which does not exist.
    const std::vector<MixerCall> expected = {
        {0, Op::OpenFailed, -1, "", false}, {10, Op::Open, -1, "", false},
        {20, Op::Play, 2, click, false},    {30, Op::PlayRefused, 9, click, false},
        {30, Op::Play, 5, voice, true},     {40, Op::Stop, 5, "", false},
        {40, Op::Close, -1, "", false},     {40, Op::PlayRefused, 1, voice, false},
    };
    EXPECT_EQ(mixer.calls(), expected);
    // heard holds the accepted plays, entries 2 and 4, without the refused ones on channels 9 and
    // 1.
    EXPECT_EQ(mixer.heard(), (std::vector<MixerCall>{expected[2], expected[4]}));

    std::vector<std::pair<int64_t, std::string>> lines;
    for (const TraceEntry& e : trace.entries()) lines.emplace_back(e.micros, e.what);
    const std::vector<std::pair<int64_t, std::string>> expectedLines = {
        {0, "sound open failed"},
        {10, "sound open"},
        {20, "sound play 2 " + click + " once"},
        {30, "sound play 9 " + click + " once refused"},
        {30, "sound play 5 " + voice + " loop"},
        {40, "sound stop 5"},
        {40, "sound close"},
        {40, "sound play 1 " + voice + " once refused"},
    };
    EXPECT_EQ(lines, expectedLines);
}

TEST_F(RecordingMixerTest, DisabledTraceStaysEmptyButCallsAreKept) {
    trace.setEnabled(false);
    mixer.open();
    mixer.play(0, loop, true);
    EXPECT_TRUE(trace.entries().empty());
    // The open and the play: the call list does not depend on the trace.
    EXPECT_EQ(mixer.calls().size(), 2u);
}

} // namespace
} // namespace plat

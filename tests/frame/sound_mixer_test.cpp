/*
 * Sends plays, loops and stops through playSound and SoundMixer to a recording mixer, and checks
 * both the calls made and the state left behind. A play keeps the lower-cased path in
 * ChannelPlays, puts the wave's handle in the WaveHandles slot of its channel and then starts it
 * on the mixer. All of this needs a session opened by InitMixer; after CloseMixer requests are
 * dropped until it is opened again. The order of calls matters as much as the result, so most
 * tests clear the record just before the step they examine.
 */
#include "frame/play_sound.h"
#include "frame/sound_mixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/recorded_message_boxes.h"
#include "platform/sound/recording_mixer.h"
#include "platform/system/clock.h"
#include "platform/system/trace.h"
#include "tests/frame/fixture_files.h"

namespace {

using Op = plat::MixerCall::Op;

// Drive D holds a few waves in mixed-case folders; the session is open.
class Sound : public testing::Test {
protected:
    // InitMixer answers -1 for success. The paths kept here have the case used on disk, so
    // comparing them with what the mixer plays shows that a name in another case was resolved to
    // the real file.
    Sound() {
        drives.setDrive('D', driveD.path().string());
        cabin = driveD.file("Sfx/Csm10sec.wav", frame_test::silentWav());
        click = driveD.file("buttons/csmclick.wav", frame_test::silentWav());
        call = driveD.file("misscon/MC187.wav", frame_test::silentWav());
        EXPECT_EQ(sound.InitMixer(), -1);
        mixer.clearCalls();
    }

    void play(const std::string& path, int16_t channel, int16_t mode) {
        playSound(S, sound, path, channel, mode);
    }

    std::vector<Op> ops() const {
        std::vector<Op> out;
        for (const auto& c : mixer.calls()) out.push_back(c.op);
        return out;
    }

    frame_test::TempFolder driveD;
    plat::DriveMap drives;
    plat::RecordingMixer mixer;
    MissionState S;
    // Built from S, mixer and drives, so it has to be declared after them: members are constructed
    // in the order of declaration.
    SoundMixer sound{S, mixer, drives};
    std::string cabin, click, call;
};

// The calls are listed in the order expected on a channel that has played nothing yet.
struct ModeCase {
    const char* name;
    int16_t mode;
    std::vector<Op> calls;
    bool loops;
};

TEST_F(Sound, ModesOnAnIdleChannel) {
    const ModeCase cases[] = {
        {"once", kPlayOnce, {Op::Play}, false},
        {"loop stops first", kPlayLoop, {Op::Stop, Op::Play}, true},
        {"stop only", kPlayStop, {Op::Stop}, false},
        {"unknown mode", 3, {}, false},
        {"negative mode", -1, {}, false},
    };
    for (const ModeCase& c : cases) {
        // Each case gets its own mixer and state, since a wave left in the slot by one mode would
        // add a Stop to the next.
        plat::RecordingMixer fresh;
        MissionState state;
        SoundMixer module(state, fresh, drives);
        ASSERT_EQ(module.InitMixer(), -1);
        fresh.clearCalls();
        playSound(state, module, "D:\\SFX\\CSM10SEC.WAV", 3, c.mode);
        std::vector<Op> got;
        for (const auto& made : fresh.calls()) got.push_back(made.op);
        EXPECT_EQ(got, c.calls) << c.name;
        // An unknown mode must do nothing at all: 3 and -1 make no call and leave the file name
        // empty.
        const bool plays = c.mode == kPlayOnce || c.mode == kPlayLoop;
        EXPECT_EQ(fresh.playing(3), plays ? cabin : "") << c.name;
        EXPECT_EQ(fresh.looping(3), c.loops) << c.name;
        EXPECT_EQ(state.ChannelPlays[3].FileName.empty(), !plays) << c.name;
    }
}

TEST_F(Sound, PathIsKeptAndOpenedLowerCased) {
    play("D:\\SFX\\CSM10SEC.WAV", 0, kPlayLoop);
    // The state holds the legacy path in lower case, while the mixer is given the host path with
    // its case on disk.
    EXPECT_EQ(S.ChannelPlays[0].FileName, "d:\\sfx\\csm10sec.wav");
    EXPECT_EQ(S.ChannelPlays[0].Loops, -1);
    EXPECT_EQ(mixer.playing(0), cabin);
    play("D:\\MISSCON\\mc187.WAV", 0, kPlayOnce);
    EXPECT_EQ(S.ChannelPlays[0].FileName, "d:\\misscon\\mc187.wav");
    EXPECT_EQ(S.ChannelPlays[0].Loops, 0);
}

TEST_F(Sound, OnceReplacesALoopAfterStoppingIt) {
    play("D:\\sfx\\csm10sec.wav", 0, kPlayLoop);
    mixer.clearCalls();
    play("D:\\misscon\\MC187.wav", 0, kPlayOnce);
    // Playing once makes no Stop on an idle channel; this one comes from replacing the wave that
    // the loop left in the slot.
    ASSERT_EQ(ops(), (std::vector<Op>{Op::Stop, Op::Play}));
    EXPECT_EQ(mixer.calls()[1].path, call);
    EXPECT_FALSE(mixer.calls()[1].loop);
    EXPECT_EQ(mixer.playing(0), call);
    EXPECT_FALSE(mixer.looping(0));
}

TEST_F(Sound, LoopAgainRestartsFromTheStart) {
    play("D:\\sfx\\csm10sec.wav", 0, kPlayLoop);
    mixer.clearCalls();
    play("D:\\sfx\\csm10sec.wav", 0, kPlayLoop);
    // The loop's own stop, then the reload's stop of the old wave, then the fresh play.
    EXPECT_EQ(ops(), (std::vector<Op>{Op::Stop, Op::Stop, Op::Play}));
    EXPECT_TRUE(mixer.looping(0));
}

TEST_F(Sound, StopLeavesTheWaveInItsSlot) {
    play("D:\\sfx\\csm10sec.wav", 4, kPlayLoop);
    const int32_t wave = S.WaveHandles.at(4);
    ASSERT_NE(wave, 0);
    // Stopping takes no account of the path, so the empty one must not overwrite the remembered
    // file name.
    play("", 4, kPlayStop);
    EXPECT_EQ(mixer.playing(4), "");
    EXPECT_EQ(S.WaveHandles.at(4), wave);
    EXPECT_EQ(S.ChannelPlays[4].FileName, "d:\\sfx\\csm10sec.wav");
}

TEST_F(Sound, SlotTableGrowsToTheChannelKeepingItsCells) {
    play("D:\\buttons\\csmclick.wav", 2, kPlayOnce);
    ASSERT_EQ(S.WaveHandles.size(), 3U);
    // Copied by value, because growing the table may move its cells. The size is the channel
    // number plus one: channel 2 gives three cells, channel 6 gives seven, and the skipped cells
    // hold 0.
    const int32_t clickWave = S.WaveHandles[2];
    play("D:\\sfx\\csm10sec.wav", 6, kPlayOnce);
    ASSERT_EQ(S.WaveHandles.size(), 7U);
    EXPECT_EQ(S.WaveHandles[2], clickWave);
    EXPECT_EQ(S.WaveHandles[4], 0);
    EXPECT_NE(S.WaveHandles[6], 0);
    EXPECT_EQ(mixer.playing(2), click);
}

TEST_F(Sound, FlushWvMxLeavesChannelSevenPlaying) {
    for (int16_t ch = 0; ch < 8; ++ch) play("D:\\sfx\\csm10sec.wav", ch, kPlayLoop);
    mixer.clearCalls();
    flushWvMx(sound);
    std::vector<int> stopped;
    for (const auto& c : mixer.calls()) {
        EXPECT_EQ(c.op, Op::Stop);
        stopped.push_back(c.channel);
    }
    // A loop runs on all eight channels beforehand, so the list proves both the order of the stops
    // and that channel 7 gets none.
    EXPECT_EQ(stopped, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    for (int ch = 0; ch < 7; ++ch) EXPECT_EQ(mixer.playing(ch), "") << ch;
    EXPECT_EQ(mixer.playing(7), cabin);
    EXPECT_TRUE(mixer.looping(7));
}

TEST_F(Sound, ChannelOutsideTheEightDoesNothing) {
    // Channels 0 to 7 are valid; these are the neighbours on both sides and the largest int16_t.
    // The range has to be checked before the channel is used as an index or the slot table grows
    // to fit it.
    for (int16_t ch : {int16_t{-1}, int16_t{8}, int16_t{9}, int16_t{32767}}) {
        for (int16_t mode : {kPlayOnce, kPlayLoop, kPlayStop})
            play("D:\\sfx\\csm10sec.wav", ch, mode);
    }
    EXPECT_TRUE(mixer.calls().empty());
    for (const ChannelPlay& p : S.ChannelPlays) EXPECT_EQ(p.FileName, "");
}

TEST_F(Sound, MissingFileIsSilentAndStillReplaces) {
    play("D:\\sfx\\csm10sec.wav", 1, kPlayLoop);
    play("D:\\sfx\\nothere.wav", 1, kPlayOnce);
    EXPECT_EQ(mixer.playing(1), "");
    // The old loop is stopped and its handle replaced by 0 even though the new file cannot be
    // loaded, so the channel falls silent instead of going on with the old sound.
    EXPECT_EQ(S.WaveHandles.at(1), 0);
    // The one sound heard is the first loop; neither failed request may add to it.
    EXPECT_EQ(mixer.heard().size(), 1U);
    // A missing drive too.
    play("Q:\\sfx\\csm10sec.wav", 1, kPlayOnce);
    EXPECT_EQ(mixer.heard().size(), 1U);
}

TEST_F(Sound, ClosedSessionIsSilentUntilReopened) {
    play("D:\\sfx\\csm10sec.wav", 0, kPlayLoop);
    play("D:\\buttons\\csmclick.wav", 5, kPlayOnce);
    mixer.clearCalls();
    sound.CloseMixer();
    // Stops what had a wave, slot by slot, then closes; the slot table keeps its handles.
    EXPECT_EQ(ops(), (std::vector<Op>{Op::Stop, Op::Stop, Op::Close}));
    EXPECT_EQ(mixer.calls()[0].channel, 0);
    EXPECT_EQ(mixer.calls()[1].channel, 5);
    EXPECT_EQ(S.MixerHandle, 0);
    // The handles outlive the session, so a slot other than 0 does not mean that it can be played;
    // MixerHandle tells whether a session is open.
    EXPECT_NE(S.WaveHandles.at(5), 0);

    mixer.clearCalls();
    for (int16_t mode : {kPlayOnce, kPlayLoop, kPlayStop}) play("D:\\sfx\\csm10sec.wav", 3, mode);
    flushWvMx(sound);
    sound.CloseMixer();
    // With no session even the stop mode, the flush and a second CloseMixer must not reach the
    // mixer.
    EXPECT_TRUE(mixer.calls().empty());

    EXPECT_EQ(sound.InitMixer(), -1);
    // Opening again resets the table to its start value of one empty cell, so handles from the
    // closed session cannot be used in the new one.
    EXPECT_EQ(S.WaveHandles, std::vector<int32_t>{0});
    EXPECT_NE(S.MixerHandle, 0);
    play("D:\\sfx\\csm10sec.wav", 0, kPlayLoop);
    EXPECT_EQ(mixer.playing(0), cabin);
    EXPECT_TRUE(mixer.looping(0));
}

TEST_F(Sound, MixerThatWillNotOpenShowsTheStartUpMessage) {
    // The constructor has already opened a session, so it is closed before opening is made to
    // fail.
    sound.CloseMixer();
    mixer.setOpenFails(true);
    plat::VirtualClock clock;
    plat::Trace trace;
    plat::RecordedMessageBoxes boxes(clock, trace);

    EXPECT_FALSE(openMixerOrExplain(sound, boxes, kMixerStartupFailure));
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.shown()[0].text, "Unable to Initialize WaveMix.\rPlease Restart Windows");
    EXPECT_EQ(S.MixerHandle, 0);
    EXPECT_EQ(S.WaveHandles, std::vector<int32_t>{0});

    mixer.clearCalls();
    play("D:\\sfx\\csm10sec.wav", 0, kPlayOnce);
    EXPECT_TRUE(mixer.heard().empty());

    mixer.setOpenFails(false);
    EXPECT_TRUE(openMixerOrExplain(sound, boxes, kMixerReopenFailure));
    // Still the one box from the failure: opening with success shows none.
    EXPECT_EQ(boxes.shown().size(), 1U);
    // No second failure is staged, so the reopening text is checked on the constant itself.
    EXPECT_EQ(std::string(kMixerReopenFailure), "Unable to Initialize WaveMix DLL");
}

} // namespace

/*
 * Checks the WAV header reader in its two forms, readWavInfo for a path and checkWav for bytes in
 * memory. Valid files from the fixture must give back their format, data size and duration; the
 * shared list of bad files must be refused by both forms.
 */
#include "platform/sound/wav_info.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/platform/sound/wav_fixture.h"

namespace plat {
namespace {

using namespace plat::testing;

class WavInfoTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(WavInfoTest, ReadsFormatAndDurationOfValidFiles) {
    struct Case {
        WavSpec spec;
        int64_t micros;
    };
    const Case cases[] = {
        {{1, 1, 22050, 16, 500}, 500'000},
        {{1, 2, 44100, 16, 250}, 250'000},
        {{1, 1, 11025, 8, 1000}, 1'000'000},
    };
    for (const Case& c : cases) {
        const auto info = readWavInfo(dir.file("a.wav", sineWav(c.spec)));
        ASSERT_TRUE(info) << c.spec.rate << " Hz " << c.spec.channels << " ch";
        EXPECT_EQ(info->channels, c.spec.channels);
        EXPECT_EQ(info->sampleRate, c.spec.rate);
        EXPECT_EQ(info->bitsPerSample, c.spec.bits);
        EXPECT_EQ(info->durationMicros(), c.micros);
    }
}

TEST_F(WavInfoTest, SkipsOtherChunksIncludingOddSizedOnes) {
    const WavSpec spec{1, 1, 8000, 16, 100};
    const std::string bytes =
        riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(spec)) +
             chunk("junk", std::string(7, 'x')) + chunk("data", sineSamples(spec)));
    const auto info = readWavInfo(dir.file("list.wav", bytes));
    ASSERT_TRUE(info);
    // 8000 Hz for 100 ms is 800 frames of 2 bytes.
    EXPECT_EQ(info->dataBytes, 1600u);
    EXPECT_EQ(info->durationMicros(), 100'000);
}

// Whatever a mixer could choke on is refused before it sees it, in memory and on disk alike.
TEST_F(WavInfoTest, RefusesBrokenAndHostileFiles) {
    for (const NamedBytes& c : refusedWavs()) {
        EXPECT_FALSE(readWavInfo(dir.file("bad.wav", c.bytes))) << c.name;
        EXPECT_FALSE(checkWav(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()))
            << c.name;
    }
    // No bytes at all must be refused without reading through the pointer.
    EXPECT_FALSE(checkWav(nullptr, 0));
}

TEST_F(WavInfoTest, AcceptsEveryFormatTheMixersPlay) {
    // The rates 8000 and 96000 are the outermost ones accepted: refusedWavs has 7999 and 96001.
    for (const WavSpec& spec : {WavSpec{1, 1, 8000, 8, 10}, WavSpec{1, 2, 96000, 16, 10},
                                WavSpec{1, 1, 44100, 24, 10}, WavSpec{1, 2, 22050, 32, 10},
                                WavSpec{3, 1, 48000, 32, 10}, WavSpec{3, 2, 11025, 64, 10}}) {
        const std::string bytes = sineWav(spec);
        const auto info = checkWav(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ASSERT_TRUE(info) << spec.format << " " << spec.bits << " bits " << spec.rate << " Hz";
        // 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk header.
        EXPECT_EQ(info->dataOffset, 44u);
        EXPECT_EQ(info->dataBytes, sineSamples(spec).size());
        EXPECT_EQ(readWavInfo(dir.file("ok.wav", bytes))->dataBytes, info->dataBytes);
    }
}

TEST_F(WavInfoTest, RefusesMissingFileFolderAndFifo) {
    EXPECT_FALSE(readWavInfo((dir.path() / "nothing.wav").string()));
    // POSIX lets a folder be opened for reading, so a successful open alone does not prove there
    // is a file.
    EXPECT_FALSE(readWavInfo(dir.path().string()));
    const std::string fifo = (dir.path() / "fifo.wav").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(readWavInfo(fifo)); // at once: no writer ever comes
}

} // namespace
} // namespace plat

#include "platform/sound/wav_info.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(info->dataBytes, 1600u);
    EXPECT_EQ(info->durationMicros(), 100'000);
}

TEST_F(WavInfoTest, TruncatedDataCountsOnlyWhatIsThere) {
    const WavSpec spec{1, 1, 10000, 16, 100}; // 2000 bytes of samples
    std::string bytes = sineWav(spec);
    bytes.resize(bytes.size() - 1000);
    const auto info = readWavInfo(dir.file("cut.wav", bytes));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dataBytes, 1000u);
    EXPECT_EQ(info->durationMicros(), 50'000);
}

TEST_F(WavInfoTest, RefusesBrokenFiles) {
    const WavSpec spec;
    const std::string fmt = chunk("fmt ", fmtBody(spec));
    const std::string data = chunk("data", sineSamples(spec));
    WavSpec noChannels = spec;
    noChannels.channels = 0;
    WavSpec noRate = spec;
    noRate.rate = 0;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"text", "this is not a sound at all, just some words"},
        {"riff of another form", riff(fmt + data, "AVI ")},
        {"short riff header", "RIFF" + le32(16) + "WAV"},
        {"no fmt chunk", riff(data)},
        {"no data chunk", riff(fmt)},
        {"fmt too short", riff(chunk("fmt ", fmtBody(spec).substr(0, 10)) + data)},
        {"fmt cut by end of file", riff(fmt).substr(0, 30)},
        {"zero channels", riff(chunk("fmt ", fmtBody(noChannels)) + data)},
        {"zero rate", riff(chunk("fmt ", fmtBody(noRate)) + data)},
    };
    for (const Case& c : cases) EXPECT_FALSE(readWavInfo(dir.file("bad.wav", c.bytes))) << c.name;
}

TEST_F(WavInfoTest, RefusesMissingFileAndFolder) {
    EXPECT_FALSE(readWavInfo((dir.path() / "nothing.wav").string()));
    EXPECT_FALSE(readWavInfo(dir.path().string()));
}

} // namespace
} // namespace plat

// The radio link: when it is up, what the AOS lamp and the reply box do, the draw of the
// required stations and the chatter.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/legacy/text.h"
#include "tests/csm/radio_console_fixture.h"

namespace {

// Sets up tuning, bands and power in the shared mission state, then checks the link flag, lamp,
// reply box and channel five after the radio code runs. The link cases plant their inputs and make
// a single updateRadioSig call, while the draw and chatter tests call repeatedly with virtual time
// moved on in between. SetUp puts silent clips from 1mcc1.WAV to 25mcc25.WAV on the drive before a
// test starts, so the chatter has files to play.
struct RadioLink : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        for (int k = 0; k < 25; ++k) {
            const std::string n = std::to_string(k + 1);
            driveC.file("hdaudio/" + n + "mcc" + n + ".WAV", frame_test::silentWav());
        }
    }
};

// Flags hold -1 for on and 0 for off. linkUsesBravo picks the band by value: 0 needs OMNI and
// power, 1 needs BRAVO only, and 2 matches neither, so the link is down with both bands on.
struct LinkCase {
    const char* name;
    int16_t primeTuned, secondTuned; // the tuned stations; 2 and 3 are required
    int16_t linkUsesBravo, omni, bravo, power;
    int16_t signalLost, linkBefore;
    // With 7 in front the update changes nothing, so even mistuned stations without power keep the
    // link, the lamp and the text.
    int16_t consoleView;
    bool up;           // the link is up: lamp and box as they were, unless the signal is lost
    int16_t linkAfter; // MCLinkUp
    bool lampAfter;
};

struct LinkRule : RadioLink, ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkRule, LampReplyBoxAndLinkFlagFollowTheTuningAndTheBand) {
    const LinkCase& c = GetParam();
    S().PrimeStationRequired = 2;
    S().SecondStationRequired = 3;
    S().PrimeStation = c.primeTuned;
    S().SecondStation = c.secondTuned;
    S().LinkUsesBravo = c.linkUsesBravo;
    S().OmniBandOn = c.omni;
    S().BravoBandOn = c.bravo;
    S().RadioPowerOn = c.power;
    S().SignalLost = c.signalLost;
    S().MCLinkUp = c.linkBefore;
    S().ConsoleView = c.consoleView;
    // Lamp, box and text start on, so a cleared one after the update was cleared by the update
    // itself.
    csm().imgCSM3Aos.setVisible(true);
    csm().FeedBack.setVisible(true);
    csm().FeedBack.setEnabled(true);
    csm().FeedBack.setText("go");

    frmTime().updateRadioSig();

    EXPECT_EQ(S().MCLinkUp, c.linkAfter);
    EXPECT_EQ(csm().imgCSM3Aos.Visible(), c.lampAfter);
    EXPECT_TRUE(csm().FeedBack.Visible()); // never touched
    EXPECT_EQ(csm().FeedBack.Enabled(), c.up);
    EXPECT_EQ(csm().FeedBack.Text(), c.up ? "go" : "");
}

// Signal loss puts out the lamp but freezes the flag while the tuning is good: linkBefore 0 stays
// 0, -1 stays -1, and the box keeps "go". Mistuned during a loss, the link still drops and the box
// is emptied.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkRule,
    ::testing::Values(
        LinkCase{"OmniWithPower", 2, 3, 0, -1, 0, -1, 0, 0, 3, true, -1, true},
        LinkCase{"OmniWithoutPower", 2, 3, 0, -1, 0, 0, 0, -1, 3, false, 0, false},
        LinkCase{"OmniOff", 2, 3, 0, 0, -1, -1, 0, -1, 2, false, 0, false},
        LinkCase{"BravoWithoutPowerOrOmni", 2, 3, 1, 0, -1, 0, 0, 0, 1, true, -1, true},
        LinkCase{"BravoOff", 2, 3, 1, -1, 0, -1, 0, -1, 3, false, 0, false},
        LinkCase{"OtherBandValue", 2, 3, 2, -1, -1, -1, 0, -1, 3, false, 0, false},
        LinkCase{"PrimeMistuned", 999, 3, 0, -1, -1, -1, 0, -1, 3, false, 0, false},
        LinkCase{"SecondMistuned", 2, 2, 1, -1, -1, -1, 0, -1, 3, false, 0, false},
        LinkCase{"UpDuringLossKeepsDown", 2, 3, 0, -1, 0, -1, -1, 0, 3, true, 0, false},
        LinkCase{"UpDuringLossKeepsUp", 2, 3, 0, -1, 0, -1, -1, -1, 3, true, -1, false},
        LinkCase{"DownDuringLoss", 999, 3, 0, -1, 0, -1, -1, -1, 3, false, 0, false},
        LinkCase{"FlightScreenInFront", 999, 999, 0, 0, 0, 0, 0, -1, 7, true, -1, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RadioLink, EachDrawAnnouncesItsPairAndLeavesTheDialsAlone) {
    // Keyed by the primary station; the value is the second station with its announcement, whose
    // number is that of the second station.
    const std::map<int16_t, std::pair<int16_t, std::string>> pairs = {{1, {2, "freq2.wav"}},
                                                                      {2, {5, "freq5.wav"}},
                                                                      {3, {1, "freq1.wav"}},
                                                                      {4, {4, "freq4.wav"}},
                                                                      {5, {3, "freq3.wav"}}};
    // 999 is no station of the table, so finding it again after 200 draws shows the draw sets only
    // the required stations.
    S().PrimeStation = 999;
    S().SecondStation = 999;
    std::set<int16_t> drawn;
    for (int n = 0; n < 200; ++n) {
        h.runFor(csm_test::kSecond / 7); // the reseed takes the time of day
        frmTime().PlayRadioFreq();
        const auto row = pairs.find(S().PrimeStationRequired);
        ASSERT_NE(row, pairs.end()) << S().PrimeStationRequired;
        EXPECT_EQ(S().SecondStationRequired, row->second.first);
        EXPECT_EQ(heard(5), "c:\\hdaudio\\" + row->second.second);
        drawn.insert(S().PrimeStationRequired);
    }
    EXPECT_EQ(drawn.size(), 5U);
    EXPECT_EQ(S().PrimeStation, 999);
    EXPECT_EQ(S().SecondStation, 999);
}

TEST_F(RadioLink, DrawFourIsHeardWithThePrimaryDialAtSevenAndTheSecondAtEight) {
    for (int n = 0; n < 500 && S().PrimeStationRequired != 4; ++n) {
        h.runFor(csm_test::kSecond / 7);
        frmTime().PlayRadioFreq();
    }
    ASSERT_EQ(S().PrimeStationRequired, 4);
    // Each dial starts one step short, so one spin-up brings it to its place: 6 to 7, then 7 to 8.
    // The link stays at 0 after the first, because both stations have to match.
    S().PrimeDialPosition = 6;
    S().SecondDialPosition = 7;
    csm().RadioPrime_SpinUp();
    EXPECT_EQ(S().MCLinkUp, 0);
    csm().RadioSecond_SpinUp();
    EXPECT_EQ(S().MCLinkUp, -1);
    EXPECT_TRUE(csm().imgCSM3Aos.Visible());
}

TEST_F(RadioLink, ChatterPlaysOneOfTheTwentyFiveClipsOnChannelFive) {
    std::set<std::string> clips;
    for (int k = 0; k < 25; ++k) clips.insert(plat::LCase(S().ChatterClips.get(k)));
    std::set<std::string> heardClips;
    // An even draw would play each of the 25 clips about 60 times in 1500 calls, enough for the
    // final comparison to expect the full set.
    for (int n = 0; n < 1500; ++n) {
        h.runFor(csm_test::kSecond / 7);
        timeline().UpdateRadioChat();
        ASSERT_EQ(clips.count(heard(5)), 1U) << heard(5);
        heardClips.insert(heard(5));
    }
    EXPECT_EQ(heardClips, clips);
}

} // namespace

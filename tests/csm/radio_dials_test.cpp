// The two radio dials: knob positions with wrap-around, read-outs, tuning voices, stations, and
// the link re-evaluated on each move.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "tests/csm/radio_console_fixture.h"

namespace {

// Drives the two radio dials through simulated arrow presses or direct handler calls, then reads
// back the mission state, the digit pictures and the last sound on channel 6. The fixture presets
// both stations, because a move writes just one of them and the link is judged on the pair. The
// parameterised cases check single moves, the round trip checks a full turn, and the last two
// tests check the link result that the same move produces. Setting a dial position by hand tunes
// nothing, so a test either sets the matching station too or makes a move first.
struct Dials : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        // Required stations no dial move below completes, so the link stays down.
        S().PrimeStationRequired = 1;
        S().SecondStationRequired = 1;
        S().PrimeStation = 1;
        S().SecondStation = 5;
    }
    // A player's press on the dial's upper or lower arrow.
    void press(bool prime, bool up) {
        // ASSERT_TRUE leaves this helper only, so the calling test goes on after a failed spin.
        ASSERT_TRUE(h.spin("frmLunar", prime ? "RadioPrime" : "RadioSecond", up));
        // The simulated clock advances a tenth of a second so that the move is finished before
        // anything is read.
        h.runFor(csm_test::kSecond / 10);
    }
    // Returned by reference so that a test can place the knob directly, even at values no press
    // reaches, such as 57 or -4.
    int16_t& position(bool prime) { return prime ? S().PrimeDialPosition : S().SecondDialPosition; }
    int16_t station(bool prime) { return prime ? S().PrimeStation : S().SecondStation; }
    plat::Picture digit(int d) { return frmTime().imgdnum(d).Picture(); }
};

// Positions run from 1 to 10, and 999 is the station value where nothing is tuned. The prime dial
// tunes on odd positions, (position + 1) / 2, so 7 gives station 4. The second dial tunes on even
// ones, position / 2, so 8 also gives station 4.
struct MoveCase {
    const char* name;
    bool prime, up;
    int16_t from, to;
    int16_t station;
    std::array<int, 4> frequency;
    std::array<int, 3> channel;
    const char* voice;
};

struct DialMove : Dials, ::testing::WithParamInterface<MoveCase> {};

// The read-outs are checked by comparing each digit's picture with the one frmTime holds for that
// number, so 1307 must appear as the pictures of 1, 3, 0 and 7 in that order.
TEST_P(DialMove, ShowsThePositionTunesItsStationAndLeavesTheOtherDial) {
    const MoveCase& c = GetParam();
    position(c.prime) = c.from;
    // Taken before the press, since the other dial's station must come through unchanged.
    const int16_t otherBefore = station(!c.prime);

    press(c.prime, c.up);

    EXPECT_EQ(position(c.prime), c.to);
    EXPECT_EQ(station(c.prime), c.station);
    EXPECT_EQ(station(!c.prime), otherBefore);
    // The expected path is in lower case because heard() returns it that way, although the fixture
    // creates the files as 1TUNE.
    EXPECT_EQ(heard(6), std::string("d:\\misscon\\") + c.voice);
    auto& frequency = c.prime ? csm().imgfreq : csm().imgfreq2;
    auto& channel = c.prime ? csm().imgchan1 : csm().imgchan2;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frequency(i).Picture(), digit(c.frequency[i])) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(channel(i).Picture(), digit(c.channel[i])) << i;
}

// Every row of the position table is reached once, each dial both ways across its wrap.
INSTANTIATE_TEST_SUITE_P(
    Positions, DialMove,
    ::testing::Values(
        MoveCase{"PrimeFromZeroUp", true, true, 0, 1, 1, {1, 3, 0, 7}, {1, 0, 5}, "1tune3.wav"},
        MoveCase{
            "PrimeFromZeroDown", true, false, 0, 10, 999, {1, 2, 2, 2}, {2, 2, 5}, "1tune5.wav"},
        MoveCase{
            "SecondTenUpWraps", false, true, 10, 1, 999, {1, 3, 0, 7}, {1, 0, 5}, "1tune3.wav"},
        MoveCase{
            "SecondOneDownWraps", false, false, 1, 10, 5, {1, 2, 2, 2}, {2, 2, 5}, "1tune5.wav"},
        MoveCase{"SecondToTwo", false, false, 3, 2, 1, {1, 4, 5, 3}, {1, 2, 1}, "1tune2.wav"},
        MoveCase{"PrimeToThree", true, false, 4, 3, 2, {1, 2, 1, 1}, {1, 3, 5}, "1tune4.wav"},
        MoveCase{"SecondToFour", false, true, 3, 4, 2, {1, 2, 9, 2}, {1, 9, 5}, "1tune4.wav"},
        MoveCase{"PrimeToFive", true, true, 4, 5, 3, {1, 2, 5, 8}, {2, 1, 2}, "1tune1.wav"},
        MoveCase{"SecondToSix", false, true, 5, 6, 3, {1, 0, 9, 9}, {2, 1, 5}, "1tune1.wav"},
        MoveCase{"PrimeToSeven", true, true, 6, 7, 4, {1, 3, 1, 3}, {2, 1, 6}, "1tune2.wav"},
        MoveCase{"SecondToEight", false, true, 7, 8, 4, {1, 2, 7, 7}, {2, 1, 7}, "1tune3.wav"},
        MoveCase{"PrimeToNine", true, true, 8, 9, 5, {1, 0, 1, 2}, {2, 2, 2}, "1tune5.wav"},
        MoveCase{"PrimeOutOfRangeUp", true, true, 57, 1, 1, {1, 3, 0, 7}, {1, 0, 5}, "1tune3.wav"},
        MoveCase{"PrimeOutOfRangeDown",
                 true,
                 false,
                 -4,
                 10,
                 999,
                 {1, 2, 2, 2},
                 {2, 2, 5},
                 "1tune5.wav"}),
    [](const auto& test) { return std::string(test.param.name); });

// Ten steps visit ten positions, of which five tune stations 1 to 5 and the other five give 999.
// The set folds those repeats into one entry, which leaves six values.
TEST_F(Dials, TenStepsGoRoundToTheStartTuningEachStationOnce) {
    for (bool prime : {true, false}) {
        for (bool up : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (prime ? "prime " : "second ") << (up ? "up" : "down"));
            position(prime) = 4;
            // This first press makes the station agree with the knob, which was placed by hand.
            // Going up on the prime dial it moves 4 to 5 and tunes station 3, a valid start to
            // compare with after the full turn.
            press(prime, up);
            const int16_t startStation = station(prime);
            const int16_t start = position(prime);
            std::set<int16_t> tuned;
            for (int i = 0; i < 10; ++i) {
                press(prime, up);
                tuned.insert(station(prime));
            }
            EXPECT_EQ(position(prime), start);
            EXPECT_EQ(station(prime), startStation);
            EXPECT_EQ(tuned, (std::set<int16_t>{1, 2, 3, 4, 5, 999}));
        }
    }
}

TEST_F(Dials, AMoveThatCompletesTheLinkLightsTheLampAtOnceAndTheNextPutsItOut) {
    S().PrimeStationRequired = 4;
    S().SecondStationRequired = 4;
    // Knob and station are set as matching pairs: second 8 with station 4, prime 6 with 999. Only
    // the prime station is then missing from the required 4 and 4.
    S().SecondDialPosition = 8;
    S().SecondStation = 4;
    S().PrimeDialPosition = 6;
    S().PrimeStation = 999;
    S().OmniBandOn = -1;
    S().RadioPowerOn = -1;
    S().LinkUsesBravo = 0;
    // The box is given text beforehand to show that gaining the link leaves it alone, while losing
    // the link empties and disables it without hiding it.
    csm().FeedBack.setVisible(true);
    csm().FeedBack.setEnabled(true);
    csm().FeedBack.setText("go");
    ASSERT_FALSE(csm().imgCSM3Aos.Visible());

    // The handler is called directly and no time is run afterwards, so the lamp has to change
    // within the call itself.
    csm().RadioPrime_SpinUp(); // to 7, station 4
    EXPECT_TRUE(csm().imgCSM3Aos.Visible());
    EXPECT_EQ(S().MCLinkUp, -1);
    EXPECT_EQ(csm().FeedBack.Text(), "go");

    csm().RadioPrime_SpinUp(); // to 8, nothing tuned
    EXPECT_FALSE(csm().imgCSM3Aos.Visible());
    EXPECT_EQ(S().MCLinkUp, 0);
    EXPECT_FALSE(csm().FeedBack.Enabled());
    EXPECT_EQ(csm().FeedBack.Text(), "");
    EXPECT_TRUE(csm().FeedBack.Visible());
}

// The voice is only an accompaniment: with its drive absent, the move must still change the
// station from 999 to 1 and complete the required pair 1 and 5.
TEST_F(Dials, WithoutVoiceFilesTheStationIsStillTunedAndTheLinkEvaluated) {
    S().AssetDrive = "Q:"; // no such drive
    S().PrimeStationRequired = 1;
    S().SecondStationRequired = 5;
    S().SecondStation = 5;
    S().PrimeDialPosition = 0;
    S().PrimeStation = 999;
    csm().RadioPrime_SpinUp();
    EXPECT_EQ(S().PrimeStation, 1);
    EXPECT_EQ(S().MCLinkUp, -1);
}

} // namespace

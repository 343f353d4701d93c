// The LM radio dials: the knob positions both consoles share, the LM's read-outs, the tuning
// voices, and the link judged again at each click.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "frame/dial_positions.h"
#include "tests/lm/lm_controls_fixture.h"

namespace {

// Turns the two radio dials by spin events and checks what a click does to the shared position,
// the tuned station, the digit pictures, the voice and the link. Tests write a start position
// straight into the mission state, then click and compare. Positions run in a ring from 1 to 10; 0
// is what a load leaves.
struct LmDials : lm_test::LmControls {
    void SetUp() override {
        LmControls::SetUp();
        // Required stations no move below completes, so the link stays down.
        S().PrimeStationRequired = 1;
        S().SecondStationRequired = 1;
        S().SecondStation = 5;
    }
    void press(bool prime, bool up) {
        ASSERT_TRUE(h.spin("frmLander", prime ? "RadioPrime" : "RadioSecond", up));
        h.runFor(csm_test::kSecond / 10);
    }
    // Returns a reference so that a test can place the dial; the station keeps its old value until
    // a click.
    int16_t& position(bool prime) { return prime ? S().PrimeDialPosition : S().SecondDialPosition; }
    int16_t station(bool prime) { return prime ? S().PrimeStation : S().SecondStation; }
    void expectShows(bool prime, const std::array<int, 4>& frequency,
                     const std::array<int, 3>& channel) {
        auto& f = prime ? lm().imgfreq : lm().imgfreq2;
        auto& c = prime ? lm().imgchan1 : lm().imgchan2;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f(i).Picture(), digit(frequency[i])) << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c(i).Picture(), digit(channel[i])) << i;
    }
};

TEST_F(LmDials, EachClickShowsThePositionPlaysItsVoiceAndTunesThatDialsStation) {
    // Position and station are different numbers: prime on 5 is station 3, second on 8 is station
    // 4, and 999 means no station. The digits follow the position alone, so second on 1 shows 1307
    // and 105 as prime does, though only prime has a station there. Down from 0 gives 10, up from
    // 10 gives 1.
    const struct {
        const char* name;
        bool prime, up;
        int16_t from, to, station;
        std::array<int, 4> frequency;
        std::array<int, 3> channel;
        const char* voice;
    } cases[] = {
        {"prime up from the load", true, true, 0, 1, 1, {1, 3, 0, 7}, {1, 0, 5}, "1tune3.wav"},
        {"prime down from the load",
         true,
         false,
         0,
         10,
         999,
         {1, 2, 2, 2},
         {2, 2, 5},
         "1tune5.wav"},
        {"second on 1 shows the primary's 1",
         false,
         true,
         0,
         1,
         999,
         {1, 3, 0, 7},
         {1, 0, 5},
         "1tune3.wav"},
        {"second on 2", false, true, 1, 2, 1, {1, 4, 5, 3}, {1, 2, 1}, "1tune2.wav"},
        {"prime on 5", true, true, 4, 5, 3, {1, 2, 5, 8}, {2, 1, 2}, "1tune1.wav"},
        {"second on 8", false, false, 9, 8, 4, {1, 2, 7, 7}, {2, 1, 7}, "1tune3.wav"},
        {"second wraps up", false, true, 10, 1, 999, {1, 3, 0, 7}, {1, 0, 5}, "1tune3.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        position(c.prime) = c.from;
        const int16_t other = station(!c.prime);
        press(c.prime, c.up);
        EXPECT_EQ(position(c.prime), c.to);
        EXPECT_EQ(station(c.prime), c.station);
        EXPECT_EQ(station(!c.prime), other);
        EXPECT_EQ(heard(6), std::string("d:\\misscon\\") + c.voice);
        expectShows(c.prime, c.frequency, c.channel);
    }
}

TEST_F(LmDials, TenClicksGoRoundPassingEachStationOfTheDialOnce) {
    for (bool prime : {true, false}) {
        for (bool up : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (prime ? "prime " : "second ") << (up ? "up" : "down"));
            // Must not be 0: no click leads back there, so ten clicks would not end at the start.
            position(prime) = 6;
            const int16_t start = position(prime);
            std::set<int16_t> tuned;
            int onStation = 0;
            for (int i = 0; i < 10; ++i) {
                press(prime, up);
                tuned.insert(station(prime));
                onStation += station(prime) != controls::kNoStation;
            }
            EXPECT_EQ(position(prime), start);
            EXPECT_EQ(tuned, (std::set<int16_t>{1, 2, 3, 4, 5, 999}));
            // The set alone would hide a station met twice. Second going up past 8 gets station 4
            // there, none on 9, station 5 on 10, none on 1 and station 1 on 2.
            EXPECT_EQ(onStation, 5);
        }
    }
}

TEST_F(LmDials, TheLoadPutsBothDialsBeforeTheirFirstPositionAndThePrimaryReadoutOnOne) {
    position(true) = 7;
    position(false) = 4;
    reload();
    EXPECT_EQ(position(true), 0);
    EXPECT_EQ(position(false), 0);
    expectShows(true, {1, 3, 0, 7}, {1, 0, 5});
    press(false, false);
    EXPECT_EQ(position(false), 10);
    EXPECT_EQ(station(false), 5);
}

TEST_F(LmDials, AClickOffTheRequiredStationPutsTheLinkOutAtOnce) {
    // Stations and positions are set separately and have to agree: prime on 7 and second on 8 both
    // mean station 4.
    linkUp(4, 4);
    position(true) = 7;
    position(false) = 8;
    lm().FeedBack2.setVisible(true);
    lm().FeedBack2.setEnabled(true);
    lm().FeedBack2.setText("roger");
    ASSERT_TRUE(lm().imgLM3AOS.Visible());

    // The handler is called directly and no time runs before the checks, so the click itself has
    // to judge the link, not a later timer tick.
    lm().RadioSecond_SpinUp(); // to 9: between stations
    EXPECT_FALSE(lm().imgLM3AOS.Visible());
    EXPECT_EQ(S().MCLinkUp, 0);
    EXPECT_FALSE(lm().FeedBack2.Enabled());
    EXPECT_EQ(lm().FeedBack2.Text(), "");
    EXPECT_TRUE(lm().FeedBack2.Visible()) << "the box stays where it was";

    lm().RadioSecond_SpinDown(); // back on 4
    EXPECT_TRUE(lm().imgLM3AOS.Visible());
    EXPECT_EQ(S().MCLinkUp, -1);
}

// The positions are one pair for both consoles.
TEST_F(LmDials, ADialTurnedOnTheLmStandsThereOnTheCsm) {
    press(true, true);
    press(true, true);
    S().UnloadAllowed = -1;
    lm().unload();
    S().UnloadAllowed = 0;
    S().ConsoleView = 3;
    csm().load();
    csm().RadioPrime_SpinUp();
    // Two clicks on the LM left 2, so one more gives 3, prime's station 2. A CSM load that reset
    // the pair would give 1.
    EXPECT_EQ(position(true), 3);
    EXPECT_EQ(station(true), 2);
}

} // namespace

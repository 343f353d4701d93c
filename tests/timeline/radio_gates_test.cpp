// The three radio-link gates of mission control's calls.
#include <gtest/gtest.h>

#include "tests/timeline/timeline_fixture.h"

namespace {

// Holds the settings of both links, followed by the answer expected from each gate.
struct GateCase {
    int16_t prime, primeRequired, omni;
    int16_t second, secondRequired, bravo;
    bool primary, secondLink, tuning;
};

struct GateCalls : timeline_test::TimelineFixture {};

struct Gates : timeline_test::TimelineFixture, ::testing::WithParamInterface<GateCase> {};

TEST_P(Gates, OpenByTuningAndBand) {
    const GateCase& c = GetParam();
    MissionState& s = S();
    s.PrimeStation = c.prime;
    s.PrimeStationRequired = c.primeRequired;
    s.OmniBandOn = c.omni;
    s.SecondStation = c.second;
    s.SecondStationRequired = c.secondRequired;
    s.BravoBandOn = c.bravo;
    // Primary needs the prime station tuned and Omni on, and Second needs the same of its own
    // station and Bravo. Tuning looks at the prime station alone, so the second row opens only
    // that gate.
    EXPECT_EQ(gateOpen(s, Gate::Primary), c.primary);
    EXPECT_EQ(gateOpen(s, Gate::Second), c.secondLink);
    EXPECT_EQ(gateOpen(s, Gate::Tuning), c.tuning);
    EXPECT_TRUE(gateOpen(s, Gate::None));

    // A step's call follows its gate; the rest of the step happens whatever the gate.
    for (Gate g : {Gate::Primary, Gate::Second, Gate::Tuning}) {
        step().voice("\\MC03.wav", g);
        step().remarks({"AFTER THE CALL"});
    }
    // The same file is called through all three gates, so the plays add up to the number of open
    // ones: three for the first row, one for the second.
    EXPECT_EQ(plays(1, "mc03.wav"), int(c.primary) + int(c.secondLink) + int(c.tuning));
    EXPECT_EQ(s.RemarksText, "AFTER THE CALL");
}

INSTANTIATE_TEST_SUITE_P(
    TruthTable, Gates,
    ::testing::Values(GateCase{3, 3, -1, 2, 2, -1, true, true, true},
                      GateCase{3, 3, 0, 2, 2, 0, false, false, true},
                      GateCase{999, 3, -1, 2, 2, -1, false, true, false},
                      GateCase{0, 0, -1, 0, 0, 0, true, false, true}, // 0 = 0 counts as tuned
                      GateCase{3, 3, 1, 2, 5, -1, true, false, true}, // any non-zero band is on
                      GateCase{3, 4, -1, 1, 1, 0, false, false, false}));

TEST_F(GateCalls, ASkippedCallIsNotMadeWhenTheLinkComesUp) {
    S().PrimeStationRequired = 4;
    step().voice("\\MC03.wav", Gate::Primary);
    // The link comes up only after the call was skipped. The three seconds that follow leave room
    // for a late play, which must not come.
    S().PrimeStation = 4;
    h.runFor(3 * csm_test::kSecond);
    EXPECT_EQ(plays(1, "mc03.wav"), 0);
}

} // namespace

// Mission control's three burn assignments, the throttle's thrust level and the rate digits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/timeline/timeline_fixture.h"
#include "timeline/burn_parameters.h"
#include "timeline/burn_tables.h"

namespace {

// Counts the mixer calls so far, so that a test can show silence by comparing the count before and
// after.
struct BurnParameters : timeline_test::TimelineFixture {
    plat::Random& random() { return h.app().platform().random; }
    size_t mixerCalls() { return h.backend().mixer().calls().size(); }
};

TEST_F(BurnParameters, ADurationIsOneOfTheFourAndIsAnnouncedOnChannelOne) {
    std::set<int16_t> seen;
    // The picks are random, so the loop must be long enough for all four to turn up. If they are
    // equally likely, a given one is missed in 60 draws with a chance of 0.75 to the 60th, about 3
    // in 100 million.
    for (int n = 0; n < 60; ++n) {
        prog->timeline.ThrustDuration(45);
        const int16_t pick = S().AssignedDurationPick;
        ASSERT_GE(pick, 1);
        ASSERT_LE(pick, 4);
        // Picks count from 1 and the table from 0, so pick 4 reads row 3. The range asserts above
        // stop the test before a bad pick could index outside the table.
        const timeline::DurationPick& row = timeline::kDurationPicks[static_cast<size_t>(pick - 1)];
        EXPECT_EQ(S().AssignedDuration, row.seconds);
        EXPECT_EQ(lastPlay(1), plat::LCase("D:" + std::string(row.voice)));
        seen.insert(S().AssignedDuration);
    }
    EXPECT_EQ(seen, (std::set<int16_t>{30, 35, 40, 45}));
}

TEST_F(BurnParameters, AThrustSettingIsALevelOfFivePercentAnnouncedOnChannelFive) {
    std::set<int16_t> levels;
    for (int n = 0; n < 400; ++n) {
        prog->timeline.ThrustPercent();
        const int16_t level = S().AssignedThrustLevel;
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 20);
        // Level 1 is 10 percent and level 20 is 105 percent, so the top of the range lies above
        // 100.
        EXPECT_EQ(S().AssignedThrustPercent, 5 + 5 * level);
        EXPECT_EQ(lastPlay(5), "d:\\guidotbl\\thrustse\\thst" + std::to_string(level) + ".wav");
        levels.insert(level);
    }
    EXPECT_EQ(levels.size(), 20u) << "both ends come up";
}

TEST_F(BurnParameters, AGimbalSetIsAssignedAndAnnouncedAndRejectedRatesWillReadNoGo) {
    // The text is empty until a gimbal set is first assigned. The assignment itself fills it in,
    // before any rates have been judged.
    EXPECT_EQ(S().GimbalNoGoText, "");
    std::set<int16_t> sets;
    for (int n = 0; n < 200; ++n) {
        prog->timeline.PlayGimbalSet();
        const int16_t set = S().AssignedGimbalSet;
        ASSERT_GE(set, 1);
        ASSERT_LE(set, 7);
        EXPECT_EQ(lastPlay(5), "c:\\hdaudio\\gim" + std::to_string(set) + ".wav");
        sets.insert(set);
    }
    EXPECT_EQ(sets.size(), 7u);
    EXPECT_EQ(S().GimbalNoGoText, "NO GO");
}

TEST_F(BurnParameters, NothingIsAssignedOrHeardWithTheFlightScreenInFront) {
    S().ConsoleView = 7;
    // Taken before the three calls, so an equal count afterwards proves that no announcement was
    // started, while the zeros show that nothing was assigned.
    const size_t before = mixerCalls();
    prog->timeline.ThrustDuration(1);
    prog->timeline.ThrustPercent();
    prog->timeline.PlayGimbalSet();
    EXPECT_EQ(S().AssignedDuration, 0);
    EXPECT_EQ(S().AssignedThrustPercent, 0);
    EXPECT_EQ(S().AssignedGimbalSet, 0);
    EXPECT_EQ(S().GimbalNoGoText, "");
    EXPECT_EQ(mixerCalls(), before);
}

// A new assignment does not clear what the crew confirmed earlier: flags already at -1 stay there,
// and so does the entered set. Code that needs a fresh confirmation cannot count on these calls to
// ask for it.
TEST_F(BurnParameters, AssignmentsLeaveTheCrewsFlagsAsTheControlsLastSetThem) {
    S().ThrustSetOK = -1;
    S().DurationSetOK = -1;
    S().GimbalRatesOK = -1;
    S().EnteredGimbalSet = 4;
    prog->timeline.ThrustDuration(3);
    prog->timeline.ThrustPercent();
    prog->timeline.PlayGimbalSet();
    EXPECT_EQ(S().ThrustSetOK, -1);
    EXPECT_EQ(S().DurationSetOK, -1);
    EXPECT_EQ(S().GimbalRatesOK, -1);
    EXPECT_EQ(S().EnteredGimbalSet, 4);
}

TEST(ConvertUThrst, GivesLevelsOneToTwentyOnTheFivePercentStepsAndNothingBetween) {
    MissionState S;
    const struct {
        // On a step of five from 10 to 105 the level is throttle / 5 - 1, so 50 gives 9. Other
        // settings give 0. One state serves all rows, so the 11 after the 10 also shows that an
        // old level is overwritten with 0.
        int16_t throttle, level;
    } cases[] = {{0, 0},  {5, 0},    {9, 0},   {10, 1},   {11, 0},  {12, 0}, {15, 2},
                 {50, 9}, {100, 19}, {103, 0}, {105, 20}, {110, 0}, {-5, 0}, {-10, 0}};
    for (const auto& c : cases) {
        S.ThrottleSetting = c.throttle;
        timeline::ConvertUThrst(S);
        EXPECT_EQ(S.ThrustLevel, c.level) << "throttle " << c.throttle;
    }
}

// The two conversions must undo each other, or a crew that set exactly the assigned thrust would
// get another level. Level 3, for example, becomes 20 percent and comes back as 20 / 5 - 1 = 3.
TEST(ConvertUThrst, TheAssignedSettingGivesTheAssignedLevel) {
    MissionState S;
    for (int16_t level = 1; level <= timeline::kThrustLevels; ++level) {
        S.ThrottleSetting = timeline::thrustPercent(level);
        timeline::ConvertUThrst(S);
        EXPECT_EQ(S.ThrustLevel, level);
    }
}

TEST(InitGimbals, FillsEveryCellOfTheTwelveTablesWithDigits) {
    MissionState S;
    // With a fixed seed the draws are the same each run, so the later check that all ten digits
    // appear does not depend on luck.
    plat::Random random(7);
    timeline::initGimbals(S, random);
    std::set<int16_t> digits;
    for (const auto* t :
         {&S.YawRateDigits0, &S.YawRateDigits1, &S.YawRateDigits2, &S.YawRateDigits3,
          &S.PitchRateDigits0, &S.PitchRateDigits1, &S.PitchRateDigits2, &S.PitchRateDigits3,
          &S.RollRateDigits0, &S.RollRateDigits1, &S.RollRateDigits2, &S.RollRateDigits3})
        for (int16_t d : *t) {
            EXPECT_GE(d, 0);
            EXPECT_LE(d, 9);
            digits.insert(d);
        }
    EXPECT_EQ(digits.size(), 10u) << "96 draws show every digit";
}

TEST(BurnTables, ANumberNoGimbalSetHasNamesNone) {
    // Sets are numbered 1 to 7. The 0 is what the assignment cell holds before any set is
    // assigned, and 8 is the first number past the end; a caller must expect a null pointer for
    // both.
    for (int set : {-1, 0, 8, 999}) EXPECT_EQ(timeline::gimbalSet(set), nullptr);
    EXPECT_NE(timeline::gimbalSet(7), nullptr);
}

} // namespace

// The burn checks: the gimbal rates confirmed by a switch, the duration and thrust at their
// steps, and the ignition test with its one retry and its abort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/played_clips.h"
#include "tests/timeline/timeline_fixture.h"
#include "timeline/burn_tables.h"

namespace {

using timeline::BurnAttempt;

struct BurnChecks : timeline_test::TimelineFixture {
    void SetUp() override {
        TimelineFixture::SetUp();
        player = driveD.file("avi/clipshow.exe", "");
        h.backend().processes().addProgram(player, csm_test::kSecond / 10);
        for (const char* clip : {"shot16", "shot17", "shot23", "shot31"})
            driveD.file(std::string("avi/death/") + clip + ".avi", "");
        driveD.file("buttons/scnbeep.wav", frame_test::silentWav());
        S().RunState = 1;
        S().ConsoleView = 2;
        prog->frmLunar.showPanel(2);
    }
    // The clips played, as "death\shot17.avi".
    std::vector<std::string> clips() { return testing_support::playedClips(h, driveD.path()); }
    // Types "X x Enter Y y Enter" on the CSM keypad.
    void enter(const std::string& x, const std::string& y) {
        auto& csm = prog->frmLunar;
        // For each character the pad's keys 0 to 13 are searched for one that types it. A
        // character that no key types is passed over silently, so rates given here must use
        // characters the pad has.
        auto typeRate = [&](const std::string& rate) {
            for (char c : rate)
                for (int k = 0; k <= 13; ++k)
                    if (controls::padKey(controls::kCSMKeys, k)->action ==
                            controls::KeyAction::Type &&
                        controls::padKey(controls::kCSMKeys, k)->character == c)
                        csm.csminput_Click(static_cast<int16_t>(k));
        };
        // Keys 2 and 6 open the X and the Y entry, and key 10 is Enter. Each rate needs its own
        // Enter before the next one is begun.
        csm.csminput_Click(2);
        typeRate(x);
        csm.csminput_Click(10);
        csm.csminput_Click(6);
        typeRate(y);
        csm.csminput_Click(10);
    }
    std::string player;
};

TEST_F(BurnChecks, RatesTypedAsAnnouncedAreAccepted) {
    S().AssignedGimbalSet = 5;
    // Burn 4 would play a death clip if the rates were rejected, so the empty clip list at the end
    // has something to prove.
    S().GimbalBurnIndex = 4;
    enter("2.25", "2.77");
    prog->timeline.UpdateGimbal();
    EXPECT_EQ(S().GimbalRatesOK, -1);
    EXPECT_EQ(S().EnteredGimbalSet, 5);
    EXPECT_EQ(S().RunState, 1);
    EXPECT_TRUE(clips().empty());
}

// What one rejected burn must lead to. crewLost uses the state's own flag values, -1 for lost and
// 0 for alive.
struct Failure {
    int16_t burnIndex;
    const char* clip; // "" none
    int16_t crewLost;
};

struct WrongRates : BurnChecks, ::testing::WithParamInterface<Failure> {};

TEST_P(WrongRates, EndTheMissionAsTheirBurnDecides) {
    const Failure& f = GetParam();
    S().AssignedGimbalSet = 1;
    // Set 6 stands for an earlier accepted entry. It differs from the assigned set 1, so the test
    // can tell a kept value from one overwritten by the check.
    S().EnteredGimbalSet = 6;
    S().GimbalBurnIndex = f.burnIndex;
    enter("0.15", "1.1"); // Y short of its trailing zero
    prog->timeline.UpdateGimbal();
    EXPECT_EQ(S().GimbalRatesOK, 0);
    EXPECT_EQ(S().EnteredGimbalSet, 6) << "a rejected entry keeps the last accepted set";
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 200);
    EXPECT_EQ(S().CrewLost, f.crewLost);
    // An empty clip name must become an empty list, not a list holding one empty string, or burn 0
    // could not match.
    const std::vector<std::string> want =
        *f.clip == 0 ? std::vector<std::string>{} : std::vector<std::string>{f.clip};
    EXPECT_EQ(clips(), want);
}

// Before the first burn, number 0, the mission ends with the crew alive and no clip. From burn 1
// on the crew is lost, and the clip changes with the burn: shot31 for 1, shot17 for 2 and 3,
// shot23 for 4 and 5, shot16 for 6 to 8.
INSTANTIATE_TEST_SUITE_P(
    ByBurn, WrongRates,
    ::testing::Values(Failure{0, "", 0}, Failure{1, "death\\shot31.avi", -1},
                      Failure{2, "death\\shot17.avi", -1}, Failure{3, "death\\shot17.avi", -1},
                      Failure{4, "death\\shot23.avi", -1}, Failure{5, "death\\shot23.avi", -1},
                      Failure{6, "death\\shot16.avi", -1}, Failure{7, "death\\shot16.avi", -1},
                      Failure{8, "death\\shot16.avi", -1}));

TEST_F(BurnChecks, SwappedOrReformattedRatesDoNotMatch) {
    S().AssignedGimbalSet = 3; // "1.10", "2.02"
    // The rates are compared as text: "1.1" equals "1.10" as a number and is still refused. The
    // order counts too, since the right pair swapped fails as well.
    for (auto [x, y] : {std::pair{"2.02", "1.10"}, std::pair{"1.1", "2.02"},
                        std::pair{"1.10", "2.2"}, std::pair{"01.1", "2.02"}}) {
        S().RunState = 1;
        S().GimbalBurnIndex = 99; // no outcome: the check alone is seen
        enter(x, y);
        prog->timeline.UpdateGimbal();
        EXPECT_EQ(S().GimbalRatesOK, 0) << x << " " << y;
        EXPECT_EQ(S().RunState, 1) << "a burn number outside the nine ends nothing";
    }
}

// No set is assigned, so even the rates of a real set, number 1, are refused. The entered set
// falls from 2 to 0 here, unlike in WrongRates, where the last accepted set stays.
TEST_F(BurnChecks, AnEntryBeforeAnySetWasAssignedFailsWithTheCrewAliveBeforeTheFirstBurn) {
    S().EnteredGimbalSet = 2;
    enter("0.15", "1.10");
    prog->timeline.UpdateGimbal();
    EXPECT_EQ(S().EnteredGimbalSet, 0);
    EXPECT_EQ(S().EndReason, 200);
    EXPECT_EQ(S().CrewLost, 0);
}

TEST_F(BurnChecks, TheLMRatesAreReadFromItsLabelsXInCellTwo) {
    S().ConsoleView = 5;
    S().AssignedGimbalSet = 7;
    // The labels are filled directly, without the keypad: X goes in cell 2 and Y in cell 0, the
    // pair of set 7.
    prog->frmLander.Grates(2).setCaption("3.11");
    prog->frmLander.Grates(0).setCaption("1.05");
    prog->timeline.UpdateGimbal();
    EXPECT_EQ(S().GimbalRatesOK, -1);
    EXPECT_EQ(S().EnteredGimbalSet, 7);
}

TEST_F(BurnChecks, NothingIsJudgedWithTheFlightScreenInFront) {
    S().ConsoleView = 7;
    // The flag starts at -1 with set 2 assigned and no rates entered. A check that ran would clear
    // it, so the unchanged -1 shows that none did.
    S().GimbalRatesOK = -1;
    S().AssignedGimbalSet = 2;
    prog->timeline.UpdateGimbal();
    EXPECT_EQ(S().GimbalRatesOK, -1);
    EXPECT_EQ(S().RunState, 1);
}

// The typed rates are the right ones for set 1, so the NO GO in cells 2 and 5 comes from switch 15
// standing at 6 and not from a rejected entry.
TEST_F(BurnChecks, TheGimbalPageReadsNoGoWhenItsSelectorIsOn) {
    S().CSMPanel2Switches.set(15, 6);
    S().GimbalNoGoText = "NO GO";
    S().AssignedGimbalSet = 1;
    enter("0.15", "1.10");
    prog->timeline.UpdateGimbal();
    EXPECT_EQ(prog->frmLunar.GimbAData(2).Caption(), "NO GO");
    EXPECT_EQ(prog->frmLunar.GimbAData(5).Caption(), "NO GO");
}

TEST_F(BurnChecks, ADurationOrThrustNotSetEndsTheMissionWithCodeFour) {
    const struct {
        // Only -1 counts as set: the last row has a duration flag of 1 and still ends the mission.
        // Both checks run for every row, so the row {0, -1} also shows that a thrust check that
        // passes does not undo a failed duration.
        int16_t durationOK, thrustOK;
        bool ends;
    } cases[] = {{-1, -1, false}, {0, -1, true}, {-1, 0, true}, {1, -1, true}};
    for (const auto& c : cases) {
        S().RunState = 1;
        S().EndReason = 0;
        S().DurationSetOK = c.durationOK;
        S().ThrustSetOK = c.thrustOK;
        step().checkDurationSet();
        step().checkThrustSet();
        EXPECT_EQ(S().RunState == 0, c.ends) << c.durationOK << " " << c.thrustOK;
        if (c.ends) {
            EXPECT_EQ(S().EndReason, 4);
            EXPECT_EQ(S().CrewLost, -1);
        }
    }
}

// ---- The ignition test ----

TEST_F(BurnChecks, ABurnFailedOnceIsTriedAgainAndTwiceIsAborted) {
    // A configuration that was not found makes every attempt here fail, even with the breaker on.
    // The number passed in is the clock a retry goes back to, as the 655 and later the 845 show.
    S().BurnConfigOK = 0;
    S().EngineBreakerOn = -1;
    EXPECT_EQ(step().ignitionTest(655), BurnAttempt::Retry);
    EXPECT_EQ(S().MissionClock, 655);
    EXPECT_EQ(S().BurnRetries, 1);
    EXPECT_EQ(S().AbortPending, 0);

    EXPECT_EQ(step().ignitionTest(655), BurnAttempt::Aborted);
    EXPECT_EQ(S().MissionPhase, 10);
    EXPECT_EQ(S().AbortPending, -1);
    EXPECT_EQ(S().RunState, 1) << "an aborted burn does not end the mission";
    EXPECT_EQ(S().BurnRetries, 0) << "the next burn keeps its own retry";

    // The next burn's first failure is retried, not aborted.
    S().AbortPending = 0;
    EXPECT_EQ(step().ignitionTest(845), BurnAttempt::Retry);
    EXPECT_EQ(S().MissionClock, 845);
}

TEST_F(BurnChecks, TheEngineIgnitesOnlyWithTheConfigurationFoundAndTheBreakerOn) {
    // The two flags are tested differently. The configuration must be exactly -1, so 1 leads to a
    // retry, while a breaker at either -1 or 1 lets the engine light. An ignition after one
    // failure also puts the retry count back to 0.
    const struct {
        int16_t config, breaker, retries;
        BurnAttempt result;
    } cases[] = {
        {-1, -1, 0, BurnAttempt::Ignite}, {-1, 1, 1, BurnAttempt::Ignite},
        {-1, 0, 0, BurnAttempt::Retry},   {1, -1, 0, BurnAttempt::Retry},
        {0, -1, 1, BurnAttempt::Aborted},
    };
    for (const auto& c : cases) {
        S().BurnConfigOK = c.config;
        S().EngineBreakerOn = c.breaker;
        S().BurnRetries = c.retries;
        EXPECT_EQ(step().ignitionTest(655), c.result) << c.config << " " << c.breaker;
        if (c.result == BurnAttempt::Ignite) {
            EXPECT_EQ(S().BurnRetries, 0);
        }
    }
}

} // namespace

// The one way the mission ends: what each treatment of the crew leaves, and the trace line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/end_mission.h"
#include "frame/program.h"
#include "platform/headless/harness.h"

namespace {

// Ends a mission through endMission and checks the run state, the end code, the crew flag and the
// trace line for each treatment of the crew. One test runs on a bare record and one through the
// exit button of a full program.
struct Ending {
    Crew crew;
    int16_t crewBefore;
    int16_t crewAfter;
    const char* traced;
};

struct EndMission : ::testing::TestWithParam<Ending> {};

TEST_P(EndMission, StopsTheRunSetsTheCodeAndTracesTheCrewAsItStands) {
    const Ending& e = GetParam();
    MissionState S;
    std::vector<std::string> lines;
    S.traceSink = [&](std::string what) { lines.push_back(std::move(what)); };
    S.RunState = 1;
    // Starting from 1 and 77 shows that both fields are really written.
    S.EndReason = 77;
    S.CrewLost = e.crewBefore;
    endMission(S, 12, e.crew);
    EXPECT_EQ(S.RunState, 0);
    EXPECT_EQ(S.EndReason, 12);
    EXPECT_EQ(S.CrewLost, e.crewAfter);
    EXPECT_EQ(lines, (std::vector<std::string>{e.traced}));
}

// Unchanged keeps the stored flag, and the trace words follow that flag: -1 reads as lost, 0 as
// alive.
INSTANTIATE_TEST_SUITE_P(Crew, EndMission,
                         ::testing::Values(Ending{Crew::Lost, 0, -1, "end 12 crew lost"},
                                           Ending{Crew::Alive, -1, 0, "end 12 crew alive"},
                                           Ending{Crew::Unchanged, 0, 0, "end 12 crew alive"},
                                           Ending{Crew::Unchanged, -1, -1, "end 12 crew lost"}));

// With no sink set, calling the empty std::function would throw, so endMission has to test it
// first.
TEST(EndMissionTrace, ABareRecordTracesNowhere) {
    MissionState S;
    endMission(S, 3, Crew::Lost);
    EXPECT_EQ(S.CrewLost, -1);
}

TEST(EndMissionTrace, TheProgramsEndingsReachItsTrace) {
    plat::Harness h;
    Program prog{h.app(), "C:"};
    prog.S.CrewLost = -1;
    prog.frmLunar.cmdExit_Click(1);
    const auto& entries = h.backend().trace().entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().what, "end 0 crew lost") << "the exit button leaves the crew as it is";
    EXPECT_EQ(prog.S.CrewLost, -1);
}

} // namespace

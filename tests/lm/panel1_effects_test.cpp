// LM panel 1: the abort-arm switch and its count, the arming switches in and out of flight, and
// the manual engine-fire switch that always ends the mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lm/lm_panels_fixture.h"

namespace {

using namespace lm_test;
using Sounds = std::vector<std::string>;

// Presses LM panel 1 switches by index and checks the cells, pictures, sounds and ending they
// leave in the shared mission state. The base SetUp powers the panels with panel 3 in view, so
// panel 1 is brought in front afterwards. Tests mark the sounds just before the press they
// examine, because the sound list runs from the last mark.
struct Panel1 : LmPanels {
    void SetUp() override {
        LmPanels::SetUp();
        lm().showPanel(kLM3, kLM1);
    }
    void p1(int16_t i) { press(kLM1, i); }
};

struct ArmingCase {
    const char* name;
    int16_t index;
    Sounds onSounds;
    // End reason expected for a switch-off with LMLanded at 0, for example 61 for switch 3.
    int16_t offCode;
};

struct Arming : Panel1, ::testing::WithParamInterface<ArmingCase> {};

TEST_P(Arming, OnSoundsOffEndsTheMissionUnlessLanded) {
    const ArmingCase& c = GetParam();
    markSounds();
    p1(c.index);
    expectLit(kLM1, c.index, true);
    EXPECT_EQ(effectSounds(), c.onSounds);
    EXPECT_EQ(S().AwaitPanel, kLM1);
    EXPECT_EQ(S().AwaitButton, c.index);

    // With LMLanded at -1 the second press only clears the switch. The third lights it again, so
    // that the fourth is a switch-off in flight; the mark between them keeps the third press's
    // sounds out of the last check.
    S().LMLanded = -1;
    p1(c.index);
    expectLit(kLM1, c.index, false);
    EXPECT_EQ(S().RunState, 1) << "on the Moon the switch just goes off";

    S().LMLanded = 0;
    p1(c.index);
    markSounds();
    p1(c.index);
    EXPECT_EQ(S().EndReason, c.offCode);
    EXPECT_EQ(S().CrewLost, -1);
    EXPECT_EQ(S().RunState, 0);
    EXPECT_TRUE(effectSounds().empty());
}

INSTANTIATE_TEST_SUITE_P(
    FiveSwitches, Arming,
    ::testing::Values(ArmingCase{"MasterArm", 3, {"4 29mesg14.wav", "3 120sfx82.wav"}, 61},
                      ArmingCase{"DescentEngine", 4, {"4 29mesg9.wav", "3 pumpon.wav"}, 62},
                      ArmingCase{"AutoSequence", 5, {"3 pumpon.wav"}, 63},
                      ArmingCase{"AscentEngine", 6, {"4 29mesg9.wav", "3 pumpon.wav"}, 64},
                      ArmingCase{"Rcs", 8, {"4 29mesg13.wav", "3 pumpon.wav"}, 58}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Panel1, AbortArmIsQuietTheFirstTimeAndHeardEveryTimeAfter) {
    const Sounds first{"3 abortarm.wav", "4 29mesg11.wav"};
    // effectSounds removes a single click, so the one left in this list means the press played
    // two.
    const Sounds later{"3 abortarm.wav", "4 29mesg11.wav", "2 csmclick.wav", "1 abortlnd.wav"};
    markSounds();
    p1(0);
    EXPECT_EQ(effectSounds(), first);
    p1(0);
    EXPECT_EQ(S().RunState, 1) << "turning it off costs nothing";
    markSounds();
    p1(0);
    EXPECT_EQ(effectSounds(), later);
    EXPECT_EQ(lm().AbortArmPresses, 2);

    // The count lasts across a change of console.
    S().UnloadAllowed = -1;
    lm().unload();
    S().UnloadAllowed = 0;
    lm().load();
    powerAll();
    // The third press left switch 0 on; clearing it makes the next press a switch-on again.
    setCell(kLM1, 0, 0);
    markSounds();
    p1(0);
    EXPECT_EQ(effectSounds(), later);
    EXPECT_EQ(lm().AbortArmPresses, 2) << "the count stays at 2";
}

TEST_F(Panel1, ManualFireIsNeverPermitted) {
    for (int16_t arm : {0, 3, 4, 5, 6, 8}) setCell(kLM1, arm, 6);
    S().LMLanded = -1;
    p1(7);
    EXPECT_EQ(S().EndReason, 65);
    EXPECT_EQ(S().CrewLost, -1);
    expectLit(kLM1, 7, true);

    // Switch 7 is still lit, so this press turns it off. RunState goes back to 1 first, to show
    // that the switch-off does not end the mission.
    S().RunState = 1;
    S().LMEngineFiring = -1;
    S().AmbienceLoop = 2;
    p1(7);
    EXPECT_EQ(S().LMEngineFiring, 0);
    EXPECT_EQ(S().AmbienceLoop, 3);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(Panel1, AnUnpoweredPanelTakesOnlyItsNavigation) {
    S().LMPanelsPowered[1] = 0;
    for (int16_t i : {0, 3, 4, 5, 6, 7, 8}) {
        markSounds();
        p1(i);
        EXPECT_TRUE(heard().empty()) << i;
        EXPECT_EQ(cells(kLM1).get(i), 0) << i;
    }
    EXPECT_EQ(S().RunState, 1);
    p1(2);
    EXPECT_EQ(S().ConsoleView, kLM3);
}

} // namespace

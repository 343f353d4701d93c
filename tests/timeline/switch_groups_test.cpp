// The switch groups the script turns back off.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/timeline/timeline_fixture.h"

namespace {

using csm_test::kOffColour;
using csm_test::kOnColour;
using timeline_test::TimelineFixture;

using Switch = std::pair<int16_t, int>; // panel code, index

// Turns on every switch of the six panels, lets Timeline::Recycle turn a group back off, and scans
// all the banks to see which switches changed. allOn has to run before each group, because the
// switches of the group before would still be off. offSwitches takes any cell that is not
// kSwitchOn, so a stray change on another panel fails the comparison as well.
struct SwitchGroups : TimelineFixture {
    // Every switch of both consoles on, with its on picture.
    void allOn() {
        for (int16_t panel = 1; panel <= 6; ++panel) {
            const auto bank = switchBank(*prog, panel);
            for (int i : bank->images.indices()) {
                bank->cells.set(i, kSwitchOn);
                bank->images(i).loadPicture(bank->onPictures.get(i));
            }
        }
    }
    std::set<Switch> offSwitches() {
        std::set<Switch> out;
        for (int16_t panel = 1; panel <= 6; ++panel) {
            const auto bank = switchBank(*prog, panel);
            for (int i : bank->images.indices())
                if (bank->cells.get(i) != kSwitchOn) out.insert({panel, i});
        }
        return out;
    }
    plat::Pixel colourOf(Switch sw) {
        const plat::Picture p = switchBank(*prog, sw.first)->images(sw.second).Picture();
        return p ? p->get(p->width() / 2, p->height() / 2) : 0;
    }
};

TEST_F(SwitchGroups, EachGroupTurnsItsOwnSwitchesOff) {
    // Groups 2 and 3 turn off the same four switches; 6 and 7 add switch 13 of CSM panel 1 to
    // them.
    const std::set<Switch> spsGroup = {{1, 8}, {1, 11}, {1, 10}, {2, 1}};
    const std::set<Switch> spsRcsGroup = {{1, 8}, {1, 11}, {1, 10}, {2, 1}, {1, 13}};
    struct Case {
        int16_t group;
        std::set<Switch> off;
    };
    // Group 8 has no switches, and -1 and 10, the nearest numbers outside 0 to 9, must turn
    // nothing off either.
    const Case cases[] = {
        {0, {{1, 8}, {1, 9}, {1, 10}, {2, 1}, {3, 1}, {3, 6}}},
        {1, {{1, 8}, {1, 9}, {1, 10}, {2, 1}}},
        {2, spsGroup},
        {3, spsGroup},
        {4, {{4, 3}, {4, 8}, {4, 0}, {4, 5}, {4, 4}, {5, 1},  {5, 21}, {5, 22}, {5, 11}, {5, 9},
             {5, 7}, {5, 6}, {6, 3}, {6, 8}, {6, 9}, {6, 14}, {6, 18}, {6, 29}, {6, 33}, {6, 30}}},
        {5, {{1, 8}, {1, 11}, {1, 10}, {2, 1}, {3, 1}, {3, 26}}},
        {6, spsRcsGroup},
        {7, spsRcsGroup},
        {9, {{2, 25}, {2, 37}}},
        {8, {}},
        {-1, {}},
        {10, {}},
    };
    for (const Case& c : cases) {
        allOn();
        prog->timeline.Recycle(c.group);
        EXPECT_EQ(offSwitches(), c.off) << "group " << c.group;
        // The cell does not prove that the panel shows it, so the off picture is checked
        // separately.
        for (const Switch& sw : c.off) EXPECT_EQ(colourOf(sw), kOffColour) << c.group;
    }
}

TEST_F(SwitchGroups, OnlyASwitchThatIsOnChanges) {
    allOn();
    // Two switches of group 4 start in other states, one off and one used up. Writing off to the
    // whole group regardless would turn the used one from kSwitchUsed to kSwitchOff.
    S().LMPanel1Switches.set(3, kSwitchOff);
    S().LMPanel2Switches.set(21, kSwitchUsed);
    // The pending wait names switch 30 of LM panel 3, which group 4 turns off, so a Recycle that
    // went through a press would disturb it.
    S().AwaitingCrewAction = 1;
    S().AwaitPanel = 6;
    S().AwaitButton = 30;
    const int clicks = plays(2, "csmclick.wav");
    prog->timeline.Recycle(4);
    EXPECT_EQ(S().LMPanel1Switches.get(3), kSwitchOff);
    EXPECT_EQ(S().LMPanel2Switches.get(21), kSwitchUsed);
    EXPECT_EQ(colourOf({5, 21}), kOnColour) << "a used-up switch keeps its picture";
    EXPECT_EQ(S().LMPanel3Switches.get(30), kSwitchOff);
    EXPECT_EQ(S().AwaitingCrewAction, 1) << "the wait does not hear of it";
    EXPECT_EQ(S().AwaitPanel, 6);
    EXPECT_EQ(S().AwaitButton, 30);
    EXPECT_EQ(plays(2, "csmclick.wav"), clicks);
}

} // namespace

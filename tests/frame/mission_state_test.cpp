/*
 * Checks the values a freshly built MissionState carries and how its bounded switch and text
 * arrays treat an index outside their range. Each test builds its own record and runs no program
 * around it, so a failure here points at the record itself. Arrays with one cell more than the set
 * values are checked through to that last cell, which must start at 0.
 */
#include "frame/mission_state.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The start values other subsystems rely on, as a fresh record holds them.
TEST(MissionStateStart, ValuesBeforeTheRunLoop) {
    const MissionState S;
    EXPECT_EQ(S.MissionClock, -360);
    EXPECT_EQ(S.ClockDigits, (std::array<int16_t, 7>{0, 0, 0, 6, 0, 0, 0}));
    EXPECT_EQ(S.RunState, 0); // a tick during start-up only stops the timer
    EXPECT_EQ(S.StageTick, 5);
    EXPECT_EQ(S.ConsoleView, 3);
    EXPECT_EQ(S.HoldReason, 999);
    EXPECT_EQ(S.LineBreak, "\r");
    EXPECT_EQ(S.UseHdAudio, -1);
    EXPECT_EQ(S.WaveHandles, std::vector<int32_t>{0});

    struct On {
        const SwitchCells& cells;
        int index;
    };
    // These five cells start at 6 while their neighbours stay 0. The streamed index tells which
    // one failed, as the check stands in a loop.
    for (const On& on :
         {On{S.CSMPanel2Switches, 28}, On{S.CSMPanel2Switches, 34}, On{S.CSMPanel3Switches, 8},
          On{S.CSMPanel3Switches, 15}, On{S.CSMPanel3Switches, 16}})
        EXPECT_EQ(on.cells.get(on.index), 6) << on.index;
    // Cell 27 lies just below 28, so a 0 here shows that the sixes are set cell by cell and not
    // over a range.
    EXPECT_EQ(S.CSMPanel2Switches.get(27), 0);

    for (int i = 0; i <= 12; ++i) {
        const int16_t battery = i >= 9 && i <= 11 ? 300 : 0;
        EXPECT_EQ(S.CSMSupplies[i], battery) << i;
        EXPECT_EQ(S.CSMSuppliesShown[i], battery) << i;
    }
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(S.SPSTemperatures[i], i >= 1 && i <= 7 ? 300 : 0) << i;
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(S.LMSystemStates[i], i <= 9 ? -1 : 0) << i;
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(S.LMBatteryLevels[i], i <= 3 ? 35000.0F : 0.0F) << i;
        EXPECT_EQ(S.LMBatteryReserves[i], i <= 3 ? 35000.0F : 0.0F) << i;
    }
    EXPECT_EQ(S.LMTankLevels, (std::array<int16_t, 4>{2500, 750, 800, 0}));
    EXPECT_EQ(S.LMPanel2GaugeValues, (std::array<int16_t, 4>{100, 100, 100, 0}));
    EXPECT_EQ(S.VWarningCounts, (std::array<int16_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ((std::array<int16_t, 3>{S.LMPanel1Battery, S.LMPanel2Battery, S.LMPanel3Battery}),
              (std::array<int16_t, 3>{0, 1, 2}));
    EXPECT_EQ(S.SPSPropellant, 1800.0F);
    EXPECT_EQ(S.ReentryRCSFuel, 30.0F);
    EXPECT_EQ(S.EightBallAxis, 2);
}

// Switch arrays keep their declared bounds: the spare cell takes a write, the one past it not.
TEST(MissionStateBounds, SpareCellIsWritableAndBeyondIsDropped) {
    MissionState S;
    // Index 14 is the last cell the array has and 15 the first beyond it: set reports the refused
    // write with false, and a read there gives 0.
    EXPECT_TRUE(S.CSMPanel1Switches.set(14, 6));
    EXPECT_FALSE(S.CSMPanel1Switches.set(15, 6));
    EXPECT_EQ(S.CSMPanel1Switches.get(14), 6);
    EXPECT_EQ(S.CSMPanel1Switches.get(15), 0);
    EXPECT_EQ(S.LMPanel2Switches.upper(), 24);
    EXPECT_EQ(S.LMPanel2OnPictures.upper(), 22);
    EXPECT_EQ(S.ChecklistLines.upper(), 127);
    // The call operator must hand back something assignable even for -1, yet the text must not
    // turn up in a later read.
    S.ChecklistLines(-1) = "lost";
    EXPECT_EQ(S.ChecklistLines.get(-1), "");
}

} // namespace

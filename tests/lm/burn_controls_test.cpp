// The LM throttle with its read-out, the burn-duration selector with the LM's own table, the
// keypad of panel 3 and the attitude ball's axis button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/lm/lm_controls_fixture.h"

namespace {

// Moves the LM's controls, by simulated input or by calling their handlers, and reads the result
// in two places: the mission state behind S() and the pictures, captions and colours on the form.
// LmBurn keeps panel 1 in front for the lever, the duration selector and the axis button; LmKeypad
// uses panel 3 with the keypad screen opened. Lever and selector report a match with the assigned
// setting as -1 and a miss as 0, judged as the control moves. The selector's position and the
// assigned values are shared state, so some cases write them directly before making a move.
constexpr plat::Pixel kPressedColour = 0xFF10F010u;
constexpr plat::Pixel kReleasedColour = 0xFF101080u;

// Panel 1 is brought to the front first, because the lever, the selector and the axis button all
// sit on it.
struct LmBurn : lm_test::LmControls {
    void SetUp() override {
        LmControls::SetUp();
        showPanel(1);
    }
    // Sends one press and lets a tenth of a second pass for it to be handled. A failing ASSERT
    // leaves only this helper; the calling test goes on.
    void spin(bool up) {
        ASSERT_TRUE(h.spin("frmLander", "ThrustDuration", up));
        h.runFor(csm_test::kSecond / 10);
    }
};

// ---- The throttle ----

struct LeverCase {
    int value;
    std::array<int, 3> digits; // units, tens, hundreds
    // The rows below fit value / 5 - 1 with a floor of 0: 105 gives 20, 55 gives 10, and both 5
    // and 1 give 0.
    int16_t level;
};

struct LmLever : LmBurn, ::testing::WithParamInterface<LeverCase> {};

TEST_P(LmLever, ShowsTheValueDigitByDigitAndGivesItsThrustLevel) {
    const LeverCase& c = GetParam();
    // 33 is none of the values the cases move to, so a write to the wrong throttle shows.
    S().CSMThrottle = 33;
    // Index -1 names a control that is not part of an array.
    ASSERT_TRUE(h.setScroll("frmLander", "Thrust", -1, c.value));
    EXPECT_EQ(S().LMThrottle, c.value);
    EXPECT_EQ(S().ThrottleSetting, c.value);
    EXPECT_EQ(S().ThrottleCheckValue, c.value);
    EXPECT_EQ(S().CSMThrottle, 33) << "the CSM's own lever is not moved";
    for (int i = 0; i < 3; ++i) {
        // The stored digit and the drawn picture are checked separately. For 105, cell 0 holds the
        // 5 and cell 2 the 1.
        EXPECT_EQ(S().ThrottleDigits[static_cast<size_t>(i)], c.digits[static_cast<size_t>(i)]);
        EXPECT_EQ(lm().Thrustdig(i).Picture(), digit(c.digits[static_cast<size_t>(i)])) << i;
    }
    EXPECT_EQ(S().ThrustLevel, c.level);
}

INSTANTIATE_TEST_SUITE_P(Values, LmLever,
                         ::testing::Values(LeverCase{105, {5, 0, 1}, 20},
                                           LeverCase{100, {0, 0, 1}, 19},
                                           LeverCase{5, {5, 0, 0}, 0}, LeverCase{1, {1, 0, 0}, 0},
                                           LeverCase{10, {0, 1, 0}, 1},
                                           LeverCase{55, {5, 5, 0}, 10}));

TEST_F(LmBurn, TheLeverAtZeroShowsNoughtsAndGivesNoThrustLevel) {
    // Going to 40 first leaves a 4 in the tens, so the noughts have to come from the move to 0.
    h.setScroll("frmLander", "Thrust", -1, 40);
    ASSERT_TRUE(h.setScroll("frmLander", "Thrust", -1, 0));
    EXPECT_EQ(S().LMThrottle, 0);
    EXPECT_EQ(S().ThrustLevel, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lm().Thrustdig(i).Picture(), digit(0)) << i;
}

TEST_F(LmBurn, TheThrustIsSetOnlyWhileTheLeverStandsOnTheAssignedSetting) {
    S().AssignedThrustPercent = 65;
    const struct {
        int value;
        // 65 comes up twice: the flag must clear at 66 and set again on the return. The neighbours
        // 64 and 66 show that there is no tolerance.
        int16_t setOK;
    } moves[] = {{60, 0}, {65, -1}, {66, 0}, {70, 0}, {65, -1}, {64, 0}};
    for (const auto& m : moves) {
        h.setScroll("frmLander", "Thrust", -1, m.value);
        EXPECT_EQ(S().ThrustSetOK, m.setOK) << m.value;
    }
}

// ---- The duration selector ----

struct Row {
    int16_t seconds;
    std::array<int, 3> shown; // m, s, s
    // Minutes times 100 plus seconds, as the digits read: 85 seconds is 1:25 and gives 125. Below
    // a minute it equals the seconds.
    int16_t displayValue;
};

// Entry n - 1 belongs to position n; position 0 is the start and has no row.
constexpr std::array<Row, 10> kLMRows{{
    {85, {1, 2, 5}, 125},
    {75, {1, 1, 5}, 115},
    {65, {1, 0, 5}, 105},
    {55, {0, 5, 5}, 55},
    {45, {0, 4, 5}, 45},
    {40, {0, 4, 0}, 40},
    {35, {0, 3, 5}, 35},
    {30, {0, 3, 0}, 30},
    {25, {0, 2, 5}, 25},
    {15, {0, 1, 5}, 15},
}};

TEST_F(LmBurn, DownPressesFromTheStartWalkTheLmTableAndOnlyRowsFiveToEightCanPass) {
    ASSERT_EQ(S().DurationPosition, 0);
    for (int n = 1; n <= 10; ++n) {
        spin(false);
        const Row& r = kLMRows[static_cast<size_t>(n - 1)];
        EXPECT_EQ(S().DurationPosition, n);
        EXPECT_EQ(S().DurationSetting, r.seconds) << n;
        EXPECT_EQ(S().DurationDisplayValue, r.displayValue) << n;
        EXPECT_EQ(lm().imgLM1td(0).Picture(), digit(r.shown[0])) << n;
        EXPECT_EQ(lm().imgLM1td(1).Picture(), digit(10)) << "the selector draws the colon";
        EXPECT_EQ(lm().imgLM1td(2).Picture(), digit(r.shown[1])) << n;
        EXPECT_EQ(lm().imgLM1td(3).Picture(), digit(r.shown[2])) << n;
        for (int16_t assigned : {45, 40, 35, 30}) {
            S().AssignedDuration = assigned;
            // One step up and one down end on row n again, which gives the selector a move on
            // which to judge the new assignment. At position 6, showing 40, only the assigned 40
            // yields -1.
            lm().ThrustDuration_SpinUp();
            lm().ThrustDuration_SpinDown();
            EXPECT_EQ(S().DurationSetOK == -1, r.displayValue == assigned)
                << "position " << n << ", assigned " << assigned;
        }
    }
    // The eleventh press: position 10 goes on to 1, not back to the starting 0.
    spin(false);
    EXPECT_EQ(S().DurationPosition, 1) << "0:15 wraps to 1:25";
}

TEST_F(LmBurn, TheFirstUpPressFromTheStartSelectsTheShortestBurn) {
    spin(true);
    EXPECT_EQ(S().DurationPosition, 10);
    EXPECT_EQ(S().DurationSetting, 15);
    EXPECT_EQ(S().DurationDisplayValue, 15);
    EXPECT_EQ(lm().imgLM1td(0).Picture(), digit(0));
    EXPECT_EQ(lm().imgLM1td(2).Picture(), digit(1));
    EXPECT_EQ(lm().imgLM1td(3).Picture(), digit(5));
}

// One position for both consoles, each reading it through its own table.
TEST_F(LmBurn, APositionSetOnTheCsmIsSteppedOnFromOnTheLm) {
    S().DurationPosition = 5; // 0:55 on the CSM
    S().AssignedDuration = 35;
    // This press goes from 5 to 6, which is 40 seconds on the LM and misses the assigned 35; the
    // next reaches row 7 and matches.
    spin(false);
    EXPECT_EQ(S().DurationPosition, 6);
    EXPECT_EQ(S().DurationSetting, 40) << "the CSM's row 6 would give 45";
    EXPECT_EQ(S().DurationSetOK, 0);
    spin(false);
    EXPECT_EQ(S().DurationSetting, 35);
    EXPECT_EQ(S().DurationSetOK, -1);
}

// ---- The keypad ----

struct LmKeypad : lm_test::LmControls {
    void SetUp() override {
        LmControls::SetUp();
        showPanel(3);
        // The design keeps the keypad screen hidden, so it is opened before any key is used.
        lm().inputLM.setVisible(true);
    }
    // Calls the click handler directly, so neither the mouse nor the clock is involved.
    void keys(const std::vector<int>& pressed) {
        for (int k : pressed) lm().inputdigs_Click(static_cast<int16_t>(k));
    }
    // The displays are members 14 and 15 of the same array as the keys, so they share the keys'
    // click handler.
    plat::Label& xDisplay() { return lm().inputdigs(14); }
    plat::Label& yDisplay() { return lm().inputdigs(15); }
};

// Key numbers are places in the array, not digits: 2 is X, 6 is Y, 10 is Enter, 0 is the point, 1
// types 0, 4 types 8, 8 types 5, 11 types 1 and 12 types 2. A rate is stored on Enter; until then
// its display has the colour 0xFF00FF00, afterwards 0xFFFFFF00.
TEST_F(LmKeypad, KeySequencesStoreTheRatesAsTyped) {
    const struct {
        const char* name;
        std::vector<int> keys;
        std::string x, y;             // GimbalEntryX, GimbalEntryY
        std::string xShown, yShown;   // the two displays
        plat::Pixel xColour, yColour; // 0: as designed
    } cases[] = {
        {"X 0 . 1 5 Enter", {2, 1, 0, 11, 8, 10}, "0.15", "", "0.15", "0.00", 0xFFFFFF00u, 0},
        {"a fifth character is refused",
         {2, 1, 0, 11, 8, 5},
         "",
         "",
         "0.15",
         "0.00",
         0xFF00FF00u,
         0},
        {"digits before X or Y go to Y", {11, 12, 10}, "", "12", "0.00", "12", 0, 0xFFFFFF00u},
        {"Enter twice stores the same",
         {6, 11, 0, 11, 1, 10, 10},
         "",
         "1.10",
         "0.00",
         "1.10",
         0,
         0xFFFFFF00u},
        {"X then Y",
         {2, 1, 0, 11, 8, 10, 6, 11, 0, 11, 1, 10},
         "0.15",
         "1.10",
         "0.15",
         "1.10",
         0xFFFFFF00u,
         0xFFFFFF00u},
        {"selecting again empties the entry",
         {2, 3, 3, 2, 4, 10},
         "8",
         "",
         "8",
         "0.00",
         0xFFFFFF00u,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lm().Keypad = {};
        // No case ends with a question mark, so a rate expected to be empty must have been cleared
        // and not just left alone.
        S().GimbalEntryX = S().GimbalEntryY = "?";
        reload();
        // Read after the reload and before a key recolours it. It serves for both displays, which
        // therefore have to share one design colour.
        const plat::Pixel designColour = xDisplay().ForeColor();
        keys(c.keys);
        EXPECT_EQ(S().GimbalEntryX, c.x);
        EXPECT_EQ(S().GimbalEntryY, c.y);
        EXPECT_EQ(xDisplay().Caption(), c.xShown);
        EXPECT_EQ(yDisplay().Caption(), c.yShown);
        EXPECT_EQ(xDisplay().ForeColor(), c.xColour != 0 ? c.xColour : designColour);
        EXPECT_EQ(yDisplay().ForeColor(), c.yColour != 0 ? c.yColour : designColour);
    }
}

TEST_F(LmKeypad, EveryKeyFlashesAndBeepsAndTheDisplaysActAsKeysThatDoNothing) {
    keys({2, 11});
    lm().inputdigs_Click(14);
    lm().inputdigs_Click(15);
    EXPECT_EQ(heard(2), "d:\\buttons\\scnbeep.wav");
    EXPECT_EQ(lm().Keypad.text, "1");
    EXPECT_EQ(xDisplay().Caption(), "1");
    for (int k = 0; k <= 15; ++k) EXPECT_TRUE(lm().inputdigs(k).Visible()) << k;

    const auto before = h.backend().mixer().calls().size();
    // These lie just below the first member, just past the last and far beyond it. The unchanged
    // count of mixer calls shows that not even the beep was started.
    for (int16_t k : {-1, 16, 300}) lm().inputdigs_Click(k);
    EXPECT_EQ(h.backend().mixer().calls().size(), before) << "an index no key has does nothing";
}

TEST_F(LmKeypad, TheKeysArePressedWithTheMouseOnTheKeypadScreen) {
    for (int k : {2, 12, 0, 8, 8, 10}) { // X 2 . 5 5 Enter: the same key twice in a row
        ASSERT_TRUE(h.click("frmLander", "inputdigs", k)) << k;
        // Time between the clicks keeps the two 5s separate presses; losing one would store 2.5.
        h.runFor(csm_test::kSecond / 20);
    }
    EXPECT_EQ(S().GimbalEntryX, "2.55");
}

TEST_F(LmKeypad, TheStoredRatesOutliveAReloadWhileTheDisplaysComeBackAsDesigned) {
    keys({2, 1, 0, 13, 11, 10});
    reload();
    EXPECT_EQ(xDisplay().Caption(), "0.00");
    // Typing and storing Y after the reload must leave the X rate of 0.31 in place.
    keys({6, 1, 0, 11, 8, 10});
    EXPECT_EQ(S().GimbalEntryX, "0.31");
    EXPECT_EQ(S().GimbalEntryY, "0.15");
}

// The LM console and the CSM console type their own entries.
TEST_F(LmKeypad, TheCsmKeypadKeepsItsOwnEntry) {
    // The CSM's entry is filled directly, without its form's keys, and has to stay at 3 while the
    // LM types 2.
    csm().Keypad.select(controls::KeypadEntry::X);
    csm().Keypad.type('3');
    keys({2, 12});
    EXPECT_EQ(csm().Keypad.text, "3");
    EXPECT_EQ(lm().Keypad.text, "2");
}

// ---- The axis button ----

TEST_F(LmBurn, TheAxisButtonCyclesTheAxisShowsTheBallAndLeavesTheLabel) {
    // Picture 0 is the pressed look and 1 the released one. Different solid colours let a single
    // pixel tell which is up.
    csm_test::writeBmp(driveD, S().EightBallButtonPictures[0], 20, 20, kPressedColour);
    csm_test::writeBmp(driveD, S().EightBallButtonPictures[1], 20, 20, kReleasedColour);
    ASSERT_EQ(S().EightBallAxis, 2);
    S().EightBallFrame = 7;
    // The axis starts at 2, so the first click wraps it to 0.
    for (int16_t axis : {0, 1, 2, 0}) {
        ASSERT_TRUE(h.click("frmLander", "gimbut2"));
        // A full second per click leaves the button time to return to its released picture, which
        // the last check expects.
        h.runFor(csm_test::kSecond);
        EXPECT_EQ(S().EightBallAxis, axis);
    }
    // The caption keeps the design's text although the axis now stands at 0.
    EXPECT_EQ(lm().axis2.Caption(), "  Z axis");
    EXPECT_EQ(lm().imgLM1gimble.Picture(), frmTime().gimble(7).Picture());
    EXPECT_EQ(lm_test::LmConsole::colourOf(lm().gimbut2), kReleasedColour);
}

} // namespace

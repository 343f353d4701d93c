// The thrust lever with its read-out, the burn-duration selector, the gimbal-rate keypad and the
// attitude ball's axis button.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "tests/csm/radio_console_fixture.h"

namespace {

// Starts each test on panel 1 of a console that has just been set up. The helpers reach the
// controls at two levels: spin goes through the harness and lets time pass, while keys calls the
// click handler directly.
struct BurnControls : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        driveD.file("buttons/scnbeep.wav", frame_test::silentWav());
        csm().showPanel(1);
    }
    // Looks up a cell of the digit store, where 0 to 9 are the figures and 10 is the colon, for
    // comparison with what a display cell shows.
    plat::Picture digit(int d) { return frmTime().imgdnum(d).Picture(); }
    // The assertion leaves only this helper when it fails, so the calling test carries on and
    // reports its own mismatches too.
    void spin(bool up) {
        ASSERT_TRUE(h.spin("frmLunar", "ThrustDuration", up));
        h.runFor(csm_test::kSecond / 10);
    }
    // Calling the handler directly bypasses visibility and hit testing, so the keypad need not be
    // on screen. The numbers are key indexes, not digits: 2 selects X, 6 selects Y, 10 is Enter, 0
    // types the point, 1 types 0, 11 types 1, 12 types 2, 13 types 3, 3 types 7, 8 types 5 and 5
    // types 9.
    void keys(std::initializer_list<int> pressed) {
        for (int k : pressed) csm().csminput_Click(static_cast<int16_t>(k));
    }
};

// ---- The thrust lever ----

struct LeverCase {
    int value;
    std::array<int, 3> digits; // units, tens, hundreds
    int16_t level;
};

struct Lever : BurnControls, ::testing::WithParamInterface<LeverCase> {};

TEST_P(Lever, ShowsTheValueDigitByDigitAndGivesItsThrustLevel) {
    const LeverCase& c = GetParam();
    // The -1 stands for a control that is not part of an array.
    ASSERT_TRUE(h.setScroll("frmLunar", "Thrust", -1, c.value));
    // One move of the lever must bring all three copies of the value into step.
    EXPECT_EQ(S().CSMThrottle, c.value);
    EXPECT_EQ(S().ThrottleSetting, c.value);
    EXPECT_EQ(S().ThrottleCheckValue, c.value);
    // Cell 0 holds the units, so the digits run the opposite way to reading order: 105 is 5, 0, 1.
    // Unused places show 0 and are not blanked, so 7 is 7, 0, 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(S().ThrottleDigits[static_cast<size_t>(i)], c.digits[static_cast<size_t>(i)]);
        EXPECT_EQ(csm().Thrustdig(i).Picture(), digit(c.digits[static_cast<size_t>(i)])) << i;
    }
    // The level does not simply rise with the value: 45 gives 8, 99 gives 0 and 100 gives 19. Take
    // the expected numbers from the table and not from a proportion.
    EXPECT_EQ(S().ThrustLevel, c.level);
}

INSTANTIATE_TEST_SUITE_P(Values, Lever,
                         ::testing::Values(LeverCase{105, {5, 0, 1}, 20},
                                           LeverCase{100, {0, 0, 1}, 19},
                                           LeverCase{99, {9, 9, 0}, 0}, LeverCase{7, {7, 0, 0}, 0},
                                           LeverCase{10, {0, 1, 0}, 1},
                                           LeverCase{45, {5, 4, 0}, 8}));

TEST_F(BurnControls, TheLeverStopsAtItsEnds) {
    // Values beyond the ends are clamped and not refused: 300 becomes 105 and -20 becomes 0.
    ASSERT_TRUE(h.setScroll("frmLunar", "Thrust", -1, 300));
    EXPECT_EQ(S().CSMThrottle, 105);
    ASSERT_TRUE(h.setScroll("frmLunar", "Thrust", -1, -20));
    EXPECT_EQ(S().CSMThrottle, 0);
    EXPECT_EQ(S().ThrottleDigits, (std::array<int16_t, 4>{0, 0, 0, 0}));
}

TEST_F(BurnControls, TheThrustIsSetOnlyByAMoveOntoTheAssignedSetting) {
    S().AssignedThrustPercent = 40;
    h.setScroll("frmLunar", "Thrust", -1, 40);
    // The flag uses -1 for true and 0 for false.
    EXPECT_EQ(S().ThrustSetOK, -1);
    // A new assignment leaves the flag as the last move made it.
    S().AssignedThrustPercent = 75;
    EXPECT_EQ(S().ThrustSetOK, -1);
    h.setScroll("frmLunar", "Thrust", -1, 41);
    EXPECT_EQ(S().ThrustSetOK, 0);
    // The same assignment now passes because the lever has moved onto it; the comparison is made
    // during the move.
    h.setScroll("frmLunar", "Thrust", -1, 75);
    EXPECT_EQ(S().ThrustSetOK, -1);
}

// ---- The duration selector ----

struct Row {
    int16_t seconds;
    std::array<int, 3> shown; // m, s, s
    int16_t displayValue;
};

// The display value is the minutes and seconds read as one number, not a count of seconds: 100
// seconds is 1:40, shown as 1, 4, 0 and held as 140. Below one minute the two agree, as with 45.
constexpr std::array<Row, 10> kRows{{
    {100, {1, 4, 0}, 140},
    {85, {1, 2, 5}, 125},
    {75, {1, 1, 5}, 115},
    {65, {1, 0, 5}, 105},
    {55, {0, 5, 5}, 55},
    {45, {0, 4, 5}, 45},
    {40, {0, 4, 0}, 40},
    {35, {0, 3, 5}, 35},
    {30, {0, 3, 0}, 30},
    {20, {0, 2, 0}, 20},
}};

TEST_F(BurnControls, TenDownPressesFromTheStartWalkTheTableAndOnlyRowsSixToNineCanPass) {
    // Position 0 means that nothing is selected yet; the table rows are positions 1 to 10.
    ASSERT_EQ(S().DurationPosition, 0);
    for (int n = 1; n <= 10; ++n) {
        spin(false);
        const Row& r = kRows[static_cast<size_t>(n - 1)];
        EXPECT_EQ(S().DurationPosition, n);
        EXPECT_EQ(S().DurationSetting, r.seconds) << n;
        EXPECT_EQ(S().DurationDisplayValue, r.displayValue) << n;
        EXPECT_EQ(csm().imgCSM1td(0).Picture(), digit(r.shown[0])) << n;
        // Cell 1 is the colon, so the two seconds digits go to cells 2 and 3.
        EXPECT_EQ(csm().imgCSM1td(1).Picture(), digit(10)) << "the colon stays";
        EXPECT_EQ(csm().imgCSM1td(2).Picture(), digit(r.shown[1])) << n;
        EXPECT_EQ(csm().imgCSM1td(3).Picture(), digit(r.shown[2])) << n;
        // Which of mission control's four durations this position satisfies.
        for (int16_t assigned : {45, 40, 35, 30}) {
            // A step up and a step down return to the same position but make the selector check
            // the new assignment. At position 1 the path is 1, 10, 1, through the wrap. Setting
            // the assignment alone would leave the old result in place.
            S().AssignedDuration = assigned;
            csm().ThrustDuration_SpinUp();
            csm().ThrustDuration_SpinDown();
            EXPECT_EQ(S().DurationSetOK == -1, r.displayValue == assigned)
                << "position " << n << ", assigned " << assigned;
        }
    }
    spin(false);
    EXPECT_EQ(S().DurationPosition, 1) << "0:20 wraps to 1:40";
}

TEST_F(BurnControls, UpFromTheStartSelectsTheShortestAndWrapsFromTheLongest) {
    spin(true);
    EXPECT_EQ(S().DurationPosition, 10);
    EXPECT_EQ(S().DurationDisplayValue, 20);
    // Nine more steps up lead from position 10 to position 1, and the next one wraps to 10 again.
    for (int i = 0; i < 9; ++i) spin(true);
    EXPECT_EQ(S().DurationPosition, 1);
    spin(true);
    EXPECT_EQ(S().DurationPosition, 10);
}

TEST_F(BurnControls, ASelectorPositionOutsideTheTableStepsBackOntoIt) {
    // A position outside 1 to 10 is treated like the start: a step down lands on 1 and a step up
    // on 10, whatever the stray number was.
    S().DurationPosition = 37;
    spin(false);
    EXPECT_EQ(S().DurationPosition, 1);
    S().DurationPosition = -4;
    spin(true);
    EXPECT_EQ(S().DurationPosition, 10);
}

TEST_F(BurnControls, ADurationCheckedBeforeAnyAssignmentNeverPasses) {
    // Ten steps visit every row, so no duration can match by chance while none has been assigned.
    for (int n = 0; n < 10; ++n) {
        spin(false);
        EXPECT_EQ(S().DurationSetOK, 0);
    }
}

// ---- The keypad ----

TEST_F(BurnControls, ARateHasFourCharactersAndTheFifthIsRefused) {
    // The point counts as a character, so "0.15" is already full and the 9 is dropped.
    keys({2, 1, 0, 11, 8, 5}); // X 0 . 1 5 9
    EXPECT_EQ(csm().gimblerateX.Text(), "0.15");
    EXPECT_TRUE(csm().gimblerateX.Visible());
    keys({10}); // Enter
    EXPECT_EQ(S().GimbalEntryX, "0.15");
    // Enter stores the entry but does not empty it, so there is still no room for more; selecting
    // X or Y is what starts a new one.
    keys({4, 4}); // still refused after the store
    EXPECT_EQ(csm().gimblerateX.Text(), "0.15");
    EXPECT_EQ(csm().Keypad.text, "0.15");
}

TEST_F(BurnControls, ASetIsEnteredAsXEnterThenYEnter) {
    // Reads as X, 0 . 1 5, Enter, then Y, 1 . 1 0, Enter. Selecting Y must leave the stored X
    // alone.
    keys({2, 1, 0, 11, 8, 10, 6, 11, 0, 11, 1, 10});
    EXPECT_EQ(csm().gimblerateX.Text(), "0.15");
    EXPECT_EQ(csm().gimblerateY.Text(), "1.10");
    EXPECT_EQ(S().GimbalEntryX, "0.15");
    EXPECT_EQ(S().GimbalEntryY, "1.10");
    EXPECT_EQ(csm().gimblerateX.ForeColor(), 0xFFFFFF00u) << "stored rates show yellow";
    EXPECT_EQ(heard(2), "d:\\buttons\\scnbeep.wav");
    for (int k = 0; k <= 13; ++k) EXPECT_TRUE(csm().csminput(k).Visible()) << k;
}

TEST_F(BurnControls, SelectingAnEntryEmptiesItAndShowsItsBoxGreen) {
    // Types 77 into X and then selects X again. The typed characters are gone, and the box shows
    // 0.00 although the count is 0.
    keys({2, 3, 3});
    keys({2});
    EXPECT_EQ(csm().Keypad.count, 0);
    EXPECT_EQ(csm().gimblerateX.Text(), "0.00");
    EXPECT_EQ(csm().gimblerateX.ForeColor(), 0xFF00FF00u);
    EXPECT_FALSE(csm().gimblerateY.Visible());
}

TEST_F(BurnControls, DigitsBeforeAnySelectionFillTheYBoxAndEnterStoresThemAsY) {
    // The keys type 2, the point and 3 with neither X nor Y selected, so Y is the default target
    // both for the typing and for Enter.
    keys({12, 0, 13});
    EXPECT_EQ(csm().gimblerateY.Text(), "2.3");
    EXPECT_EQ(csm().gimblerateX.Text(), "0.00");
    keys({10});
    EXPECT_EQ(S().GimbalEntryY, "2.3");
    EXPECT_EQ(S().GimbalEntryX, "");
}

TEST_F(BurnControls, EnterWithoutANewEntryStoresWhatTheEntryHolds) {
    keys({6, 10});
    EXPECT_EQ(csm().gimblerateY.Text(), "");
    EXPECT_EQ(S().GimbalEntryY, "");
}

TEST_F(BurnControls, AnIndexNoKeyHasDoesNothing) {
    // The number of mixer calls is taken first to show that a refused index makes no sound either.
    const auto before = h.backend().mixer().calls().size();
    // -1 and 14 lie just outside the keys 0 to 13, and 99 lies well beyond them.
    for (int16_t k : {-1, 14, 99}) csm().csminput_Click(k);
    EXPECT_EQ(h.backend().mixer().calls().size(), before);
    EXPECT_EQ(csm().Keypad.count, 0);
}

TEST_F(BurnControls, TheRateBoxesTakeNoTypingOfTheirOwn) {
    // The keypad is brought on screen first so that the typing is aimed at a box that is showing.
    S().ConsoleView = 2;
    csm().showPanel(2);
    csm().inputcsm.setVisible(true);
    keys({2});
    h.type("frmLunar", "gimblerateX", "12345");
    EXPECT_EQ(csm().gimblerateX.Text(), "0.00");
}

// The same key twice in quick succession types twice.
TEST_F(BurnControls, TheKeysArePressedWithTheMouseOnTheKeypadScreen) {
    csm().showPanel(2);
    csm().radar.setVisible(false); // the page selector hides the camera picture
    csm().inputcsm.setVisible(true);
    // Types 7 . 1 1 and Enter. The two presses of key 11 are a twentieth of a second apart and
    // must both count, giving "7.11".
    for (int k : {2, 3, 0, 11, 11, 10}) {
        // Goes through the harness's mouse click, so a key that is hidden or covered can fail here
        // although a direct call to the handler would work.
        ASSERT_TRUE(h.click("frmLunar", "csminput", k));
        h.runFor(csm_test::kSecond / 20);
    }
    EXPECT_EQ(S().GimbalEntryX, "7.11");
}

// ---- The keypad screen opening, and the axis button ----

TEST_F(BurnControls, OpeningTheKeypadPutsTheDotBackOnlyWhenTheRatesWereAccepted) {
    S().AssignedGimbalSet = 3;
    S().EnteredGimbalSet = 3;
    // Both offsets start away from zero, one on each side, so the zeros below can only come from
    // the reset.
    S().GimbalErrorTop = 120;
    S().GimbalErrorLeft = -45;
    csm().Enter_Gimble_Rates();
    EXPECT_EQ(S().GimbalErrorTop, 0);
    EXPECT_EQ(S().GimbalErrorLeft, 0);
}

TEST_F(BurnControls, TheAxisButtonCyclesXYZFromTheStart) {
    // The button advances the axis before it writes the caption. From 2 the first press wraps to 0
    // and shows X, then 1 shows Y and 2 shows Z.
    ASSERT_EQ(S().EightBallAxis, 2);
    // A frame other than the first shows that the button redraws the ball from the stored frame
    // number.
    S().EightBallFrame = 5;
    for (const char* caption : {"  X axis", "  Y axis", "  Z axis", "  X axis"}) {
        csm().gimbalButton_Click();
        EXPECT_EQ(csm().axis.Caption(), caption);
    }
    EXPECT_EQ(csm().imgCSM1gimble.Picture(), frmTime().gimble(5).Picture());
}

TEST_F(BurnControls, TheAxisButtonKeepsTheBallWhenItsFrameIsOutsideTheStore) {
    const plat::Picture before = csm().imgCSM1gimble.Picture();
    // Frame 40 does not exist in the store. The picture must stay as it was, while the axis still
    // moves on from 2 to 0.
    S().EightBallFrame = 40;
    csm().gimbalButton_Click();
    EXPECT_EQ(csm().imgCSM1gimble.Picture(), before);
    EXPECT_EQ(S().EightBallAxis, 0);
}

} // namespace

namespace {

// The keypad screen in front of panel 2: every key shows its own face, uncovered. With
// TAUREL_SCREENSHOT_DIR set, the screen is also written there to look at.
TEST_F(BurnControls, TheKeypadScreenShowsEveryKey) {
    csm().showPanel(2);
    csm().radar.setVisible(false);
    csm().inputcsm.setVisible(true);
    csm().csminput_Click(2);
    csm().csminput_Click(12);
    prog->frmTime.TopperOn(3);
    const plat::Surface& shot = h.app().composite();
    if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(h.screenshot(std::string(dir) + "/csm-keypad.png"));
    }
    for (int k = 0; k <= 13; ++k) {
        const plat::Image& key = csm().csminput(k);
        // The key's place on the desktop turns a pixel of its face into a pixel of the screen. The
        // face is read at the same size without scaling, so a single differing pixel means that
        // something covers the key or that it was drawn wrongly.
        const plat::Rect at = key.desktopRectPx();
        const plat::Surface& face = *key.Picture();
        int differing = 0;
        for (int y = 0; y < at.h; ++y)
            for (int x = 0; x < at.w; ++x)
                differing += shot.get(at.x + x, at.y + y) != face.get(x, y);
        EXPECT_EQ(differing, 0) << "key " << k;
    }
}

} // namespace

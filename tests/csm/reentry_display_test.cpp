// The re-entry attitude display: the attitude steps with wrap-around, the drawing, the RCS the
// crew's presses use, and the master tick's buffeting presses.
#include <gtest/gtest.h>

#include "platform/graphics/draw.h"
#include "tests/csm/radio_console_fixture.h"

namespace {

// Checks the re-entry attitude display by pressing its two buttons and reading back state, gauge,
// sounds and single pixels. A press with CrewReentryInput at -1 is the crew's and uses RCS, while
// one made with it at 0 is drift and is free; both step the same attitude, which wraps within 0 to
// 19. The picture is loaded from a bitmap of this one colour, so any pixel that still has it was
// not drawn on since the last reload. The final test lets the master tick make the presses
// instead.
constexpr plat::Pixel kBackground = 0xFF103050u;

// Button 0 steps the attitude down and button 1 steps it up. The gauge starts at 100 and the input
// flag at -1, so a press is charged to the crew unless a test clears the flag.
struct Reentry : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        csm_test::writeBmp(driveD, "D:\\panels\\radarCSM\\rentscrn.bmp", 270, 210, kBackground);
        for (const char* wav : {"sfx/rcstrst.wav", "sfx/C&WTEST.wav"})
            driveD.file(wav, frame_test::silentWav());
        csm().showPanel(2);
        csm().ReentryScreen.setVisible(true);
        csm().gCSM1(4).setValue(100);
        S().CrewReentryInput = -1;
    }
    void press(int16_t index) { csm().REButton_Click(index); }
    plat::Pixel at(int x, int y) { return csm().ReentryScreen.Point(x, y); }
    // Counts thruster sounds in the mixer's call log on channel 3. The log is not cleared here, so
    // the result is a running total for the test.
    int rcsPlays() {
        int n = 0;
        for (const plat::MixerCall& c : h.backend().mixer().calls())
            n += c.op == plat::MixerCall::Op::Play && c.channel == 3 &&
                 c.path.find("rcstrst") != std::string::npos;
        return n;
    }
};

// The capsule pictures cover half the circle: above attitude 9 the index is 19 minus the attitude,
// so 11 shows picture 8 and 19 shows picture 0.
struct StepCase {
    int16_t from, index, to, capsule;
};

TEST_F(Reentry, TheAttitudeStepsAndWrapsAndTheCapsuleMirrorsPastNine) {
    const StepCase cases[] = {{0, 0, 19, 0}, {19, 1, 0, 0}, {7, 1, 8, 8},
                              {10, 0, 9, 9}, {9, 1, 10, 9}, {12, 0, 11, 8}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.index);
        S().ReentryAttitude = c.from;
        press(c.index);
        EXPECT_EQ(S().ReentryAttitude, c.to);
        EXPECT_EQ(csm().csmtilt.Picture(), frmTime().CSMbaby(c.capsule).Picture());
        EXPECT_TRUE(csm().REButton(c.index).Visible());
    }
}

// The ellipse's edges start at y 5 and 205 and move towards each other by the offset. With 120
// they become 125 and 85, so they have passed each other, and the ellipse must still be drawn from
// the smaller to the larger.
TEST_F(Reentry, APressRedrawsTheAttitudeAgainstTheTargetOverAFreshBackground) {
    S().ReentryAttitude = 7;
    press(1); // to 8: offset 120, the edges cross and span y 85..125
    const plat::Pixel white = plat::qbColor(15), blue = plat::qbColor(1), red = plat::qbColor(12);
    EXPECT_EQ(at(135, 5), kBackground);  // the circle drawn before the reload is gone
    EXPECT_EQ(at(90, 95), kBackground);  // and the old marker with it
    EXPECT_EQ(at(135, 84), kBackground); // the attitude ellipse: top edge
    // The lower edge is exclusive: a span of 85 to 125 has its last drawn row at 124.
    EXPECT_EQ(at(135, 85), white);
    EXPECT_EQ(at(135, 124), white); // bottom edge
    EXPECT_EQ(at(135, 125), kBackground);
    EXPECT_EQ(at(135, 60), blue); // the target ellipse
    EXPECT_EQ(at(135, 159), blue);
    EXPECT_EQ(at(105, 100), red); // the marker of index 8, (105, 115) up to (105, 90)
    EXPECT_EQ(csm().ReentryScreen.ForeColor(), plat::qbColor(2));
}

struct HeightCase {
    int16_t attitude; // after an up-step from attitude - 1
    int top, bottom;  // first and last row of the attitude ellipse at x 135
};

// Only the edge rows are tested, on the centre column where the ellipse reaches its full height.
// An offset of 50 gives 5 + 50 = 55 and 205 - 50 = 155, so the last row is 154.
TEST_F(Reentry, TheEllipseHeightFollowsTheOffsetTable) {
    // Offsets 90 (y 95..115), 160 (45..165, crossed), 50 (55..155, the target's height).
    const HeightCase cases[] = {{7, 95, 114}, {10, 45, 164}, {4, 55, 154}, {16, 55, 154}};
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.attitude);
        // Starts one step short so that the press itself arrives at the attitude and draws it.
        S().ReentryAttitude = static_cast<int16_t>(c.attitude - 1);
        press(1);
        EXPECT_NE(at(135, c.top), kBackground);
        EXPECT_EQ(at(135, c.top - 1), kBackground);
        EXPECT_NE(at(135, c.bottom), kBackground);
        EXPECT_EQ(at(135, c.bottom + 1), kBackground);
    }
}

// The readings fit a running amount of 29 less a tenth per press, rounded up: 28.9 reads as 29
// after one press, 28.0 as 28 after ten, and 0.1 as 1 after 289. The 290th press brings it to
// nothing and is refused, with no step and no sound.
TEST_F(Reentry, CrewPressesUseATenthOfAUnitEachUntilThe290thIsRefused) {
    ASSERT_EQ(S().ReentryRCSUnits, 30);
    const float fuel = S().ReentryRCSFuel;
    press(1);
    EXPECT_EQ(S().ReentryRCSUnits, 29);
    for (int n = 2; n <= 10; ++n) press(1);
    EXPECT_EQ(S().ReentryRCSUnits, 28);
    EXPECT_EQ(csm().gCSM1(4).Value(), 100);
    press(1); // the eleventh lowers the gauge
    EXPECT_EQ(csm().gCSM1(4).Value(), 99);
    EXPECT_NEAR(S().ReentryRCSFuel, fuel - 1.1F, 1e-4);
    for (int n = 12; n <= 289; ++n) press(1);
    EXPECT_EQ(S().ReentryRCSUnits, 1);
    // 289 steps are fourteen full turns of 20 and 9 more.
    EXPECT_EQ(S().ReentryAttitude, 289 % 20);
    EXPECT_EQ(rcsPlays(), 289);

    press(1);
    EXPECT_EQ(S().ReentryRCSUnits, 0);
    EXPECT_EQ(S().ReentryAttitude, 289 % 20);
    EXPECT_EQ(rcsPlays(), 289);
    // A completed press reloads the background and wipes this pixel, so finding the circle's
    // colour here shows that the refused press stopped before the reload.
    EXPECT_EQ(at(135, 5), plat::qbColor(2)); // only the circle, over the old drawing
}

// The running amount is kept apart from ReentryRCSUnits. Loading puts the visible count back to
// 30, but the next press writes 1 from the old amount, where a fresh start would have given 29.
TEST_F(Reentry, TheUnitsComeFromTheFirstPressOnlyAndSurviveAReload) {
    S().ReentryRCSUnits = 2;
    press(0);
    EXPECT_EQ(S().ReentryRCSUnits, 1);
    S().UnloadAllowed = -1;
    csm().unload();
    csm().load(); // back to 30, which the next crew press overwrites
    EXPECT_EQ(S().ReentryRCSUnits, 30);
    S().CrewReentryInput = -1;
    press(0);
    EXPECT_EQ(S().ReentryRCSUnits, 1);
}

// Eleven presses are used because that many from the crew would lower the gauge to 99, so an
// unchanged gauge shows that drift is not charged.
TEST_F(Reentry, DriftPressesCostNothingAndHideNoButton) {
    S().CrewReentryInput = 0;
    S().ReentryAttitude = 3;
    bool shownDuringPress = false;
    // The callback runs while a press is in progress. The flag starts at false, so the test also
    // fails if the callback never runs.
    h.when([] { return true; }, [&] { shownDuringPress = csm().REButton(1).Visible(); });
    const float fuel = S().ReentryRCSFuel;
    for (int n = 0; n < 11; ++n) csm().QuilsEllipseFix(1);
    EXPECT_TRUE(shownDuringPress);
    EXPECT_EQ(S().ReentryAttitude, 14);
    EXPECT_EQ(S().ReentryRCSUnits, 30);
    EXPECT_EQ(S().ReentryRCSFuel, fuel);
    EXPECT_EQ(csm().gCSM1(4).Value(), 100);
    EXPECT_EQ(rcsPlays(), 0);

    csm().QuilsEllipseFix(2); // not a button
    csm().QuilsEllipseFix(-1);
    EXPECT_EQ(S().ReentryAttitude, 14);
}

// Here the flag starts at true, the opposite of the expected result, for the same reason as in the
// drift test.
TEST_F(Reentry, ACrewPressHidesItsButtonUntilTheDrawingIsDone) {
    bool shownDuringPress = true;
    h.when([] { return true; }, [&] { shownDuringPress = csm().REButton(0).Visible(); });
    press(0);
    EXPECT_FALSE(shownDuringPress);
    EXPECT_TRUE(csm().REButton(0).Visible());
}

// A gauge of 40 is still quiet and 39 sets the lamp off. The lamp is then cleared by hand, so the
// drift press has to light it again by itself.
TEST_F(Reentry, ALowGaugeBlinksTheRCSLampOnEveryPressDriftIncluded) {
    csm().gCSM1(4).setValue(40);
    for (int n = 0; n < 10; ++n) press(1);
    EXPECT_EQ(S().CSMPanel2Lights[7], 0);
    press(1); // the eleventh takes the gauge to 39
    EXPECT_EQ(S().CSMPanel2Lights[7], 1);
    EXPECT_EQ(heard(3), "d:\\sfx\\c&wtest.wav");
    S().CSMPanel2Lights[7] = 0;
    S().CrewReentryInput = 0;
    csm().QuilsEllipseFix(0);
    EXPECT_EQ(S().CSMPanel2Lights[7], 1);
}

TEST_F(Reentry, TheButtonsAreWiredToTheirClicks) {
    S().ReentryAttitude = 5;
    ASSERT_TRUE(h.invokeClick("frmLunar", "REButton", 1));
    EXPECT_EQ(S().ReentryAttitude, 6);
    ASSERT_TRUE(h.invokeClick("frmLunar", "REButton", 0));
    ASSERT_TRUE(h.invokeClick("frmLunar", "REButton", 0));
    EXPECT_EQ(S().ReentryAttitude, 4);
}

// Moves are counted tick by tick because nudges in opposite directions could cancel out and leave
// the final attitude equal to the first. The input flag must read -1 after each tick, or the
// crew's next press would count as drift.
TEST_F(Reentry, BuffetingOnTheTickNudgesTheAttitudeAtNoCostToTheCrew) {
    S().ReentryActive = 1;
    S().ReentryBuffeting = -1;
    S().ConsoleView = 2;
    S().CSMSupplies[6] = 0;
    S().ReentryAttitude = 0;
    int moves = 0;
    for (int t = 0; t < 40; ++t) {
        const int16_t before = S().ReentryAttitude;
        frmTime().masterTimer_Timer();
        moves += S().ReentryAttitude != before;
        EXPECT_EQ(S().CrewReentryInput, -1);
    }
    EXPECT_GT(moves, 0);
    EXPECT_EQ(S().ReentryRCSUnits, 30);
    EXPECT_EQ(rcsPlays(), 0);
}

} // namespace

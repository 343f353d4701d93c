// The touchdown screen: its load, its paced loop, the flight model and the ways it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/screens/touchdown_fixture.h"

namespace {

using Touchdown = screens_test::TouchdownFixture;
// LanderY of an LM standing on the ground. Y grows downwards, so the start at 20 is high above it
// and a climb makes the value smaller.
constexpr int kAtGround = 310;

TEST_F(Touchdown, LoadSetsTheStartAndTheThrottle) {
    // Both flags are set beforehand, so the checks for 0 prove that the load clears them.
    prog->S.ApproachHandover = -1;
    prog->S.LandedOnPad = -1;
    bool checked = false;
    fly([&] {
        AplandForm& a = f();
        EXPECT_EQ(prog->S.ApproachHandover, 0);
        EXPECT_EQ(prog->S.LandedOnPad, 0);
        // The bar's value is five times the percentage shown: 250 reads "50.0".
        EXPECT_EQ(a.ThrottleValue, 250);
        EXPECT_EQ(a.EngineOn, -1);
        EXPECT_EQ(a.FlameBand, 7);
        EXPECT_EQ(a.TouchdownCountdown, 100);
        EXPECT_EQ(a.Tst.Caption(), "50.0");
        EXPECT_EQ(a.MainFuelLeft, 1200);
        EXPECT_EQ(a.RCSUnits, 1000);
        EXPECT_FLOAT_EQ(a.CameraOffsetX, 33.5f);
        EXPECT_FLOAT_EQ(a.CameraOffsetY, 20);
        EXPECT_EQ(a.LanderY, 20);
        // The start is drawn at random, so place and drift can only be held to their ranges.
        EXPECT_GE(a.LanderX, 56);
        EXPECT_LE(a.LanderX, 535);
        EXPECT_GE(a.VelX, 0);
        EXPECT_LE(a.VelX, 0.25f);
        EXPECT_GE(a.TargetX, 56);
        EXPECT_LE(a.TargetX, 535);
        EXPECT_EQ(a.TargetY, kAtGround);
        EXPECT_TRUE(a.Visible());
        EXPECT_TRUE(a.topmost());
        EXPECT_EQ(a.Label1.layoutLines().size(), 6u);
        // Clearing Running before the first pass lets fly() return without any flight.
        a.Running = 0;
        checked = true;
    });
    // Without this flag the test would pass with no check made if the callback were never called.
    EXPECT_TRUE(checked);
    EXPECT_EQ(prog->S.CrewLost, 0);
}

// The random start is traced as the screen shows it, so that a crew script can fly it; the
// word "unmarked" says that no target is drawn.
TEST_F(Touchdown, TheDrawnStartIsTracedAsTheScreenHasIt) {
    // The site flag decides whether the line ends with the extra word, so both settings are
    // loaded.
    for (const int16_t below : {int16_t{-1}, int16_t{0}}) {
        SCOPED_TRACE(below);
        prog->S.LandingSiteBelow = below;
        std::string line;
        fly([&] {
            // The callback runs after the start positions are drawn and before the first pass, so
            // the newest trace entry is the line about them.
            line = h.backend().trace().entries().back().what;
            f().Running = 0;
        });
        float x = 0, y = 0, vx = 0, vy = 0;
        int tx = 0, ty = 0, read = 0;
        // The final %n stores how many characters were read and is not counted in the result,
        // hence 6 and not 7. The rest of the line from there on is either empty or the extra word.
        ASSERT_EQ(std::sscanf(line.c_str(), "touchdown lander %f %f drift %f %f target %d %d%n", &x,
                              &y, &vx, &vy, &tx, &ty, &read),
                  6)
            << line;
        EXPECT_EQ(x, f().LanderX);
        EXPECT_EQ(y, f().LanderY);
        // The tolerance is half a unit of the fourth decimal, which leaves room for a rounded
        // drift in the text; the positions must match exactly.
        EXPECT_NEAR(vx, f().VelX, 0.00005);
        EXPECT_NEAR(vy, f().VelY, 0.00005);
        EXPECT_EQ(tx, f().TargetX);
        EXPECT_EQ(ty, f().TargetY);
        EXPECT_EQ(line.substr(static_cast<size_t>(read)), below != 0 ? "" : " unmarked");
        // The screen has to be unloaded between the rounds, or the second one would not go through
        // the load and draw a new start.
        prog->S.UnloadAllowed = -1;
        ASSERT_TRUE(f().unload());
        prog->S.UnloadAllowed = 0;
    }
}

// Hands off at throttle 250: the propellant runs out at pass 3840 and the LM comes down hard at
// pass 4458, about 45 seconds at the loop's pace.
TEST_F(Touchdown, HandsOffTheFuelRunsOutAndTheLMCrashes) {
    int32_t fuelOutPass = 0;
    // The hook looks at each pass but stores only the first one that finds the tanks empty, since
    // 0 means not seen yet.
    h.app().addPassHook([&] {
        if (fuelOutPass == 0 && f().MainFuelEmpty == -1) fuelOutPass = f().Passes;
    });
    const int64_t start = h.now();
    // Returned means that the screen ended by itself and was not cut off at the 120 second limit.
    EXPECT_EQ(fly([&] { startStill(20, 250); }), plat::Harness::Outcome::Returned);
    EXPECT_EQ(fuelOutPass, 3840);
    EXPECT_EQ(f().Passes, 4458);
    // StepY times 1000 is the speed the impact animation is chosen by; 382 is far above the
    // gentlest band, which ends at 50.
    EXPECT_NEAR(1000 * f().StepY, 382, 1);
    EXPECT_EQ(f().HardLanding, -1);
    EXPECT_EQ(prog->S.CrewLost, -1);
    EXPECT_EQ(f().VScroll1.Value(), 0);
    const double seconds = double(h.now() - start) / csm_test::kSecond;
    EXPECT_GT(seconds, 40);
    EXPECT_LT(seconds, 60);
}

// LanderX - TargetX at a final landing, and whether it counts as on the pad (strictly within 10).
struct OnTarget : Touchdown, ::testing::WithParamInterface<std::pair<int, int16_t>> {};

TEST_P(OnTarget, ASoftTouchdownRestsThenBecomesFinal) {
    const auto [offset, onPad] = GetParam();
    // The exit is clicked only when the countdown has run out on the ground, because before that a
    // landing is not final and does not count as on the pad.
    h.when([&] { return f().TouchdownCountdown == 0 && f().OnGround == -1; },
           [&] { h.click("Apland", "CMD_Exit"); });
    fly([&] {
        startStill(300, 360);
        // With VelX at 0 the offset set here is still the offset at touchdown. From 300 the LM has
        // only 10 to fall, and throttle 360 keeps that fall soft.
        f().LanderX = static_cast<float>(f().TargetX + offset);
    });
    EXPECT_EQ(f().HardLanding, 0);
    EXPECT_EQ(prog->S.CrewLost, 0);
    EXPECT_EQ(prog->S.LandedOnPad, onPad);
    EXPECT_EQ(f().LanderY, kAtGround);
    EXPECT_EQ(f().EngineOn, 0) << "the final cut turns the engine off";
    EXPECT_EQ(f().Shape10.FillColor(), plat::fromVbColor(0x00FF00));
}

// The values sit on both sides of the limit: 9 away still counts as on the pad and 10 does not, to
// the left as to the right.
INSTANTIATE_TEST_SUITE_P(Offsets, OnTarget,
                         ::testing::Values(std::pair{0, int16_t{-1}}, std::pair{9, int16_t{-1}},
                                           std::pair{-9, int16_t{-1}}, std::pair{10, int16_t{0}},
                                           std::pair{-10, int16_t{0}}));

TEST_F(Touchdown, LeavingAtRestBeforeTheLandingIsFinalIsALandingOffThePad) {
    // The countdown starts at 100, so a value below 50 on the ground is a rest well under way but
    // not yet final.
    h.when([&] { return f().OnGround == -1 && f().TouchdownCountdown < 50; },
           [&] { h.click("Apland", "CMD_Exit"); });
    // The LM comes down exactly on the target, so the missing pad flag can only come from leaving
    // early.
    fly([&] {
        startStill(300, 360);
        f().LanderX = f().TargetX;
    });
    EXPECT_EQ(prog->S.CrewLost, 0);
    EXPECT_EQ(prog->S.LandedOnPad, 0);
}

TEST_F(Touchdown, AThrottleMoveAtRestLiftsTheLMOffAndRestartsTheCountdown) {
    // Set by the first trigger and read by the second, so that the exit waits for the lift-off and
    // cannot fire during the descent.
    bool moved = false;
    h.when([&] { return f().OnGround == -1 && f().TouchdownCountdown < 60; },
           [&] {
               moved = true;
               f().VScroll1.setValue(400); // climbs away
           });
    // A LanderY below 300 is higher than the point the descent began from, so the LM is clearly in
    // the air when the exit is clicked.
    h.when([&] { return moved && f().LanderY < 300; }, [&] { h.click("Apland", "CMD_Exit"); });
    fly([&] { startStill(300, 360); });
    EXPECT_TRUE(moved);
    EXPECT_EQ(f().Landed, 0);
    EXPECT_EQ(f().OnGround, 0);
    EXPECT_EQ(prog->S.CrewLost, -1) << "left in the air";
}

TEST_F(Touchdown, ALateralDriftAtTouchdownIsHardAndLeavesWreckage) {
    fly([&] {
        startStill(305, 360);
        // The sideways speed alone makes this landing hard: the descent is slow enough for
        // animation 8, the band for speeds of 50 and less.
        f().VelX = 0.06f;
    });
    EXPECT_EQ(f().HardLanding, -1);
    EXPECT_EQ(prog->S.CrewLost, -1);
    EXPECT_EQ(AplandForm::impactAnimation(1000 * f().StepY), 8);
    screenshot("touchdown-wreckage");
}

// The hardness verdict falls on the touchdown pass: an exit click in that pass's yield still
// loses the crew.
TEST_F(Touchdown, AnExitClickWhileAHardTouchdownIsJudgedStillLosesTheCrew) {
    // The click comes as soon as the verdict is visible, so the exit request and the hard landing
    // are both pending in one pass.
    h.when([&] { return f().HardLanding == -1; }, [&] { h.click("Apland", "CMD_Exit"); });
    fly([&] { startStill(300, 250); });
    // Shows that the click really arrived; otherwise the loss of the crew would prove nothing
    // about the exit.
    EXPECT_EQ(f().ExitRequested, -1);
    EXPECT_EQ(prog->S.CrewLost, -1);
}

// A jet still ramping the lateral velocity after a soft touchdown does not turn the rest into
// a crash: only the pass that reaches the ground is judged.
TEST_F(Touchdown, AJetStillRunningAtRestDoesNotMakeTheRestHard) {
    h.when([&] { return f().OnGround == -1; },
           [&] {
               // The ramp starts at 0.06, the lateral speed that makes a touchdown hard in the
               // drift test, and the jet pushes on towards 0.3. Judging the LM again at rest would
               // therefore turn it into a crash.
               f().kept.RampX = 0.06f;
               f().TargetVelX = 0.3f;
               f().RightPulse = 20;
               f().JetX.setEnabled(true);
           });
    // The wait until the countdown is below 30 gives the running jet many passes in which a wrong
    // verdict could fall.
    h.when([&] { return f().OnGround == -1 && f().TouchdownCountdown < 30; },
           [&] { h.click("Apland", "CMD_Exit"); });
    fly([&] { startStill(300, 360); });
    EXPECT_EQ(f().HardLanding, 0);
    EXPECT_EQ(prog->S.CrewLost, 0);
}

TEST_F(Touchdown, AnExitInFlightAbandonsTheLMWithoutAnAnimation) {
    // One second is about 100 passes at the loop's pace, so a count below 200 shows that the exit
    // ended the flight promptly.
    h.at(h.now() + csm_test::kSecond, [&] { h.click("Apland", "CMD_Exit"); });
    fly([&] { startStill(100, 250); });
    EXPECT_EQ(prog->S.CrewLost, -1);
    EXPECT_EQ(f().HardLanding, 0);
    EXPECT_LT(f().Passes, 200);
}

TEST_F(Touchdown, OneRcsBurstRunsTenJetTicksAndCostsFortyFiveUnits) {
    std::vector<int16_t> frames;
    // A frame is stored only when it differs from the last one stored, so the list shows the order
    // of the flame pictures and not how many passes each one stayed.
    h.app().addPassHook([&] {
        if (f().RightFlameOn == -1 && (frames.empty() || frames.back() != f().RightFlameFrame))
            frames.push_back(f().RightFlameFrame);
    });
    // Three seconds leave the burst time to finish, so the checks see the jet's timer off and the
    // pulse count at 0.
    h.at(h.now() + 3 * csm_test::kSecond, [&] { h.click("Apland", "CMD_Exit"); });
    fly([&] {
        startStill(100, 250);
        f().SSCommand1_Click(1);
    });
    // The load gives 1000 units, and one burst takes 45 of them.
    EXPECT_FLOAT_EQ(f().RCSUnits, 955);
    EXPECT_FLOAT_EQ(f().VelX, 0.1f);
    EXPECT_FALSE(f().JetX.Enabled());
    EXPECT_EQ(f().RightPulse, 0);
    EXPECT_EQ(frames, (std::vector<int16_t>{1, 2, 3}));
}

TEST_F(Touchdown, TheRcsButtonsAreDeadOnTheGroundAndWithoutPropellant) {
    // The screen is never shown here; the handlers are called directly on the form, with the flags
    // set by hand.
    AplandForm& a = f();
    a.OnGround = -1;
    a.SSCommand1_Click(0);
    EXPECT_EQ(a.VelY, 0);
    a.OnGround = 0;
    a.RCSEmpty = -1;
    a.SSCommand1_Click(3);
    EXPECT_EQ(a.VelX, 0);
    a.RCSEmpty = 0;
    // Clicks add up without waiting for the jet: two to the left give -0.2 and a pulse count of
    // 20, ten for each.
    a.SSCommand1_Click(3);
    a.SSCommand1_Click(3);
    EXPECT_FLOAT_EQ(a.VelX, -0.2f);
    EXPECT_EQ(a.LeftPulse, 20);
}

TEST_F(Touchdown, TheThrottleReadOutAndFlameBandsAsATable) {
    // The bar's value, the text expected for it, and the engine flag and flame band it sets.
    struct Case {
        int value;
        const char* shown;
        int16_t engineOn, band;
    };
    AplandForm& a = f();
    // The text is the value divided by 5, with no leading zero below 1 and no decimal at 100. The
    // pairs 100 and 101, and 420 and 421, are the two sides of a band edge; 0 turns the engine off
    // but has the same band as full thrust.
    for (const Case& c : {Case{1, ".2", -1, 11},
                          {100, "20.0", -1, 11},
                          {101, "20.2", -1, 9},
                          {250, "50.0", -1, 7},
                          {251, "50.2", -1, 7},
                          {261, "52.2", -1, 5},
                          {420, "84.0", -1, 3},
                          {421, "84.2", -1, 1},
                          {500, "100", -1, 1},
                          {0, "0", 0, 1}}) {
        // Setting the bar runs its change handler, which updates the caption, the engine flag and
        // the band.
        a.VScroll1.setValue(c.value);
        EXPECT_EQ(a.Tst.Caption(), c.shown) << c.value;
        EXPECT_EQ(a.EngineOn, c.engineOn) << c.value;
        EXPECT_EQ(a.FlameBand, c.band) << c.value;
    }
    // Without propellant the bar snaps back to 0.
    a.MainFuelEmpty = -1;
    a.VScroll1.setValue(300);
    EXPECT_EQ(a.VScroll1.Value(), 0);
    EXPECT_EQ(a.ThrottleValue, 0);
}

TEST_F(Touchdown, ARunawayClimbKeepsTheReadOutsItCannotHold) {
    AplandForm& a = f();
    a.TargetX = 300;
    a.TargetY = kAtGround;
    a.AltReading = 123;
    // At this height the altitude would be about 16 million, far past the 32767 a 16-bit reading
    // can hold, so the old reading stays.
    a.LanderY = -1e7f;
    a.UpdateReadings();
    EXPECT_EQ(a.AltReading, 123);
    a.LanderY = 100;
    a.UpdateReadings();
    // The full height of 310 corresponds to 500 units: 210 / 310 * 500 is 338.7, which rounds to
    // 339.
    EXPECT_EQ(a.AltReading, static_cast<int16_t>(std::lround((310 - 100) / 310.0 * 500)));
}

TEST_F(Touchdown, TheImpactAnimationIsChosenByTheDescentSpeed) {
    // A descent speed, the animation chosen for it, and the number of draws that playing it
    // returns.
    struct Case {
        float speed;
        int animation, draws;
    };
    // A faster impact has a lower number, and a speed on a limit belongs to the slower band: 801
    // plays animation 0, but 800 plays 1.
    for (const Case& c : {Case{2000, 0, 36},
                          {801, 0, 36},
                          {800, 1, 132},
                          {651, 1, 132},
                          {650, 2, 90},
                          {501, 2, 90},
                          {500, 3, 84},
                          {400, 4, 69},
                          {300, 5, 29},
                          {200, 6, 63},
                          {100, 7, 112},
                          {51, 7, 112},
                          {50, 8, 19},
                          {0, 8, 19}}) {
        EXPECT_EQ(AplandForm::impactAnimation(c.speed), c.animation) << c.speed;
        EXPECT_EQ(f().playImpact(c.animation), c.draws) << c.speed;
    }
}

TEST_F(Touchdown, ImpactsEndWithWreckageOrTheBareScene) {
    AplandForm& a = f();
    // The camera offsets are the ones the load sets; they are given here because the screen is not
    // shown in this test.
    a.CameraOffsetX = 33.5f;
    a.CameraOffsetY = 20;
    a.LanderX = 300;
    a.LanderY = kAtGround;
    for (int n = 0; n <= 8; ++n) {
        a.Picture1.Cls();
        a.surface().fill(0xFF123456u); // not the scene: whatever the ending leaves is drawn
        a.playImpact(n);
        // The camera offset turns the LM's place into a screen place, here (330, 347), with 33.5
        // taken as 34.
        const int x = 300 - 34 + 64, y = kAtGround - 20 + 57; // wreckage middle, in the box
        const plat::Pixel p = a.surface().get(x, y);
        if (n >= 7)
            EXPECT_NE(p, a.SnapShot.get(x, y)) << n;
        else
            EXPECT_EQ(p, a.SnapShot.get(x, y)) << n;
        // For animations 7 and 8 the check above only asks for a difference from the scene, which
        // the plain fill would also meet; this one makes sure that something was drawn.
        EXPECT_NE(a.surface().get(x, y), 0xFF123456u) << n;
    }
}

TEST_F(Touchdown, ACtrlAltPressEndsTheRestOnlyOnTheGround) {
    AplandForm& a = f();
    a.Running = -1;
    a.OnGround = 0;
    // The second argument is the modifier mask, with 1 for Shift, 2 for Ctrl and 4 for Alt. Ctrl
    // and Alt together are 6, and adding Shift makes 7, which is refused even on the ground.
    a.Form_MouseDown(1, 6, 10, 10);
    EXPECT_EQ(a.Running, -1);
    a.OnGround = -1;
    a.Form_MouseDown(1, 7, 10, 10);
    EXPECT_EQ(a.Running, -1);
    a.Form_MouseDown(1, 6, 10, 10);
    EXPECT_EQ(a.Running, 0);
}

TEST_F(Touchdown, OnlyTheProgramItselfUnloadsTheScreen) {
    fly([&] { f().Running = 0; });
    // The end of the loop does not unload the screen. It stays loaded and turns down an unload
    // until UnloadAllowed is set.
    EXPECT_TRUE(f().isLoaded());
    EXPECT_FALSE(f().unload());
    prog->S.UnloadAllowed = -1;
    EXPECT_TRUE(f().unload());
}

TEST_F(Touchdown, TheKeysFlyTheLM) {
    AplandForm& a = f();
    // The key code is passed by reference: the handler sets it to 0 when it has used the key and
    // leaves it alone otherwise, as with 65 below.
    int16_t key = 39; // right arrow
    a.Form_KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_FLOAT_EQ(a.VelX, 0.1f);
    key = 38;
    a.Form_KeyDown(key, 0);
    // Up is negative, so the up arrow makes VelY smaller.
    EXPECT_FLOAT_EQ(a.VelY, -0.05f);
    a.VScroll1.setValue(250);
    key = 34; // page down: more thrust
    a.Form_KeyDown(key, 0);
    EXPECT_EQ(a.ThrottleValue, 260);
    key = 65;
    a.Form_KeyDown(key, 0);
    EXPECT_EQ(key, 65);
}

TEST_F(Touchdown, TheJoystickFiresOncePerPressAndMovesTheThrottle) {
    h.setJoystick(32768, 0, 1); // forward, button 1 held
    // The stick stays forward while button 1 gives way to button 2 at pass 20, so the same push
    // first fires the jet and then moves the throttle.
    h.when([&] { return f().Passes == 20; }, [&] { h.setJoystick(32768, 0, 2); });
    h.when([&] { return f().Passes == 40; }, [&] { h.click("Apland", "CMD_Exit"); });
    fly([&] { startStill(100, 250); });
    // One push is worth -0.05, so a jet fired again on each of the 20 passes would have gone far
    // beyond it.
    EXPECT_FLOAT_EQ(f().TargetVelY, -0.05f) << "one up push for the whole hold";
    EXPECT_GT(f().ThrottleValue, 250 + 2 * 15);
}

TEST_F(Touchdown, ScreenshotsOfTheDescent) {
    prog->S.LandingSiteBelow = -1;
    // The triggers go by pass number and not by time, so the pictures show the same moments of the
    // flight on each run.
    h.when([&] { return f().Passes == 150; }, [&] { screenshot("touchdown-descent"); });
    h.when([&] { return f().Passes == 600; },
           [&] {
               screenshot("touchdown-near-ground");
               h.click("Apland", "CMD_Exit");
           });
    fly([&] {
        startStill(180, 300);
        f().LanderX = f().TargetX + 30;
        f().SSCommand1_Click(3);
    });
    // The exit ends the loop in the very pass that asked for it.
    EXPECT_EQ(f().Passes, 600);
}

} // namespace

namespace {

TEST_F(Touchdown, TheLmOnTheGroundLeavesThePanelEdgeBelowTheSceneAsItWas) {
    plat::Pixel below = 0;
    int y = 0, x = 0;
    h.when([&] { return f().OnGround == -1; },
           [&] {
               // The snapshot holds the scene, so its height is the first row of the form beneath
               // it. The pixel is read in the LM's column while the LM stands on the ground, where
               // drawing too far down would show.
               y = f().SnapShot.height();
               x = static_cast<int>(f().LanderX);
               below = f().surface().get(x, y);
               h.click("Apland", "CMD_Exit");
           });
    fly([&] { startStill(300, 360); });
    // Both y and the pixel start at 0, so this fails if the LM never reached the ground and the
    // callback did not run.
    ASSERT_GT(y, 0) << "the LM reached the ground";
    EXPECT_EQ(below, plat::fromVbColor(0xC0C0C0) | 0xFF000000u) << x << "," << y;
}

} // namespace

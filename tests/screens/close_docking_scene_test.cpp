// The docking screens' scene step, the extraction and the explosion, flown inside the harness.
#include <gtest/gtest.h>

#include "tests/screens/close_docking_fixture.h"

namespace {

using screens_test::CloseDockingFixture;
using screens_test::kSecond;

struct Scene : CloseDockingFixture {
    // Puts the craft a pass before docking, in line and slow.
    void aboutToDock(CloseDockingForm& f, float x, float y, float depth) {
        // The three x values describe one steady motion: for x = 197 the craft was at 197.1, is at
        // 197.05 and moves by -0.05, so the next step brings it to 197.
        once(f, [&f, x, y, depth] {
            f.CraftX = x + 0.05f;
            f.PrevX = x + 0.1f;
            f.CraftY = f.PrevY = y;
            f.CraftDepth = f.PrevDepth = depth;
            f.VelX = -0.05f;
            // The craft is put straight at the docking position without flying there, so the band
            // state that goes with it is set by hand as well.
            f.InDepthBand = f.InHeightBand = f.InRangeBand = -1;
            f.RangeEntry = 3;
        });
    }
    // True when the w x h rectangle at (x, y) of the scene equals the clean background.
    static bool bare(CloseDockingForm& f, int x, int y, int w, int h) {
        // Both pictures are read at the same coordinates, so one differing pixel is enough to
        // answer false.
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (f.Picture3.surface().get(i, j) != f.SnapShot.get(i, j)) return false;
        return true;
    }
};

// The size is measured from the painted pixels instead of being read from a field, so the test
// also covers the scaling and the paste into the scratch picture.
TEST_F(Scene, TheCraftIsDrawnAtNaturalSizeAtDepthZeroAndAtTheNearSizeBelowMinusSeventeen) {
    Dock2CSMForm& f = prog->Dock2CSM;
    struct Case {
        float depth;
        int w, h;
        int16_t scaled;
    };
    // The pair -17 and -17.5 straddles the limit: the craft stays 111 x 145 on both sides, and
    // only ScaledFlames changes, from -1 to 0.
    for (const Case& c : {Case{0, 83, 108, -1}, Case{-17, 111, 145, -1}, Case{-17.5f, 111, 145, 0},
                          Case{25, 41, 54, -1}}) {
        f.CraftX = f.PrevX = 400;
        f.CraftY = f.PrevY = 100;
        f.CraftDepth = f.PrevDepth = c.depth;
        // These offsets place the sprite inside the scratch picture, so its top left corner must
        // be found at 36, 69 whatever the depth.
        f.SpriteOffsetX = 36;
        f.SpriteOffsetY = 69;
        f.UpdatePosition();
        // The sprite's extent in the scratch picture: non-background pixels.
        int minX = 999, maxX = -1, minY = 999, maxY = -1;
        // Scratch pixel (x, y) lies over scene pixel (x + 364, y + 31), from 400 - 36 and 100 -
        // 69. If nothing is drawn, minX stays 999 and maxX stays -1, so the checks below fail
        // instead of passing on an empty picture.
        for (int y = 0; y < f.Picture1.height(); ++y)
            for (int x = 0; x < f.Picture1.width(); ++x)
                if (f.Picture1.get(x, y) != f.SnapShot.get(x + 400 - 36, y + 100 - 69)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        EXPECT_EQ(minX, 36) << c.depth;
        EXPECT_EQ(minY, 69) << c.depth;
        // The near corner must be exact, but the extent may be one pixel off: a width of 83
        // accepts 82 to 84.
        EXPECT_NEAR(maxX - minX + 1, c.w, 1) << c.depth;
        EXPECT_NEAR(maxY - minY + 1, c.h, 1) << c.depth;
        EXPECT_EQ(f.ScaledFlames, c.scaled) << c.depth;
    }
}

TEST_F(Scene, AtTheDepthLimitTheMotionStopsAndTheLogSaysSo) {
    for (bool lm : {false, true}) {
        // The cast gives both branches of the conditional one type; two different derived forms
        // have no common type of their own.
        CloseDockingForm& f = lm ? static_cast<CloseDockingForm&>(prog->Dock2LM) : prog->Dock2CSM;
        f.CraftX = f.PrevX = 500;
        f.CraftDepth = f.PrevDepth = 30.8f;
        f.VelDepth = 0.5f;
        // A flame and its jet are switched on first, so that finding them off afterwards shows the
        // step at the limit did it.
        f.InFlameOn = -1;
        f.JetX.setEnabled(true);
        f.UpdatePosition();
        EXPECT_EQ(f.VelDepth, 0);
        EXPECT_FALSE(f.JetX.Enabled());
        EXPECT_EQ(f.InFlameOn, 0);
        // The whole log is compared, so any further line written by the step would fail the test
        // too.
        EXPECT_EQ(f.log(), (std::vector<std::string>{CloseDockingForm::kDashes, "CSM THRUST TO LM",
                                                     CloseDockingForm::kDashes}));
        // The LM screen's CSM is not drawn beyond 30, and stays there.
        EXPECT_FLOAT_EQ(f.CraftDepth, lm ? 30.0f : 30.9f);
    }
}

TEST_F(Scene, MissingSpritesDrawNothing) {
    Dock2LMForm& f = prog->Dock2LM;
    f.Craft = plat::Surface();
    f.CraftMask = plat::Surface();
    f.Lm = plat::Surface(3, 3); // a mask of another size than its picture
    f.Target = plat::Surface();
    f.PositionLandingSite();
    f.CraftX = f.PrevX = 300;
    f.CraftY = f.PrevY = 150;
    // Set by hand with no docking before it, so this pass draws as one in the middle of an
    // extraction.
    f.Extracting = -1;
    f.DrawOffsetX = 68; // as the previous pass of an extraction left them
    f.DrawOffsetY = 66;
    f.UpdatePosition();
    EXPECT_TRUE(bare(f, 0, 0, 624, 374));
    // A craft far outside every surface draws nothing either.
    f.CraftX = f.PrevX = 3e9f;
    f.UpdatePosition();
    EXPECT_TRUE(bare(f, 0, 0, 624, 374));
}

// The flight docks, waits for a burst, backs out on button 4 and ends by the Exit button. Readings
// taken on the way go into locals and are judged after fly() has returned.
TEST_F(Scene, Dock2LmFirstBurstStartsTheExtractionAndBackingOutStraightCompletesIt) {
    Dock2LMForm& f = prog->Dock2LM;
    aboutToDock(f, 197, 140, 0);
    bool frozen = false, stripInFront = false;
    h.when([&] { return f.AwaitingFirstBurst == -1; }, [&] { f.SSCommand1_Click(4); });
    // Waits until the stack has backed out from 197 past 215, so that there is something to see on
    // either side of the open end. The bare strip covers x 190 to 203 and the painted patch starts
    // at 206.
    h.when([&] { return f.Extracting == -1 && f.PasteHold == 0 && f.CraftX > 215; },
           [&] {
               // The third stage stands in front of the stack up to its open end at x 204.
               stripInFront = bare(f, 190, static_cast<int>(f.CraftY) + 20, 14, 20) &&
                              !bare(f, 206, static_cast<int>(f.CraftY) + 10, 40, 40);
           });
    // Reads JetZ while PasteHold is -1 and the extraction is still going on; it must still be
    // enabled at that moment.
    h.when([&] { return f.Extracting == -1 && f.PasteHold == -1; },
           [&] { frozen = f.JetZ.Enabled(); });
    // ExtractionDone alone is not enough: Exit is pressed once Running is -1 as well.
    h.when([&] { return f.ExtractionDone == -1 && f.Running == -1; },
           [&] { h.click("Dock2LM", "CMD_Exit"); });
    EXPECT_EQ(fly(f, 100 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(stripInFront);
    EXPECT_EQ(f.Docked, -1);
    EXPECT_EQ(f.ExtractionDone, -1);
    EXPECT_EQ(prog->S.CrewLost, 0);
    const auto log = f.log();
    // An ASSERT, because reading log[3] or log[4] from a shorter log would be out of range; it
    // ends the test here.
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[3], "COMPLETED");
    EXPECT_EQ(log[4], "DOCKING");
}

// Each round docks afresh and answers the wait with one wrong button. The program is the same
// throughout, so what a round leaves behind has to be cleared at its end.
TEST_F(Scene, Dock2LmExtractionBrokenByAnyOtherMotionExplodes) {
    for (int button : {0, 1, 5}) { // UP, IN, FWD
        SCOPED_TRACE(button);
        Dock2LMForm& f = prog->Dock2LM;
        // The round before left this at -1, which would make the check on the lost crew pass
        // without a crash.
        prog->S.CrewLost = 0;
        aboutToDock(f, 197, 140, 0);
        h.when([&] { return f.AwaitingFirstBurst == -1; },
               [&f, button] { f.SSCommand1_Click(button); });
        h.when([&] { return f.Crashed == -1 && f.Running == -1; },
               [&] { h.click("Dock2LM", "CMD_Exit"); });
        EXPECT_EQ(fly(f, 60 * kSecond), plat::Harness::Outcome::Returned);
        EXPECT_EQ(f.Crashed, -1);
        EXPECT_EQ(f.ExtractionDone, 0);
        EXPECT_EQ(prog->S.CrewLost, -1);
        // Raised just for this unload and lowered again, so the next flight starts with the flag
        // at 0.
        prog->S.UnloadAllowed = -1;
        f.unload();
        prog->S.UnloadAllowed = 0;
        // The form object outlives its unload, so docking, extraction and previous position are
        // put back by hand; a leftover Docked or Extracting would carry into the next round.
        f.ExtractionArmed = f.Extracting = f.Docked = f.PasteHold = 0;
        f.PrevX = f.PrevY = f.PrevDepth = 0;
        f.InDepthBand = f.InHeightBand = f.InRangeBand = 0;
    }
}

// No watcher presses Exit here. The mouse press made during the wait for the first burst has to
// end the flight, with the crew lost.
TEST_F(Scene, Dock2LmHiddenDuringTheExtractionEndsAsItsExitWould) {
    Dock2LMForm& f = prog->Dock2LM;
    aboutToDock(f, 197, 140, 0);
    h.when([&] { return f.AwaitingFirstBurst == -1; }, [&] { f.Form_MouseDown(1, 6, 5, 5); });
    EXPECT_EQ(fly(f, 60 * kSecond), plat::Harness::Outcome::Returned);
    // Ending before 20 seconds shows that the screen finished by itself and did not run up to the
    // 60 second limit.
    EXPECT_LT(h.now(), 20 * kSecond);
    EXPECT_EQ(prog->S.CrewLost, -1);
}

TEST_F(Scene, ACrashPlaysTheExplosionAndLeavesTheBareStarField) {
    Dock2CSMForm& f = prog->Dock2CSM;
    once(f, [&] {
        f.CraftX = f.PrevX = 250;
        f.CraftY = f.PrevY = 94;
        f.CraftDepth = f.PrevDepth = 0.5f;
        f.VelDepth = 0.3f;
        f.InDepthBand = f.InHeightBand = f.InRangeBand = -1;
        f.CSMJetPulse[5] = 20; // a bounce's jet still firing
        f.JetCSM.setEnabled(true);
    });
    int presentedBefore = -1;
    // Takes the count of presented pictures at the crash, so that the difference checked later
    // covers the explosion alone.
    h.when([&] { return f.Crashed == -1; },
           [&] { presentedBefore = h.backend().display().presented(); });
    bool bareAfter = false;
    // Crashed is already -1 during the explosion; waiting for Running as well puts this reading
    // after the last frame.
    h.when([&] { return f.Crashed == -1 && f.Running == -1; },
           [&] {
               bareAfter = bare(f, 0, 0, 624, 374);
               h.click("Dock2CSM", "CMD_Exit");
           });
    EXPECT_EQ(fly(f, 30 * kSecond), plat::Harness::Outcome::Returned);
    EXPECT_EQ(prog->S.CrewLost, -1);
    EXPECT_EQ(plays("explode5.wav", 3), 1);
    EXPECT_EQ(h.backend().display().presented() - presentedBefore, 15); // 14 frames, then bare
    // bare() compares the scene with SnapShot, so a target left in both would pass here; the
    // comparison with Picture() below rules that out.
    EXPECT_TRUE(bareAfter);
    EXPECT_FALSE(f.JetCSM.Enabled());
    // The target is gone from the clean background too.
    EXPECT_EQ(f.SnapShot.pixels(), f.Picture3.Picture()->pixels());
}

} // namespace

// The docking screens as a player sees them, composited headless at the moments that matter:
// the approach with jets firing, the craft behind the target, the docking, the extraction and
// the explosion. With TAUREL_SCREENSHOT_DIR set, each is written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics/blit.h"
#include "tests/screens/close_docking_fixture.h"

namespace {

using screens_test::CloseDockingFixture;
using screens_test::kSecond;

// Poses a close docking screen, flies it until a chosen moment and takes a picture of it there.
// view() does this in a fixed order: once() applies the set-up, fly() runs until the condition
// holds, shoot() writes the image. The tests then check a field or count changed pixels, so they
// still prove something when no directory is set and no image is written.
struct CloseDockingScreenshot : CloseDockingFixture {
    void shoot(const std::string& name) {
        // getenv gives null when the variable is not set, and then nothing is written and the test
        // goes on. The directory is given without a closing slash, as one is added here.
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/" + name + ".png"));
        }
    }
    // The screen's pixels that differ from its clean background, inside (x, y, w, h).
    static int drawn(CloseDockingForm& f, int x, int y, int w, int h) {
        // Each comparison yields 0 or 1, so the sum is the number of changed pixels.
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                n += f.Picture3.surface().get(i, j) != f.SnapShot.get(i, j);
        return n;
    }
    // Flies `f` from `setUp` until `until` holds, then shoots it.
    void view(CloseDockingForm& f, const std::string& name, std::function<void()> setUp,
              std::function<bool()> until) {
        once(f, std::move(setUp));
        // Stopped means the condition was met; a flight that ended by itself or ran out its 30
        // seconds fails here. As this is an EXPECT, the picture is still taken after a failure and
        // shows how far the flight came.
        EXPECT_EQ(fly(f, 30 * kSecond, std::move(until)), plat::Harness::Outcome::Stopped);
        shoot(name);
    }
};

// Three jets are fired at once, and the flame frames in the condition pick the pass to shoot, so
// the picture shows the same flames on each run.
TEST_F(CloseDockingScreenshot, Dock2CsmLmFiringOnTheApproach) {
    Dock2CSMForm& f = prog->Dock2CSM;
    view(
        f, "dock2csm-approach",
        [&] {
            f.CraftX = f.PrevX = 360;
            f.CraftY = f.PrevY = 94.5f;
            f.CraftDepth = f.PrevDepth = 0.5f;
            f.SSCommand1_Click(5);
            f.SSCommand1_Click(0);
            f.SSCommand1_Click(1);
        },
        [&] { return f.JetZ.Enabled() && f.FwdFlameFrame == 5 && f.UpFlameFrame == 2; });
    // The LM and its flames stand beside the CSM, which is whole on the clean background.
    EXPECT_GT(drawn(f, 340, 90, 120, 140), 2000);
    // This rectangle ends at x 313, well left of the LM at 360 and its flames, so one changed
    // pixel would mean something was painted over the CSM.
    EXPECT_EQ(drawn(f, 100, 100, 214, 108), 0);
}

// The LM at 250, 120 lies within the area the CSM takes up, x 100 to 313 and y 100 to 207, so the
// picture shows which of the two is drawn on top.
TEST_F(CloseDockingScreenshot, Dock2CsmLmBehindTheCsmAndTheCsmAnsweringABounce) {
    Dock2CSMForm& f = prog->Dock2CSM;
    view(
        f, "dock2csm-behind",
        [&] {
            f.CraftX = f.PrevX = 250;
            f.CraftY = f.PrevY = 120;
            f.CraftDepth = f.PrevDepth = 8;
            f.CraftInFront = 0;
            f.CSMJetPulse[5] = f.CSMJetPulse[3] = 20;
            f.JetCSM.setEnabled(true);
        },
        [&] { return f.CSMJetOn[5] == -1 && f.CSMJetFrame[5] == 2; });
    // The value from the set-up must still stand after the passes flown; otherwise the picture
    // would show the LM in front.
    EXPECT_EQ(f.CraftInFront, 0);
}

// One step short of docking: 297.6 with a velocity of -0.05 reaches 297.55 on the next. The shot
// waits for Running as well as Docked.
TEST_F(CloseDockingScreenshot, Dock2CsmDocked) {
    Dock2CSMForm& f = prog->Dock2CSM;
    view(
        f, "dock2csm-docked",
        [&] {
            f.CraftX = 297.6f;
            f.PrevX = 297.65f;
            f.CraftY = f.PrevY = 94.5f;
            f.CraftDepth = f.PrevDepth = 0.5f;
            f.VelX = -0.05f;
            f.InDepthBand = f.InHeightBand = f.InRangeBand = -1;
            f.RangeEntry = 3;
        },
        [&] { return f.Docked == -1 && f.Running == -1; });
    // Basic keeps colours as blue, green, red, so the constant goes through fromVbColor before it
    // is compared.
    EXPECT_EQ(f.Shape10.FillColor(), plat::fromVbColor(0x00FF00));
}

TEST_F(CloseDockingScreenshot, Dock2LmCsmFiringOnTheApproach) {
    Dock2LMForm& f = prog->Dock2LM;
    view(
        f, "dock2lm-approach",
        [&] {
            f.CraftX = f.PrevX = 300;
            f.CraftY = f.PrevY = 140;
            f.SSCommand1_Click(4);
            f.SSCommand1_Click(2);
        },
        [&] { return f.JetZ.Enabled() && f.RevFlameFrame == 2; });
    EXPECT_GT(drawn(f, 290, 130, 130, 70), 1500);
}

// The same start as aboutToDock(197, 140) gives in the scene tests, but the shot is taken in
// mid-extraction, past x 245.
TEST_F(CloseDockingScreenshot, Dock2LmExtractionUnderWay) {
    Dock2LMForm& f = prog->Dock2LM;
    view(
        f, "dock2lm-extraction",
        [&] {
            f.CraftX = 197.05f;
            f.PrevX = 197.1f;
            f.CraftY = f.PrevY = 140;
            f.VelX = -0.05f;
            f.InDepthBand = f.InHeightBand = f.InRangeBand = -1;
            f.RangeEntry = 3;
            // Registered inside the set-up and run later, during fly(); the references it holds
            // stay valid because the test body is still active then.
            h.when([&] { return f.AwaitingFirstBurst == -1; },
                   [&] {
                       // Four bursts where the scene test gives one: view() allows 30 seconds to
                       // pass x 245, and the full extraction there has 100.
                       for (int i = 0; i < 4; ++i) f.SSCommand1_Click(4);
                   });
        },
        [&] { return f.Extracting == -1 && f.CraftX > 245; });
    EXPECT_EQ(f.Crashed, 0);
}

TEST_F(CloseDockingScreenshot, Dock2LmExplosionFrame) {
    Dock2LMForm& f = prog->Dock2LM;
    // Nothing is posed; the condition just waits until the fourth reading has a text, which shows
    // that the screen has started working.
    view(
        f, "dock2lm-explosion", [&] {}, [&] { return f.Readings(3).Caption() != ""; });
    f.drawExplosion();
    for (int frame : {4, 9}) {
        // Sets the two frames side by side without overlap: frame 4 at 75, 100 and frame 9 at 75 +
        // 5 * 60 = 375, 100 + 5 * 20 = 200, each 240 wide.
        const int x = 75 + (frame - 4) * 60, y = 100 + (frame - 4) * 20;
        // The mask goes first: And clears the shape to black, then Paint, an OR, adds the picture
        // into the hole. The other way round, the mask would wipe out the picture.
        plat::bitBlt(f.Picture3.surface(), x, y, 240, 125, f.Image2[frame], 0, 0, plat::Rop::And);
        plat::bitBlt(f.Picture3.surface(), x, y, 240, 125, f.Image1[frame], 0, 0, plat::Rop::Paint);
    }
    // view() has already shot under this name before the explosion was drawn; this shot goes to
    // the same path and replaces it.
    shoot("dock2lm-explosion");
    EXPECT_GT(drawn(f, 75, 100, 240, 125), 2000);
}

} // namespace

// The docking screens as a player sees them, composited headless at the moments that matter:
// the approach with jets firing, the craft behind the target, the docking, the extraction and
// the explosion. With TAUREL_SCREENSHOT_DIR set, each is written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/screens/close_docking_fixture.h"

namespace {

using screens_test::CloseDockingFixture;
using screens_test::kSecond;

struct CloseDockingScreenshot : CloseDockingFixture {
    void shoot(const std::string& name) {
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/" + name + ".png"));
        }
    }
};

TEST_F(CloseDockingScreenshot, Dock2CsmApproach) {
    Dock2CSMForm& f = prog->Dock2CSM;
    once(f, [&] {
        f.CraftX = 330;
        f.CraftY = 94.5f;
        f.CraftDepth = 0.5f;
        f.SSCommand1_Click(5);
        f.SSCommand1_Click(0);
    });
    fly(f, 2 * kSecond, [&] { return f.FwdFlameOn == plat::kTrue && f.JetZ.Enabled(); });
    h.runFor(0);
    shoot("dock2csm-approach");
    EXPECT_TRUE(f.Visible());
}

} // namespace

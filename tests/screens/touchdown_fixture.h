#pragma once
// The touchdown screen run headless: shown as the approach shows it, with the test's own start
// values set once the start positions are drawn, driven until its loop ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "tests/csm/console_fixture.h"

namespace screens_test {

struct TouchdownFixture : csm_test::ConsoleFixture {
    AplandForm& f() { return prog->Apland; }

    // Shows the screen; `start` runs before the first pass; the run ends when the screen has
    // ended or after `limitSeconds` of virtual time.
    plat::Harness::Outcome fly(std::function<void()> start, int limitSeconds = 120) {
        f().beforeRun = std::move(start);
        return h.run([this] { prog->Apland.Show(); }, limitSeconds * csm_test::kSecond);
    }

    // The start of a descent straight down from `y` with the throttle at `throttle`.
    void startStill(float y, int throttle) {
        f().VelX = 0;
        f().VelY = 0;
        f().LanderY = y;
        f().VScroll1.setValue(throttle);
    }

    void screenshot(const std::string& name) {
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/" + name + ".png"));
        }
    }
};

} // namespace screens_test

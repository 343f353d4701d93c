// The mission over a screen that wants frames: what the player sees is never more than a frame
// behind the desktop, and the still console is presented only when something on it changed.
#include <gtest/gtest.h>

#include <exception>

#include "fixture_files.h"
#include "frame/program.h"
#include "platform/headless/headless_backend.h"

namespace {

constexpr int64_t kSecond = 1'000'000;

class KeptScreen final : public plat::Display {
public:
    void present(const plat::Surface& desktop) override {
        ++presents;
        last = desktop;
    }
    void pollInput(std::vector<plat::InputEvent>&) override {}
    int presents = 0;
    plat::Surface last;
};

struct Stop : std::exception {};

TEST(ScreenUpdates, TheScreenFollowsTheMissionAndRestsWhenItIsStill) {
    frame_test::TempFolder driveC;
    driveC.file("windows/taurel.ini", "C:\\TAUREL\\\r\n");
    plat::HeadlessBackend backend;
    backend.drives().setDrive('C', driveC.path().string());
    KeptScreen screen;
    plat::Platform& b = backend.platform();
    plat::Platform shown{b.clock,        screen,   b.mixer,    b.processes, b.joystick,
                         b.messageBoxes, b.drives, b.pictures, b.random,    b.trace};
    plat::Application app(shown);
    Program prog(app, "C:");

    // Passes in a row at which the screen showed something else than the desktop.
    int behind = 0, mostBehind = 0;
    int presentsAtConsole = -1;
    int64_t consoleFrom = 0;
    app.addPassHook([&] {
        behind = screen.last.pixels() == app.composite().pixels() ? 0 : behind + 1;
        mostBehind = std::max(mostBehind, behind);
        if (presentsAtConsole < 0 && prog.frmLunar.Visible()) {
            presentsAtConsole = screen.presents;
            consoleFrom = app.now();
        }
        if (app.now() >= 25 * kSecond) throw Stop{};
    });
    EXPECT_THROW(prog.run(), Stop);

    // A frame period is under three passes; a pass hook sees the frame of the pass before.
    EXPECT_LE(mostBehind, 3);
    ASSERT_GE(presentsAtConsole, 0) << "the console came up";
    const double seconds = static_cast<double>(app.now() - consoleFrom) / kSecond;
    ASSERT_GT(seconds, 10);
    // The still console changes with its clock and lamps, a few times a second at most.
    EXPECT_LT(screen.presents - presentsAtConsole, 10 * seconds);
}

} // namespace

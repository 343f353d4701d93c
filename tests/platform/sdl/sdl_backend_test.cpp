/*
 * Takes one SDL backend from construction to shutdown and uses its display, mixer, trace, joystick
 * and clock through the Platform it hands out. The environment is set first, the backend lives in
 * an inner scope, and SDL's state is checked once that scope has ended.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace plat {
namespace {

// The real backend brought up without a screen or a sound card: every service answers.
TEST(SdlBackendTest, ComesUpUnderDummyDriversAndHandsOutWorkingServices) {
    // SDL picks its drivers during initialization, so these must be set before the backend is
    // constructed.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TAUREL_WINDOWED", "1", 1);
    const std::string folder = std::filesystem::temp_directory_path().string();
    {
        SdlBackend backend(folder);
        ASSERT_TRUE(backend.ok()) << backend.error();
        Platform& p = backend.platform();

        EXPECT_EQ(&p.display, &backend.display());
        EXPECT_EQ(&p.mixer, &backend.mixer());
        EXPECT_EQ(p.drives.programFolder(), folder);
        EXPECT_FALSE(p.trace.enabled()) << "the real program traces only when asked";

        p.display.present(Surface(kDesktopWidth, kDesktopHeight));
        EXPECT_EQ(backend.display().framesPresented(), 1);

        backend.trace().setEnabled(true);
        ASSERT_TRUE(p.mixer.open());
        p.mixer.close();
        ASSERT_EQ(p.trace.entries().size(), 2u);
        EXPECT_EQ(p.trace.entries()[0].what, "sound open");

        JoystickState state;
        if (SDL_NumJoysticks() == 0) {
            EXPECT_EQ(p.joystick.read(state), kJoystickUnplugged);
        }

        const int64_t t0 = p.clock.nowMicros();
        p.clock.sleepUntil(t0 + 2000);
        EXPECT_GE(p.clock.nowMicros(), t0 + 2000);
    }
    // With 0, SDL_WasInit returns the mask of all initialized subsystems. It is read outside the
    // scope so that the backend's destructor has run.
    EXPECT_EQ(SDL_WasInit(0), 0u) << "the backend shuts SDL down";
    unsetenv("TAUREL_WINDOWED");
}

} // namespace
} // namespace plat

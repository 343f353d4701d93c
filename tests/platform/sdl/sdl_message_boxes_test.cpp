#include "platform/sdl/sdl_message_boxes.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>

#include "platform/system/trace.h"

namespace plat {
namespace {

// Without a screen SDL cannot show the box; the text must still reach the user.
TEST(SdlMessageBoxesTest, WithoutAScreenTheTextGoesToTheFallbackAndTheTrace) {
    // A real display would pop up a box and wait for a click.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();

    Trace trace(true);
    std::ostringstream fallback;
    SdlMessageBoxes boxes(nullptr, &trace, nullptr, &fallback);
    boxes.show("Taurel 9", "The mixer would not open.\rPlease restart");
    boxes.show("Taurel 9", "one\r\ntwo");

    EXPECT_EQ(fallback.str(), "Taurel 9: The mixer would not open.\nPlease restart\n"
                              "Taurel 9: one\ntwo\n");
    ASSERT_EQ(trace.entries().size(), 2u);
    EXPECT_EQ(trace.entries()[0].what,
              "message box Taurel 9: The mixer would not open.\rPlease restart");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL's box breaks lines only at LF: the two lines of the mixer's message must stay two lines.
TEST(SdlMessageBoxesTest, OldLineBreaksBecomeTheHostsOwn) {
    const std::pair<std::string, std::string> cases[] = {
        {"Unable to Initialize WaveMix.\rPlease Restart Windows",
         "Unable to Initialize WaveMix.\nPlease Restart Windows"},
        {"one\r\ntwo", "one\ntwo"},
        {"one\ntwo", "one\ntwo"},
        {"end\r", "end\n"},
        {"\r\r", "\n\n"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(hostLineBreaks(text), shown) << text;
}

} // namespace
} // namespace plat

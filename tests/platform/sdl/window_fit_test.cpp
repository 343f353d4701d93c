#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(WindowFitTest, TheWindowIsTheLargestWholeMultipleThatFits) {
    struct Case {
        int usableWidth, usableHeight;
        WindowSize want;
    };
    const Case cases[] = {
        {1024, 768 - 32, {640, 480}},    // a small screen with a panel
        {1280, 960, {1280, 960}},        // exactly twice
        {1280, 1024 - 40, {1280, 960}},  // 2x fits under a panel
        {1920, 1080 - 48, {1280, 960}},  // wide: the height decides
        {2560, 1440, {1920, 1440}},      // 3x
        {3840, 2160 - 60, {2560, 1920}}, // 4x
        {800, 1600, {640, 480}},         // tall: the width decides
        {600, 400, {640, 480}},          // smaller than the desktop: still 1x
        {0, 0, {640, 480}},              // bounds not known
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowedSizeFor(c.usableWidth, c.usableHeight), c.want)
            << c.usableWidth << "x" << c.usableHeight;
}

TEST(WindowFitTest, FallbackDriversCountOnlyWhenAskedForByName) {
    struct Case {
        const char* current;
        const char* requested;
        bool usable;
    };
    const Case cases[] = {
        {"x11", "", true},    {"wayland", "", true},    {"offscreen", "", false},
        {"dummy", "", false}, {"dummy", "dummy", true}, {"offscreen", "offscreen", true},
        {"x11", "x11", true}, {"", "", false},          {"", "x11", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videoDriverUsable(c.current, c.requested), c.usable)
            << c.current << " / " << c.requested;
}

} // namespace
} // namespace plat

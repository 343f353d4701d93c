/*
 * Checks how joystick axes, buttons and a missing device are reported, with SDL's virtual joystick
 * as the device. One reader stays alive while a stick is attached, changed and detached, so it
 * must look for devices again on later reads. Tests that need an empty port skip themselves when a
 * real stick is found.
 */
#include "platform/sdl/sdl_joystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace plat {
namespace {

class SdlJoystickTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }
};

TEST_F(SdlJoystickTest, AxisRangeMapsOntoTheOldOne) {
    // The signed range is shifted up by 32768, so the lowest value becomes 0 and the centre 32768.
    EXPECT_EQ(SdlJoystick::axisToLegacy(-32768), 0u);
    EXPECT_EQ(SdlJoystick::axisToLegacy(0), 32768u);
    EXPECT_EQ(SdlJoystick::axisToLegacy(32767), 65535u);
}

TEST_F(SdlJoystickTest, NoDeviceReadsUnpluggedAndLeavesTheState) {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a joystick is plugged in";
    SdlJoystick stick;
    JoystickState state;
    // Marker values, so that a failed read that touched the state would be noticed.
    state.x = 1;
    state.y = 2;
    state.buttons = 9;
    EXPECT_EQ(stick.read(state), kJoystickUnplugged);
    EXPECT_EQ(state.x, 1u);
    EXPECT_EQ(state.y, 2u);
    EXPECT_EQ(state.buttons, 9u);
}

TEST_F(SdlJoystickTest, ReadsAVirtualStickAndNoticesItGoing) {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a joystick is plugged in";
    SdlJoystick stick;
    JoystickState state;
    // Read before anything is attached, so the later success cannot come from a device found at
    // construction.
    EXPECT_EQ(stick.read(state), kJoystickUnplugged);

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 6, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test's own handle, needed to set the virtual axes and buttons.
    SDL_Joystick* own = SDL_JoystickOpen(index);
    ASSERT_NE(own, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualAxis(own, 0, -32768);
    SDL_JoystickSetVirtualAxis(own, 1, 16384);
    SDL_JoystickSetVirtualButton(own, 0, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(own, 3, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(own, 5, SDL_PRESSED); // beyond the four the old call knew

    ASSERT_EQ(stick.read(state), 0) << "a stick plugged in later is found";
    EXPECT_EQ(state.x, 0u);
    // 16384 + 32768 = 49152.
    EXPECT_EQ(state.y, 49152u);
    // Buttons 0 and 3 set bits 0 and 3; button 5 is held but adds nothing.
    EXPECT_EQ(state.buttons, 0b1001u);

    SDL_JoystickSetVirtualButton(own, 0, SDL_RELEASED);
    SDL_JoystickSetVirtualAxis(own, 0, 32767);
    ASSERT_EQ(stick.read(state), 0);
    EXPECT_EQ(state.x, 65535u);
    EXPECT_EQ(state.buttons, 0b1000u);

    SDL_JoystickClose(own);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    // Clears the last reading, so the 32768 below is the default centre, left alone by the failed
    // read.
    state = JoystickState{};
    EXPECT_EQ(stick.read(state), kJoystickUnplugged);
    EXPECT_EQ(state.x, 32768u);
}

} // namespace
} // namespace plat

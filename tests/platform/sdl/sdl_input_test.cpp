/*
 * Checks how single SDL events become the program's own input events, with the older toolkit's key
 * codes, button numbers and shift masks. The first tests cover the mapping functions alone; the
 * others pass hand-built events to translateEvent, whose result is empty when an event has no
 * counterpart. The events go straight to the function and not through SDL's queue, so the tests
 * start no SDL subsystem.
 */
#include "platform/sdl/sdl_input.h"

#include <cstring>
#include <gtest/gtest.h>

namespace plat {
namespace {

using Kind = InputEvent::Kind;

TEST(SdlInputTest, KeyCodesFollowTheOldToolkit) {
    struct Case {
        SDL_Keycode key;
        int code;
    };
    // Letters give their uppercase code: SDLK_a is 97 and maps to 65. Keypad digits have their own
    // range from 96, but keypad Enter shares 13 with Return, and the left and right modifier keys
    // share one code. 0 means there is no old code, as for F13.
    const Case cases[] = {
        {SDLK_a, 65},          {SDLK_m, 77},
        {SDLK_z, 90},          {SDLK_0, 48},
        {SDLK_9, 57},          {SDLK_RETURN, 13},
        {SDLK_KP_ENTER, 13},   {SDLK_ESCAPE, 27},
        {SDLK_BACKSPACE, 8},   {SDLK_TAB, 9},
        {SDLK_SPACE, 32},      {SDLK_LEFT, 37},
        {SDLK_UP, 38},         {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},       {SDLK_F1, 112},
        {SDLK_F10, 121},       {SDLK_F12, 123},
        {SDLK_DELETE, 46},     {SDLK_INSERT, 45},
        {SDLK_HOME, 36},       {SDLK_END, 35},
        {SDLK_PAGEUP, 33},     {SDLK_PAGEDOWN, 34},
        {SDLK_LSHIFT, 16},     {SDLK_RSHIFT, 16},
        {SDLK_LCTRL, 17},      {SDLK_RCTRL, 17},
        {SDLK_LALT, 18},       {SDLK_RALT, 18},
        {SDLK_KP_0, 96},       {SDLK_KP_1, 97},
        {SDLK_KP_9, 105},      {SDLK_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, 107},   {SDLK_KP_MINUS, 109},
        {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111},
        {SDLK_F13, 0},         {SDLK_UNKNOWN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(legacyKeyCode(c.key), c.code) << SDL_GetKeyName(c.key);
}

TEST(SdlInputTest, ButtonsAndShiftMasks) {
    EXPECT_EQ(legacyMouseButton(SDL_BUTTON_LEFT), 1);
    // SDL numbers middle 2 and right 3, so its values cannot be passed through. Here the numbers
    // are single bits, which lets them double as the mask below.
    EXPECT_EQ(legacyMouseButton(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(legacyMouseButton(SDL_BUTTON_MIDDLE), 4);
    EXPECT_EQ(legacyMouseButton(SDL_BUTTON_X1), 0);

    EXPECT_EQ(legacyButtonMask(0), 0);
    // Held buttons add up: left 1 + middle 4 = 5. An extra button such as X1 is dropped from the
    // mask.
    EXPECT_EQ(legacyButtonMask(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK), 5);
    EXPECT_EQ(legacyButtonMask(SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK), 2);

    EXPECT_EQ(legacyShift(KMOD_NONE), 0);
    EXPECT_EQ(legacyShift(KMOD_RSHIFT), 1);
    EXPECT_EQ(legacyShift(KMOD_LCTRL | KMOD_NUM), 2);
    // Shift 1 + ctrl 2 + alt 4 = 7, whichever side is held; Caps Lock and Num Lock do not count.
    EXPECT_EQ(legacyShift(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT | KMOD_CAPS), 7);
}

SDL_Event mouseButton(Uint32 type, Uint8 button, Uint8 clicks, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(SdlInputTest, MousePressesCarryPositionButtonAndDoubleClick) {
    struct Case {
        Uint32 type;
        Uint8 button, clicks;
        Kind kind;
        int legacyButton, legacyClicks;
    };
    // SDL keeps counting quick clicks, while the result knows just single and double: 3 becomes 1
    // and 4 becomes 2, so four quick clicks read as two double clicks.
    const Case cases[] = {
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, Kind::MouseDown, 1, 1},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, Kind::MouseDown, 1, 2},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, Kind::MouseDown, 1, 1},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 4, Kind::MouseDown, 2, 2},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 1, Kind::MouseUp, 4, 1},
    };
    for (const Case& c : cases) {
        const auto in = translateEvent(mouseButton(c.type, c.button, c.clicks, 123, 456));
        ASSERT_TRUE(in);
        EXPECT_EQ(in->kind, c.kind);
        EXPECT_EQ(in->button, c.legacyButton);
        EXPECT_EQ(in->clicks, c.legacyClicks) << int(c.clicks);
        EXPECT_EQ(in->x, 123);
        EXPECT_EQ(in->y, 456);
    }
    EXPECT_FALSE(translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2, 1, 0, 0)));
    // SDL's button events carry no modifiers, so the caller supplies the shift mask as the second
    // argument and it comes out unchanged.
    EXPECT_EQ(translateEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 0, 0), 6)->shift,
              6);
}

TEST(SdlInputTest, MotionCarriesHeldButtons) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 20;
    e.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;
    const auto in = translateEvent(e, 1);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->kind, Kind::MouseMove);
    EXPECT_EQ(in->x, 10);
    EXPECT_EQ(in->y, 20);
    // For motion, button holds the mask of held buttons, left 1 + right 2 = 3, not a single
    // button's number.
    EXPECT_EQ(in->button, 3);
    EXPECT_EQ(in->shift, 1);
}

TEST(SdlInputTest, KeysTextAndClose) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_F5;
    down.key.keysym.mod = KMOD_LSHIFT | KMOD_RALT;
    auto in = translateEvent(down);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->kind, Kind::Key);
    EXPECT_EQ(in->keyCode, 116);
    EXPECT_TRUE(in->pressed);
    // Key events bring their own modifiers: shift 1 + alt 4 = 5, with no mask passed in.
    EXPECT_EQ(in->shift, 5);

    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_q;
    up.key.keysym.mod = KMOD_NONE;
    in = translateEvent(up);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->keyCode, 81);
    EXPECT_FALSE(in->pressed);
    EXPECT_EQ(in->shift, 0);

    SDL_Event unmapped = down;
    // A key without an old code yields nothing at all, not a Key event with code 0.
    unmapped.key.keysym.sym = SDLK_MENU;
    EXPECT_FALSE(translateEvent(unmapped));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // One character in two UTF-8 bytes, which must come through byte for byte.
    std::strcpy(text.text.text, "\xC3\xA9"); // é
    in = translateEvent(text);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->kind, Kind::Text);
    EXPECT_EQ(in->text, "\xC3\xA9");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    in = translateEvent(quit);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->kind, Kind::Close);

    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_CLOSE;
    in = translateEvent(window);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->kind, Kind::Close);
    window.window.event = SDL_WINDOWEVENT_RESIZED;
    EXPECT_FALSE(translateEvent(window));
}

} // namespace
} // namespace plat

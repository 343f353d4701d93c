/*
 * Runs the SDL display against the dummy video driver: window mode and size, scaling of the
 * desktop picture into the window, and translation of window input back to desktop coordinates.
 * Tests push hand-made events into SDL's queue, and pollInput delivers the translated ones in
 * order. Picture checks read the window surface back and are left out when the renderer is not the
 * software one.
 */
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/window_fit.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace plat {
namespace {

using Kind = InputEvent::Kind;

class SdlDisplayTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, since SDL reads the driver name when video starts.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // What the window shows at window pixel (x, y), read from the software framebuffer.
    static bool windowPixel(SDL_Window* window, int x, int y, Uint8& r, Uint8& g, Uint8& b) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        // Refuses a missing surface, a pixel beyond the right or bottom edge, and formats other
        // than 4 bytes per pixel, because the copy below reads exactly 4 bytes. x and y must not
        // be negative.
        if (s == nullptr || x >= s->w || y >= s->h || s->format->BytesPerPixel != 4) return false;
        // pitch is the row length in bytes and may include padding, so rows are stepped by it and
        // not by w * 4.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        Uint32 p = 0;
        std::memcpy(&p, row + x * 4, 4);
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return true;
    }

    // Tells by the renderer's name whether the picture can be expected in the surface that
    // windowPixel reads.
    static bool softwareRenderer(SDL_Window* window) {
        SDL_RendererInfo info{};
        SDL_Renderer* r = SDL_GetRenderer(window);
        return r != nullptr && SDL_GetRendererInfo(r, &info) == 0 &&
               std::strcmp(info.name, "software") == 0;
    }

    // Polls once after the size change so the events it queues are used up here and do not mix
    // with those a test pushes next.
    static void resize(SdlDisplay& display, int w, int h) {
        SDL_SetWindowSize(display.window(), w, h);
        std::vector<InputEvent> ignored;
        display.pollInput(ignored);
    }

    // Takes the event by value so there is a local copy to point to. A fatal failure here leaves
    // just this helper, not the calling test.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    static SDL_Event key(Uint32 windowId, Uint32 type, SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = windowId;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        e.key.keysym.mod = mod;
        return e;
    }

    static SDL_Event press(Uint32 windowId, Uint8 button, Uint8 clicks, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = windowId;
        e.button.button = button;
        e.button.state = SDL_PRESSED;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

TEST_F(SdlDisplayTest, WindowedOnlyWhenTheEnvironmentSaysOne) {
    struct Case {
        const char* value;
        bool windowed;
    };
    // Nothing but the exact text 1 turns windowed mode on; a null value stands for an unset
    // variable.
    const Case cases[] = {{"1", true}, {"0", false}, {"", false}, {"yes", false}, {nullptr, false}};
    for (const Case& c : cases) {
        if (c.value != nullptr)
            setenv("TAUREL_WINDOWED", c.value, 1);
        else
            unsetenv("TAUREL_WINDOWED");
        EXPECT_EQ(SdlDisplay::windowedFromEnvironment(), c.windowed)
            << (c.value ? c.value : "unset");
    }
    unsetenv("TAUREL_WINDOWED");
}

TEST_F(SdlDisplayTest, FullscreenAtTheDisplaysSizeWindowedOnRequest) {
    // Declared outside the inner scope, which destroys the fullscreen display before the windowed
    // one is made. The usable bounds read there are still needed for the size check at the end.
    SDL_Rect bounds{}, usable{};
    {
        SdlDisplay display(false);
        ASSERT_TRUE(display.ok()) << display.error();
        EXPECT_TRUE(SDL_GetWindowFlags(display.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        EXPECT_STREQ(SDL_GetWindowTitle(display.window()), "Taurel 9");
        ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0) << SDL_GetError();
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
        int w = 0, h = 0;
        SDL_GetWindowSize(display.window(), &w, &h);
        EXPECT_EQ(w, bounds.w);
        EXPECT_EQ(h, bounds.h);
    }
    SdlDisplay display(true);
    ASSERT_TRUE(display.ok()) << display.error();
    const Uint32 flags = SDL_GetWindowFlags(display.window());
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so one test rules out both fullscreen
    // modes.
    EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    int w = 0, h = 0;
    SDL_GetWindowSize(display.window(), &w, &h);
    const WindowSize want = windowedSizeFor(usable.w, usable.h);
    EXPECT_EQ(w, want.width);
    EXPECT_EQ(h, want.height);
}

TEST_F(SdlDisplayTest, PresentScalesTheDesktopIntoTheWindow) {
    SdlDisplay display(true);
    ASSERT_TRUE(display.ok()) << display.error();
    resize(display, 1280, 960);
    Surface desktop(kDesktopWidth, kDesktopHeight, 0xFF000000u);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) desktop.set(x, y, 0xFFFF0000u); // red top-left quarter
    display.present(desktop);
    EXPECT_EQ(display.framesPresented(), 1);
    if (!softwareRenderer(display.window())) GTEST_SKIP() << "framebuffer not readable here";

    Uint8 r = 0, g = 0, b = 0;
    // Window (100, 100) is desktop (50, 50) at 2x, inside the red quarter. Loose colour bounds
    // leave room for filtering in the scaler.
    ASSERT_TRUE(windowPixel(display.window(), 100, 100, r, g, b));
    EXPECT_GT(r, 200);
    EXPECT_LT(g, 50);
    ASSERT_TRUE(windowPixel(display.window(), 900, 700, r, g, b));
    EXPECT_LT(r, 50) << "a 2x scale puts desktop (450, 350) at window (900, 700)";
}

TEST_F(SdlDisplayTest, WideWindowIsLetterboxedAndClicksMapBack) {
    SdlDisplay display(true);
    ASSERT_TRUE(display.ok()) << display.error();
    resize(display, 1000, 480); // scale 1, bars of 180 on both sides
    display.present(Surface(kDesktopWidth, kDesktopHeight, 0xFFFFFFFFu));

    // The desktop covers window columns 180 to 819, so 90 and 910 fall in the bars and 500 in the
    // picture. Only this part depends on a readable framebuffer; the click check below runs
    // regardless.
    if (softwareRenderer(display.window())) {
        Uint8 r = 0, g = 0, b = 0;
        ASSERT_TRUE(windowPixel(display.window(), 90, 240, r, g, b));
        EXPECT_EQ(r, 0) << "left bar";
        ASSERT_TRUE(windowPixel(display.window(), 500, 240, r, g, b));
        EXPECT_EQ(r, 255) << "desktop";
        ASSERT_TRUE(windowPixel(display.window(), 910, 240, r, g, b));
        EXPECT_EQ(r, 0) << "right bar";
    }

    push(press(display.windowId(), SDL_BUTTON_LEFT, 1, 180 + 10, 20));
    std::vector<InputEvent> in;
    display.pollInput(in);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].x, 10);
    EXPECT_EQ(in[0].y, 20);
}

// Whatever size the player drags the window to, a click lands on the desktop pixel under it.
TEST_F(SdlDisplayTest, ClicksMapBackToDesktopPixelsAtEverySize) {
    struct Case {
        int w, h;
        double scale;
        int barX, barY;
    };
    // The smaller of the two ratios is the scale, and the space left over is split into bars: for
    // 1920x1080, min(3, 2.25) = 2.25, the picture is 1440 wide and (1920 - 1440) / 2 = 240.
    const Case cases[] = {{640, 480, 1, 0, 0},       {1280, 960, 2, 0, 0},
                          {1024, 768, 1.6, 0, 0},    {1920, 1080, 2.25, 240, 0},
                          {800, 1000, 1.25, 0, 200}, {1366, 768, 1.6, 171, 0}};
    SdlDisplay display(true);
    ASSERT_TRUE(display.ok()) << display.error();
    for (const Case& c : cases) {
        resize(display, c.w, c.h);
        // Rounding up below keeps the click inside this pixel at fractional scales: at 1.6, 101 *
        // 1.6 = 161.6 becomes 162, and 162 / 1.6 = 101.25 maps back to 101. Rounding down would
        // give 161, which belongs to desktop pixel 100.
        const int dx = 101, dy = 333;
        // The first window pixel inside the desktop pixel.
        push(press(display.windowId(), SDL_BUTTON_LEFT, 1,
                   c.barX + static_cast<int>(std::ceil(dx * c.scale)),
                   c.barY + static_cast<int>(std::ceil(dy * c.scale))));
        std::vector<InputEvent> in;
        display.pollInput(in);
        ASSERT_EQ(in.size(), 1u) << c.w << "x" << c.h;
        EXPECT_EQ(in[0].x, dx) << c.w << "x" << c.h;
        EXPECT_EQ(in[0].y, dy) << c.w << "x" << c.h;
    }
}

TEST_F(SdlDisplayTest, PollInputMapsPushedEvents) {
    SdlDisplay display(true);
    ASSERT_TRUE(display.ok()) << display.error();
    resize(display, 1280, 960);
    display.present(Surface(kDesktopWidth, kDesktopHeight));
    std::vector<InputEvent> in;
    display.pollInput(in); // whatever the window's creation queued
    in.clear();

    // The whole batch is queued before polling, so modifiers must be followed event by event. A
    // mouse button event has no modifier field: the first click gets its 2 from the ctrl press
    // before it, and the second gets 0 after the release.
    push(key(display.windowId(), SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL));
    push(press(display.windowId(), SDL_BUTTON_RIGHT, 2, 640, 480));
    push(key(display.windowId(), SDL_KEYUP, SDLK_LCTRL, KMOD_NONE));
    // Close to the bottom edge: 958 / 2 = 479, the last desktop row.
    push(press(display.windowId(), SDL_BUTTON_LEFT, 1, 0, 958));
    push(key(display.windowId(), SDL_KEYDOWN, SDLK_RETURN, KMOD_RSHIFT));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = display.windowId();
    // No key event accompanies this V; typed characters arrive as Text, apart from Key.
    std::strcpy(text.text.text, "V");
    push(text);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);

    display.pollInput(in);
    ASSERT_EQ(in.size(), 7u);
    EXPECT_EQ(in[0].kind, Kind::Key);
    EXPECT_EQ(in[0].keyCode, 17);

    EXPECT_EQ(in[1].kind, Kind::MouseDown);
    EXPECT_EQ(in[1].x, 320) << "window 1280x960 shows the desktop at twice its size";
    EXPECT_EQ(in[1].y, 240);
    EXPECT_EQ(in[1].button, 2);
    EXPECT_EQ(in[1].clicks, 2);
    EXPECT_EQ(in[1].shift, 2) << "ctrl was down when this click happened";

    EXPECT_EQ(in[2].keyCode, 17);
    EXPECT_FALSE(in[2].pressed);

    EXPECT_EQ(in[3].kind, Kind::MouseDown);
    EXPECT_EQ(in[3].x, 0);
    EXPECT_EQ(in[3].y, 479);
    EXPECT_EQ(in[3].shift, 0) << "ctrl was released before this click";

    EXPECT_EQ(in[4].kind, Kind::Key);
    EXPECT_EQ(in[4].keyCode, 13);
    EXPECT_TRUE(in[4].pressed);
    EXPECT_EQ(in[4].shift, 1);

    EXPECT_EQ(in[5].kind, Kind::Text);
    EXPECT_EQ(in[5].text, "V");

    EXPECT_EQ(in[6].kind, Kind::Close);

    in.clear();
    display.pollInput(in);
    EXPECT_TRUE(in.empty()) << "each event is delivered once";
}

TEST_F(SdlDisplayTest, ClosingTheWindowIsOneCloseRequest) {
    SdlDisplay display(true);
    ASSERT_TRUE(display.ok()) << display.error();
    std::vector<InputEvent> in;
    // Drains what the window's creation queued, so the single event expected below can come from
    // the pushed close alone.
    display.pollInput(in);
    in.clear();

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = display.windowId();
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    push(close);
    display.pollInput(in);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].kind, Kind::Close);
}

} // namespace
} // namespace plat

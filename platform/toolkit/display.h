#pragma once
// What the toolkit needs of a screen backend: a place to present the composited desktop and a
// source of raw input in desktop pixel coordinates (640 by 480, whatever the window's size).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/surface.h"

namespace plat {

constexpr int kDesktopWidth = 640;
constexpr int kDesktopHeight = 480;
constexpr int kTwipsPerPixel = 15;

struct InputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, Key, Text, Close };
    Kind kind = Kind::MouseDown;
    int x = 0, y = 0; // desktop pixels (mouse events)
    int button = 1;   // 1 left, 2 right, 4 middle
    int shift = 0;    // 1 shift, 2 ctrl, 4 alt
    int clicks = 1;   // 2 for the second press of a double click
    int keyCode = 0;  // Key: the old toolkit's key code (13 Enter, 27 Escape, 37..40 arrows, ...)
    bool pressed = true; // Key: down or up
    std::string text;    // Text: UTF-8 typed text
};

class Display {
public:
    virtual ~Display() = default;
    // Shows a finished frame. Called at most at the frame rate.
    virtual void present(const Surface& desktop) = 0;
    // Appends the input that arrived since the last call.
    virtual void pollInput(std::vector<InputEvent>& out) = 0;
    // False for a backend that shows nothing (headless): the desktop is then composited only
    // when someone asks for a screenshot, which keeps a pass of the pump cheap.
    virtual bool wantsFrames() const { return true; }
};

} // namespace plat

#pragma once
// The pictures the flight screen carries: the cockpit console under the view, the AUX CON pad
// in its five states, the three screen-button faces, the cockpit window with its mask, and the
// small target picture and mask the target boxes hold before a frame is loaded.
#include <string>

#include "platform/graphics/surface.h"

namespace art {

// Where the console's fixed pieces sit, in pixels of the 640 x 480 console.
inline constexpr int kViewTop = 10;  // the view, 640 x 346, starts here
inline constexpr int kPadLeft = 274; // the AUX CON pad, 117 x 95
inline constexpr int kPadTop = 368;
inline constexpr int kPadWidth = 117, kPadHeight = 95;
inline constexpr int kButtonTop = 369; // the three screen buttons, 56 x 40 from x 429, 487, 545
inline constexpr int kButtonWidth = 56, kButtonHeight = 40;
// The FWD and REV buttons' row, under the pad and running on right of it to this edge.
inline constexpr int kThrustRowTop = 437, kThrustRowRight = 426;
inline constexpr int kReadoutLeft = 76; // CLOSE RATE and DISTANCE figures
inline constexpr int kCloseRateTop = 386, kDistanceTop = 429;
inline constexpr int kThrustTop = 432; // the THRUST digits, 13 x 22 each from x 501

// The console: a dark instrument panel with the CLOSE RATE, DISTANCE and THRUST boxes, the
// AUX CON legend and the sockets of the pad and the buttons. 640 x 480.
plat::Surface drawFlightConsole();

// The pad, 117 x 95: four arrow keys around a hub; `lit` 0..3 lights up, right, down or left,
// anything else none.
plat::Surface drawPad(int lit);
// The rectangle of arrow `index` (0 up, 1 right, 2 down, 3 left) on the pad, in pad pixels.
struct PadKey {
    int x, y, w, h;
};
PadKey padKey(int index);

// A screen button's face, 56 x 40, with its legend broken onto lines at spaces.
plat::Surface drawScreenButton(const std::string& legend);

// The cockpit window, 640 x 347: struts and a frame around a wide window. The mask is white where
// the view shows through and black where the frame covers it; the picture is black in the window.
plat::Surface drawCockpitWindow(bool mask);

// The target boxes' own pictures: a far craft, 99 x 94, and its mask, 100 x 96.
plat::Surface drawFarTarget();
plat::Surface drawFarTargetMask();

} // namespace art

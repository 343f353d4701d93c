#pragma once
// The lit face of a lamp: its colour, a sheen along the top and its legend in the middle. Unlit
// lamps show the same legend dimly on their socket, drawn with the panel.
#include <string_view>

#include "art/panel_drawing.h"
#include "platform/graphics/surface.h"

namespace art {

struct LampStyle {
    plat::Pixel glow, rim, text;
};

inline constexpr LampStyle kCautionLamp{0xFFFFB020, 0xFF8A5A00, 0xFF201000};
inline constexpr LampStyle kWarningLamp{0xFFFF3A2A, 0xFF801010, 0xFFFFFFFF};
inline constexpr LampStyle kGoLamp{0xFF40F070, 0xFF106030, 0xFF002010};

// The legend laid out on a lamp face of w x h: small bold type first, plain type when a word is
// too wide for bold.
FittedText fitLampLegend(std::string_view legend, int w, int h);

plat::Surface drawLampFace(int w, int h, const LampStyle& st, std::string_view legend);

// The unlit socket under a lamp at `r`: sunk into the panel, its legend printed dimly.
void drawLampSocket(plat::Surface& s, const PixelRect& r, std::string_view legend,
                    const PanelStyle& st);

} // namespace art

/*
 * Draws a lamp's lit face and its unlit socket. Both fit the legend with the same call and centre
 * it in the same inner box, so the text stays put when the lamp lights.
 */
#include "art/lamp_faces.h"

#include <array>

#include "platform/graphics/draw.h"

namespace art {

namespace {

constexpr std::array<plat::FontSpec, 3> kLegendFonts{{{7.0, true}, {6.0, true}, {6.0, false}}};

} // namespace

// Keeps one pixel free on each side for the rim: a 44 x 24 lamp leaves 42 x 22 for text.
FittedText fitLampLegend(std::string_view legend, int w, int h) {
    return fitText(legend, w - 2, h - 2, kLegendFonts);
}

plat::Surface drawLampFace(int w, int h, const LampStyle& st, std::string_view legend) {
    plat::Surface s(w, h, st.rim);
    plat::fillRect(s, 1, 1, w - 2, h - 2, st.glow);
    plat::fillRect(s, 2, 1, w - 4, 1, 0xFFFFFFE0); // the sheen along the top edge
    if (!legend.empty())
        drawFitted(s, {1, 1, w - 2, h - 2}, fitLampLegend(legend, w, h), st.text, Align::Centre,
                   VAlign::Middle);
    return s;
}

void drawLampSocket(plat::Surface& s, const PixelRect& r, std::string_view legend,
                    const PanelStyle& st) {
    recessed(s, r, 1, st.socket, st);
    rectOutline(s, r.x, r.y, r.w, r.h, st.socketRim);
    if (!legend.empty())
        drawFitted(s, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, fitLampLegend(legend, r.w, r.h), st.dim,
                   Align::Centre, VAlign::Middle);
}

} // namespace art

/*
 * Paints the fixed background of one LM panel by walking the layout table and choosing a socket
 * style from each control's name. The tables, colours and name tests are bundled into one
 * ConsoleArt, which the drawing steps for groups, read-outs and labels share. Steps run back to
 * front and each paints over the last, so the face must come first and the labels come last.
 */
#include "art/lm_panels.h"

#include <array>

#include "art/caution_legends.h"
#include "art/console_art.h"
#include "art/lamp_faces.h"
#include "art/lm_labels.h"
#include "art/lm_lamps.h"
#include "art/panel_drawing.h"
#include "platform/graphics/draw.h"

namespace art {

namespace {

using plat::Pixel;
using plat::Surface;

constexpr PanelStyle kStyle{
    .face = 0xFF4A4236,
    .faceEdgeLight = 0xFF6E6352,
    .faceEdgeDark = 0xFF221E18,
    .frameLight = 0xFFA08E6C,
    .frameDark = 0xFF241F18,
    .title = 0xFFFFB838,
    .label = 0xFFFFFFFF,
    .caption = 0xFFD8CCB4,
    .socket = 0xFF1A1712,
    .socketRim = 0xFF383128,
    .dim = 0xFF847866,
    .window = 0xFF050505,
    .digit = 0xFF30E860,
};

bool isSwitchBank(std::string_view name) {
    return name == "imgLM1bf" || name == "imgLM2bf" || name == "imgLM3bf";
}

bool isGauge(std::string_view name) {
    return name == "gLM1" || name == "gLM2" || name == "gLM3";
}

constexpr std::array<std::string_view, 13> kReadouts = {
    "imgLM1mc",  "imgLM1alt", "imgLM1vel", "imgLM1pr", "imgLM1yr", "imgLM1rr", "imgLM1td",
    "Thrustdig", "imgfreq",   "imgchan1",  "imgfreq2", "imgchan2", "imgLM3AOS"};

// Built on the first call and then reused, so the tables are fetched when a panel is first drawn
// and not during static initialisation.
const ConsoleArt& consoleArt() {
    static const ConsoleArt art{lmLayout(), lmGroups(), lmLabels(), lmCaptions(),
                                kReadouts,  kStyle,     lmLabelBox, isSwitchBank};
    return art;
}

// Black windows: the views, the radar display, the ball and the shared place of the screens.
bool isWindow(std::string_view name) {
    return name == "leftWin" || name == "RightWin" || name == "raddisplay" ||
           name == "imgLM1gimble" || name == "LMUpdate";
}

void drawSockets(Surface& s, int panel) {
    for (const ControlPlace& p : lmLayout()) {
        // A control with a container is placed relative to that box, so its coordinates would land
        // in the wrong spot on the panel picture.
        if (p.panel != panel || !p.container.empty()) continue;
        const PixelRect r = toPixels(p);
        if (isSwitchBank(p.name)) {
            if (p.name == "imgLM2bf" && p.index == 18) continue; // never shown
            recessed(s, r, 2, kStyle.socket, kStyle);
        } else if (p.name == "imgLM1w" || p.name == "imgLM2w" || p.name == "imgMAlarm") {
            drawLampSocket(s, r,
                           p.name == "imgMAlarm" ? "MASTER ALARM" : cautionLegend(p.name, p.index),
                           kStyle);
        } else if (isGauge(p.name)) {
            drawGaugeSocket(s, r, kStyle);
        } else if (p.name == "Thrust") {
            drawThrustSocket(s, r, kStyle);
        } else if (isWindow(p.name)) {
            recessed(s, r, 4, kStyle.window, kStyle);
            // This ring lies inside the 4-pixel margin, so it must follow the fill. For r.x = 100
            // and r.w = 50 the well covers 96 to 153 and the ring runs from 98 to 151.
            rectOutline(s, r.x - 2, r.y - 2, r.w + 4, r.h + 4, 0xFF5A4E3C);
        }
    }
}

void drawSeparators(Surface& s, int panel) {
    // The clock's colons, which the digit pictures do not carry.
    if (panel == 1) {
        // Fixed panel pixels, not taken from the layout: moving the clock digits there leaves
        // these dots behind.
        for (int x : {313, 348}) {
            plat::fillRect(s, x, 28, 2, 2, kStyle.digit);
            plat::fillRect(s, x, 37, 2, 2, kStyle.digit);
        }
    }
}

} // namespace

Surface drawLmPanel(int panel) {
    if (panel < 1 || panel > 3) return {};
    const PixelRect size = lmPanelPixels();
    Surface s(size.w, size.h, kStyle.face);
    drawPanelFace(s, kStyle);
    drawGroups(s, consoleArt(), panel);
    drawSockets(s, panel);
    drawReadoutWindows(s, consoleArt(), panel);
    drawSeparators(s, panel);
    drawLabels(s, consoleArt(), panel);
    return s;
}

Surface drawLmPanelDebug(int panel) {
    Surface s = drawLmPanel(panel);
    // Drawn last, so the outlines lie over the finished picture.
    outlineLayout(s, consoleArt(), panel);
    return s;
}

} // namespace art

#include "art/csm_panels.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "art/caution_legends.h"
#include "art/csm_labels.h"
#include "art/csm_lamps.h"
#include "art/lamp_faces.h"
#include "platform/graphics/draw.h"

namespace art {

namespace {

using plat::Pixel;
using plat::Surface;

// A cool grey face with pale titles; the LM's panels are warmer, so the two tell apart.
constexpr PanelStyle kStyle{
    .face = 0xFF3C3F43,
    .faceEdgeLight = 0xFF5E6268,
    .faceEdgeDark = 0xFF1E2023,
    .frameLight = 0xFF8C9197,
    .frameDark = 0xFF222427,
    .title = 0xFFF0E2A8,
    .label = 0xFFFFFFFF,
    .caption = 0xFFC4C9CF,
    .socket = 0xFF17191B,
    .socketRim = 0xFF2E3134,
    .dim = 0xFF6E747A,
    .window = 0xFF050505,
    .digit = 0xFF30E860,
};

bool isSwitchBank(std::string_view name) {
    return name == "imgCSM1bf" || name == "imgCSM2bf" || name == "imgCSM3bf";
}

bool isGauge(std::string_view name) {
    return name == "gCSM1" || name == "gCSM3";
}

constexpr std::array<std::string_view, 13> kReadouts = {
    "imgCSM1mc", "imgCSM1alt", "imgCSM1vel", "VWarning", "imgCSM1pr", "imgCSM1yr", "imgCSM1rr",
    "imgCSM1td", "Thrustdig",  "imgfreq",    "imgchan1", "imgfreq2",  "imgchan2"};

// Unlit lamps show what they are for, dimly, on the socket the lit picture covers.
std::string socketText(const ControlPlace& p) {
    if (p.name == "imgEngineFail") return "ENGINE FAIL";
    if (p.name == "imgStageIgnition") return "IGNITION";
    if (p.name.starts_with("imgEngine")) return std::string(p.name.substr(9));
    return std::string(cautionLegend(p.name, p.index));
}

void drawSockets(Surface& s, int panel) {
    for (const ControlPlace& p : csmLayout()) {
        if (p.panel != panel || !p.container.empty()) continue;
        const PixelRect r = toPixels(p);
        if (isSwitchBank(p.name)) {
            recessed(s, r, 2, kStyle.socket, kStyle);
        } else if (isCsmLamp(p.name)) {
            drawLampSocket(s, r, socketText(p), kStyle);
        } else if (isGauge(p.name)) {
            recessed(s, r, 3, kStyle.socket, kStyle);
            for (int k = 0; k <= 4; ++k) {
                const int y = r.y + (r.h - 1) * k / 4;
                plat::fillRect(s, r.x - 8, y, 4, 1, kStyle.caption);
            }
        } else if (p.name == "Thrust") {
            recessed(s, r, 2, kStyle.socket, kStyle);
            for (int v = 0; v <= 100; v += 25) {
                const int y = r.y + 10 + (r.h - 20) * v / 105;
                plat::fillRect(s, r.right() + 4, y, v % 50 == 0 ? 8 : 5, 1, kStyle.caption);
            }
        } else if (p.name == "imgVelocityDisplay" || p.name == "imgCSM1gimble" ||
                   p.name == "Update") {
            recessed(s, r, 4, kStyle.window, kStyle);
            rectOutline(s, r.x - 2, r.y - 2, r.w + 4, r.h + 4, 0xFF3A3E42);
        }
    }
}

void drawCoverFrames(Surface& s, int panel) {
    for (const ControlPlace& p : csmLayout())
        if (p.panel == panel &&
            (p.name == "csm1jett" || p.name == "ECovr2" || p.name == "EmergencyCover"))
            hazardFrame(s, toPixels(p), kCoverStripe);
}

void drawReadoutWindows(Surface& s, int panel) {
    for (std::string_view name : kReadouts) {
        int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
        for (const ControlPlace& p : csmLayout()) {
            if (p.panel != panel || p.name != name) continue;
            const PixelRect q = toPixels(p);
            l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.right()),
            b = std::max(b, q.bottom());
        }
        if (l > r) continue;
        recessed(s, {l, t, r - l, b - t}, 3, kStyle.window, kStyle);
    }
    // Separators the digit pictures do not carry: the clock's colons, the radios' decimal point.
    if (panel == 1) {
        for (int x : {51, 86}) {
            plat::fillRect(s, x, 32, 2, 2, kStyle.digit);
            plat::fillRect(s, x, 41, 2, 2, kStyle.digit);
        }
    }
    if (panel == 3) {
        for (int y : {365, 419}) plat::fillRect(s, 518, y, 2, 2, kStyle.digit);
    }
}

void drawLabels(Surface& s, int panel) {
    for (const ControlLabel& l : csmLabels()) {
        if (l.panel != panel) continue;
        const PanelGroup* g = findGroup(panel, l.group);
        const PixelRect box = labelBox(l);
        if (g == nullptr || box.w <= 0) continue;
        drawControlLabel(s, l, box, *g, kStyle);
    }
    for (const PanelCaption& c : csmCaptions())
        if (c.panel == panel) drawCaption(s, c, kStyle);
}

} // namespace

Surface drawCsmPanel(int panel) {
    if (panel < 1 || panel > 3) return {};
    const PixelRect size = panelPixels(panel);
    Surface s(size.w, size.h, kStyle.face);
    drawPanelFace(s, kStyle);
    for (const PanelGroup& g : csmGroups())
        if (g.panel == panel) drawGroup(s, g, kStyle);
    drawCoverFrames(s, panel);
    drawSockets(s, panel);
    drawReadoutWindows(s, panel);
    drawLabels(s, panel);
    return s;
}

Surface drawCsmPanelDebug(int panel) {
    Surface s = drawCsmPanel(panel);
    for (const ControlLabel& l : csmLabels()) {
        if (l.panel != panel) continue;
        const PixelRect b = labelBox(l);
        rectOutline(s, b.x, b.y, b.w, b.h, 0xFF807000);
    }
    for (const ControlPlace& p : csmLayout()) {
        if (p.panel != panel || !p.container.empty()) continue;
        const PixelRect r = toPixels(p);
        rectOutline(s, r.x, r.y, r.w, r.h, isSwitchBank(p.name) ? 0xFFFF00FF : 0xFF00E0FF);
    }
    return s;
}

} // namespace art

/*
 * Paints the background of one CSM panel from back to front, each step drawing over the one
 * before. Places come from the layout table in twips and go through toPixels, while colours come
 * from a single style. The shared drawing helpers get the tables, the style and two callbacks
 * bundled in one ConsoleArt; the local steps walk the layout themselves and pick controls by name.
 * Each call paints a new surface and keeps nothing.
 */
#include "art/csm_panels.h"

#include <array>
#include <string>

#include "art/caution_legends.h"
#include "art/console_art.h"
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

const ConsoleArt& consoleArt() {
    // Built on the first call and then kept, so the tables it gathers are asked for only when a
    // panel is first drawn.
    static const ConsoleArt art{csmLayout(), csmGroups(), csmLabels(), csmCaptions(),
                                kReadouts,   kStyle,      labelBox,    isSwitchBank};
    return art;
}

// Unlit lamps show what they are for, dimly, on the socket the lit picture covers.
std::string socketText(const ControlPlace& p) {
    // This exact name has to be tested before the imgEngine prefix below, or it would print
    // "Fail". The prefix is nine characters long, so a name such as imgEngine3 prints "3".
    if (p.name == "imgEngineFail") return "ENGINE FAIL";
    if (p.name == "imgStageIgnition") return "IGNITION";
    if (p.name.starts_with("imgEngine")) return std::string(p.name.substr(9));
    return std::string(cautionLegend(p.name, p.index));
}

void drawSockets(Surface& s, int panel) {
    for (const ControlPlace& p : csmLayout()) {
        // A control inside a container has its place relative to that container, so its numbers
        // would put a socket at the wrong spot on the panel.
        if (p.panel != panel || !p.container.empty()) continue;
        const PixelRect r = toPixels(p);
        if (isSwitchBank(p.name)) {
            recessed(s, r, 2, kStyle.socket, kStyle);
        } else if (isCsmLamp(p.name)) {
            drawLampSocket(s, r, socketText(p), kStyle);
        } else if (isGauge(p.name)) {
            drawGaugeSocket(s, r, kStyle);
        } else if (p.name == "Thrust") {
            drawThrustSocket(s, r, kStyle);
        } else if (p.name == "imgVelocityDisplay" || p.name == "imgCSM1gimble" ||
                   p.name == "Update") {
            recessed(s, r, 4, kStyle.window, kStyle);
            // The outline lies two pixels outside the place: a place 100 wide at x 50 gets a
            // rectangle 104 wide at x 48.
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

void drawSeparators(Surface& s, int panel) {
    // Separators the digit pictures do not carry: the clock's colons, the radios' decimal point.
    if (panel == 1) {
        // Each x gets two dots, nine rows apart, which make one colon. These are fixed panel
        // pixels, so they must be changed by hand when the clock digits move in the layout table.
        for (int x : {51, 86}) {
            plat::fillRect(s, x, 32, 2, 2, kStyle.digit);
            plat::fillRect(s, x, 41, 2, 2, kStyle.digit);
        }
    }
    if (panel == 3) {
        for (int y : {365, 419}) plat::fillRect(s, 518, y, 2, 2, kStyle.digit);
    }
}

} // namespace

Surface drawCsmPanel(int panel) {
    if (panel < 1 || panel > 3) return {};
    const PixelRect size = panelPixels(panel);
    Surface s(size.w, size.h, kStyle.face);
    drawPanelFace(s, kStyle);
    drawGroups(s, consoleArt(), panel);
    drawCoverFrames(s, panel);
    drawSockets(s, panel);
    drawReadoutWindows(s, consoleArt(), panel);
    // Has to follow the read-out windows, whose fill would cover the dots.
    drawSeparators(s, panel);
    drawLabels(s, consoleArt(), panel);
    return s;
}

Surface drawCsmPanelDebug(int panel) {
    Surface s = drawCsmPanel(panel);
    outlineLayout(s, consoleArt(), panel);
    return s;
}

} // namespace art

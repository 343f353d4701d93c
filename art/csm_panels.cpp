#include "art/csm_panels.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "art/csm_labels.h"
#include "art/csm_lamps.h"
#include "platform/graphics/draw.h"

namespace art {

namespace {

using plat::Pixel;
using plat::Surface;

constexpr Pixel kFace = 0xFF3C3F43;
constexpr Pixel kFaceEdgeLight = 0xFF5E6268;
constexpr Pixel kFaceEdgeDark = 0xFF1E2023;
constexpr Pixel kFrameLight = 0xFF8C9197;
constexpr Pixel kFrameDark = 0xFF222427;
constexpr Pixel kTitle = 0xFFF0E2A8;
constexpr Pixel kLabel = 0xFFFFFFFF;
constexpr Pixel kCaption = 0xFFC4C9CF;
constexpr Pixel kSocket = 0xFF17191B;
constexpr Pixel kSocketRim = 0xFF686D73;
constexpr Pixel kDim = 0xFF6E747A;
constexpr Pixel kWindow = 0xFF050505;
constexpr Pixel kDigitGreen = 0xFF30E860;

// The smallest size a label may shrink to and still be read.
constexpr std::array<double, 2> kSizes = {8.25, 7.0};

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) out.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

std::vector<std::string> wrap(std::string_view text, int width, const plat::FontSpec& font) {
    std::vector<std::string> lines;
    for (const std::string& w : words(text)) {
        if (!lines.empty() && plat::textWidth(lines.back() + " " + w, font) <= width)
            lines.back() += " " + w;
        else
            lines.push_back(w);
    }
    return lines;
}

bool fitsBox(const std::vector<std::string>& lines, int w, int h, const plat::FontSpec& font) {
    if (static_cast<int>(lines.size()) * plat::lineHeight(font) > h) return false;
    for (const std::string& l : lines)
        if (plat::textWidth(l, font) > w) return false;
    return true;
}

enum class Align { Centre, Left };
enum class VAlign { Top, Middle, Bottom };

void drawFitted(Surface& s, const PixelRect& box, const FittedText& t, Pixel colour, Align align,
                VAlign valign) {
    const int lh = plat::lineHeight(t.font);
    const int total = lh * static_cast<int>(t.lines.size());
    int y = box.y;
    if (valign == VAlign::Middle) y = box.y + (box.h - total) / 2;
    if (valign == VAlign::Bottom) y = box.bottom() - total;
    for (const std::string& line : t.lines) {
        const int tw = plat::textWidth(line, t.font);
        const int x = align == Align::Centre ? box.x + (box.w - tw) / 2 : box.x;
        plat::drawText(s, x, y, line, t.font, colour);
        y += lh;
    }
}

void rectOutline(Surface& s, int x, int y, int w, int h, Pixel c) {
    plat::fillRect(s, x, y, w, 1, c);
    plat::fillRect(s, x, y + h - 1, w, 1, c);
    plat::fillRect(s, x, y, 1, h, c);
    plat::fillRect(s, x + w - 1, y, 1, h, c);
}

// An etched frame: a dark line with a light one just inside, below and right.
void etchedFrame(Surface& s, int x, int y, int w, int h) {
    rectOutline(s, x + 1, y + 1, w - 1, h - 1, kFrameLight);
    rectOutline(s, x, y, w - 1, h - 1, kFrameDark);
}

void recessed(Surface& s, const PixelRect& r, int margin, Pixel fill) {
    const int x = r.x - margin, y = r.y - margin, w = r.w + 2 * margin, h = r.h + 2 * margin;
    plat::fillRect(s, x, y, w, h, fill);
    plat::fillRect(s, x - 1, y - 1, w + 1, 1, kFaceEdgeDark);
    plat::fillRect(s, x - 1, y - 1, 1, h + 1, kFaceEdgeDark);
    plat::fillRect(s, x, y + h, w + 1, 1, kFaceEdgeLight);
    plat::fillRect(s, x + w, y, 1, h + 1, kFaceEdgeLight);
}

void drawGroup(Surface& s, const PanelGroup& g) {
    etchedFrame(s, g.x, g.y + 6, g.w, g.h - 6);
    if (!g.titled) return;
    const FittedText t = fitText(g.title, g.w - 14, 13, g.titlePoints);
    if (t.lines.empty()) return;
    const int tw = plat::textWidth(t.lines.front(), t.font);
    const int lh = plat::lineHeight(t.font);
    plat::fillRect(s, g.x + 6, g.y, tw + 6, lh, kFace);
    plat::drawText(s, g.x + 9, g.y + (13 - lh) / 2, t.lines.front(), t.font, kTitle);
}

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
    if ((p.name == "imgCSM2w" || p.name == "imgCSM3w") &&
        findLabel(p.panel, p.name, p.index) == nullptr)
        return std::to_string(p.index);
    return {};
}

void drawSockets(Surface& s, int panel) {
    for (const ControlPlace& p : csmLayout()) {
        if (p.panel != panel || !p.container.empty()) continue;
        const PixelRect r = toPixels(p);
        if (isSwitchBank(p.name)) {
            recessed(s, r, 2, kSocket);
        } else if (isCsmLamp(p.name)) {
            recessed(s, r, 1, kSocket);
            rectOutline(s, r.x, r.y, r.w, r.h, 0xFF2E3134);
            const std::string text = socketText(p);
            if (!text.empty()) {
                const FittedText t = fitText(text, r.w - 2, r.h, 7.0);
                drawFitted(s, r, t, kDim, Align::Centre, VAlign::Middle);
            }
        } else if (isGauge(p.name)) {
            recessed(s, r, 3, kSocket);
            for (int k = 0; k <= 4; ++k) {
                const int y = r.y + (r.h - 1) * k / 4;
                plat::fillRect(s, r.x - 8, y, 4, 1, kCaption);
            }
        } else if (p.name == "Thrust") {
            recessed(s, r, 2, kSocket);
            for (int v = 0; v <= 100; v += 25) {
                const int y = r.y + 10 + (r.h - 20) * v / 105;
                plat::fillRect(s, r.right() + 4, y, v % 50 == 0 ? 8 : 5, 1, kCaption);
            }
        } else if (p.name == "imgVelocityDisplay" || p.name == "imgCSM1gimble" ||
                   p.name == "Update") {
            recessed(s, r, 4, kWindow);
            rectOutline(s, r.x - 2, r.y - 2, r.w + 4, r.h + 4, 0xFF3A3E42);
        }
    }
}

// Yellow and black stripes around a guard cover, so the hazard reads before the switches do.
void hazardFrame(Surface& s, const PixelRect& r) {
    constexpr int kBand = kCoverStripe;
    for (int y = r.y - kBand; y < r.bottom() + kBand; ++y) {
        for (int x = r.x - kBand; x < r.right() + kBand; ++x) {
            const bool inner = x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
            if (inner) continue;
            s.set(x, y, ((x + y) / 4) % 2 == 0 ? 0xFFE8C020 : 0xFF151515);
        }
    }
}

void drawCoverFrames(Surface& s, int panel) {
    for (const ControlPlace& p : csmLayout())
        if (p.panel == panel &&
            (p.name == "csm1jett" || p.name == "ECovr2" || p.name == "EmergencyCover"))
            hazardFrame(s, toPixels(p));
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
        recessed(s, {l, t, r - l, b - t}, 3, kWindow);
    }
    // Separators the digit pictures do not carry: the clock's colons, the radios' decimal point.
    if (panel == 1) {
        for (int x : {51, 86}) {
            plat::fillRect(s, x, 32, 2, 2, kDigitGreen);
            plat::fillRect(s, x, 41, 2, 2, kDigitGreen);
        }
    }
    if (panel == 3) {
        for (int y : {365, 419}) plat::fillRect(s, 518, y, 2, 2, kDigitGreen);
    }
}

void drawLabels(Surface& s, int panel) {
    for (const ControlLabel& l : csmLabels()) {
        if (l.panel != panel) continue;
        const PanelGroup* g = findGroup(panel, l.group);
        const PixelRect box = labelBox(l);
        if (g == nullptr || box.w <= 0) continue;
        const FittedText t = fitText(l.text, box.w, box.h, g->labelPoints);
        const bool side = l.side == LabelSide::Right;
        const VAlign v = l.side == LabelSide::Above ? VAlign::Bottom
                         : side                     ? VAlign::Middle
                                                    : VAlign::Top;
        drawFitted(s, box, t, kLabel, side ? Align::Left : Align::Centre, v);
    }
    for (const PanelCaption& c : csmCaptions()) {
        if (c.panel != panel) continue;
        const FittedText t = fitText(c.text, c.w + 8, 13, c.points);
        drawFitted(s, {c.x - 4, c.y, c.w + 8, 13}, t, kCaption, Align::Centre, VAlign::Top);
    }
}

} // namespace

FittedText fitText(std::string_view text, int boxW, int boxH, double points) {
    FittedText best;
    for (double size : kSizes) {
        if (size > points + 1e-9) continue;
        const plat::FontSpec font{size, true};
        std::vector<std::string> lines = wrap(text, boxW, font);
        best = {lines, font, fitsBox(lines, boxW, boxH, font)};
        if (best.fits) return best;
    }
    return best;
}

Surface drawCsmPanel(int panel) {
    if (panel < 1 || panel > 3) return {};
    const PixelRect size = panelPixels(panel);
    Surface s(size.w, size.h, kFace);
    rectOutline(s, 0, 0, size.w, size.h, kFaceEdgeLight);
    rectOutline(s, 1, 1, size.w - 2, size.h - 2, kFaceEdgeDark);
    for (const PanelGroup& g : csmGroups())
        if (g.panel == panel) drawGroup(s, g);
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

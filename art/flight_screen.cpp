#include "art/flight_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <vector>

#include "art/panel_types.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/text.h"

namespace art {

namespace {

using plat::Pixel;
using plat::Surface;

constexpr Pixel kBlack = 0xFF000000u;
constexpr Pixel kWhite = 0xFFFFFFFFu;
constexpr Pixel kPanel = 0xFF2B2E33u;
constexpr Pixel kPanelEdge = 0xFF44484Fu;
constexpr Pixel kPanelShadow = 0xFF17191Cu;
constexpr Pixel kLegend = 0xFFE8E8E0u;
constexpr Pixel kWell = 0xFF050805u;
constexpr Pixel kWellRim = 0xFF5A6068u;
constexpr Pixel kFrame = 0xFF3A3E46u;
constexpr Pixel kFrameLight = 0xFF5C626Cu;
constexpr Pixel kFrameDark = 0xFF1E2026u;
constexpr Pixel kReticle = 0xFFE0A030u;
constexpr Pixel kKey = 0xFF4A4F57u;
constexpr Pixel kKeyLit = 0xFF40F070u;
constexpr Pixel kArrow = 0xFFB8BCC4u;

const plat::FontSpec kLegendFont{7.5, true};

// A sunken well: dark inside, a light rim below and right, a dark one above and left.
void well(Surface& s, int x, int y, int w, int h) {
    plat::fillRect(s, x, y, w, h, kWell);
    plat::drawBox(s, x - 1, y - 1, x + w, y + h, kWellRim, false);
    plat::drawLine(s, x - 1, y - 1, x + w, y - 1, kPanelShadow);
    plat::drawLine(s, x - 1, y - 1, x - 1, y + h, kPanelShadow);
}

void legend(Surface& s, int x, int y, const std::string& text) {
    plat::drawText(s, x, y, text, kLegendFont, kLegend);
}

void screw(Surface& s, int x, int y) {
    plat::drawCircle(s, x, y, 3, kPanelEdge);
    plat::drawLine(s, x - 2, y, x + 3, y, kPanelShadow);
}

// The window opening of the cockpit picture: a wide pane with chamfered corners, narrowed at the
// bottom by the sill.
const std::vector<std::array<double, 2>>& windowPane() {
    static const std::vector<std::array<double, 2>> pane{
        {70, 14}, {566, 14}, {616, 54}, {616, 262}, {560, 296}, {76, 296}, {22, 262}, {22, 54}};
    return pane;
}

// The alignment sight in the middle of the view.
constexpr int kSightX = 318, kSightY = 162;

bool onReticle(int x, int y) {
    const int dx = x - kSightX, dy = y - kSightY;
    const int ax = std::abs(dx), ay = std::abs(dy);
    const bool cross = (dy == 0 && ax >= 8 && ax <= 34) || (dx == 0 && ay >= 8 && ay <= 34);
    const bool ticks = (ay <= 3 && (ax == 20 || ax == 34)) || (ax <= 3 && (ay == 20 || ay == 34));
    return cross || ticks;
}

} // namespace

Surface drawFlightConsole() {
    Surface s(640, 480, kPanel);
    plat::fillRect(s, 0, 0, 640, kViewTop, kPanelShadow);
    plat::fillRect(s, 0, kViewTop + 346, 640, 2, kPanelEdge);
    for (int x : {8, 632})
        for (int y : {366, 470}) screw(s, x, y);

    // CLOSE RATE and DISTANCE: the label figures stand in these wells. The legends start far
    // enough left that DISTANCE, the longest, ends clear of its well.
    constexpr int legendLeft = 9;
    legend(s, legendLeft, kCloseRateTop + 4, "CLOSE");
    legend(s, legendLeft, kCloseRateTop + 15, "RATE");
    well(s, kReadoutLeft - 6, kCloseRateTop - 2, 130, 28);
    legend(s, legendLeft, kDistanceTop + 9, "DISTANCE");
    well(s, kReadoutLeft - 6, kDistanceTop - 2, 130, 28);

    // AUX CON: the pad's socket, its legend, and the FWD/REV row under it, which is wider than
    // the pad: the row's socket runs on under REV.
    legend(s, 222, kPadTop + 30, "AUX");
    legend(s, 222, kPadTop + 42, "CON");
    well(s, kPadLeft - 2, kPadTop - 2, kPadWidth + 4, kPadHeight + 4);
    well(s, kPadLeft - 2, kThrustRowTop - 2, kThrustRowRight + 2 - (kPadLeft - 2),
         kPadTop + kPadHeight + 2 - (kThrustRowTop - 2));

    // The screen buttons' sockets.
    for (int k = 0; k < 3; ++k)
        well(s, 429 + 58 * k - 1, kButtonTop - 1, kButtonWidth + 2, kButtonHeight + 2);
    // THRUST: three digit places.
    legend(s, 550, kThrustTop + 6, "THRUST");
    well(s, 500, kThrustTop - 1, 3 * 13 + 4, 24);
    return s;
}

PadKey padKey(int index) {
    // The keys sit in the upper part: FWD and REV cover the pad's bottom rows.
    constexpr std::array<PadKey, 4> keys{
        {{42, 1, 33, 21}, {80, 23, 35, 21}, {42, 45, 33, 21}, {2, 23, 35, 21}}};
    return index >= 0 && index < 4 ? keys[static_cast<size_t>(index)] : PadKey{0, 0, 0, 0};
}

Surface drawPad(int lit) {
    Surface s(kPadWidth, kPadHeight, kPanelShadow);
    plat::drawCircle(s, 58, 33, 9, kPanelEdge);
    plat::drawCircle(s, 58, 33, 4, kPanelEdge);
    for (int k = 0; k < 4; ++k) {
        const PadKey r = padKey(k);
        const bool on = k == lit;
        plat::fillRect(s, r.x, r.y, r.w, r.h, on ? 0xFF1E5A2Cu : kKey);
        plat::drawBox(s, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, on ? kKeyLit : kFrameLight, false);
        // A solid arrowhead pointing away from the hub: rows (or columns) widening from its tip.
        const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
        const Pixel ink = on ? kKeyLit : kArrow;
        for (int i = 0; i < 8; ++i) {
            switch (k) {
            case 0:
                plat::fillRect(s, cx - i, cy - 4 + i, 2 * i + 1, 1, ink);
                break;
            case 1:
                plat::fillRect(s, cx + 4 - i, cy - i, 1, 2 * i + 1, ink);
                break;
            case 2:
                plat::fillRect(s, cx - i, cy + 4 - i, 2 * i + 1, 1, ink);
                break;
            default:
                plat::fillRect(s, cx - 4 + i, cy - i, 1, 2 * i + 1, ink);
                break;
            }
        }
    }
    return s;
}

Surface drawScreenButton(const std::string& legendText) {
    Surface s(kButtonWidth, kButtonHeight, 0);
    plat::drawFrame3d(s, 0, 0, kButtonWidth, kButtonHeight, false);
    plat::fillRect(s, 2, 2, kButtonWidth - 4, kButtonHeight - 4, 0xFF3C4048u);
    std::vector<std::string> lines;
    std::istringstream words(legendText);
    for (std::string w; words >> w;) {
        if (!lines.empty() &&
            plat::textWidth(lines.back() + " " + w, kLegendFont) <= kButtonWidth - 6)
            lines.back() += " " + w;
        else
            lines.push_back(w);
    }
    const int lh = plat::lineHeight(kLegendFont);
    int y = (kButtonHeight - lh * static_cast<int>(lines.size())) / 2;
    for (const std::string& line : lines) {
        plat::drawText(s, (kButtonWidth - plat::textWidth(line, kLegendFont)) / 2, y, line,
                       kLegendFont, kLegend);
        y += lh;
    }
    return s;
}

Surface drawCockpitWindow(bool mask) {
    Surface s(640, 347, mask ? kBlack : kFrame);
    const auto& pane = windowPane();
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            const bool inPane = insidePolygon(pane, x + 0.5, y + 0.5);
            const bool sight = inPane && onReticle(x, y);
            if (mask) {
                s.row(y)[x] = inPane && !sight ? kWhite : kBlack;
                continue;
            }
            if (sight)
                s.row(y)[x] = kReticle;
            else if (inPane)
                s.row(y)[x] = kBlack;
            else {
                // Brushed metal: a light edge next to the pane, darker outward.
                const bool nearPane =
                    insidePolygon(pane, x + 3.5, y + 3.5) || insidePolygon(pane, x - 2.5, y - 2.5);
                s.row(y)[x] = nearPane ? kFrameLight : ((x + y) % 7 == 0 ? kFrameDark : kFrame);
            }
        }
    }
    if (!mask) {
        for (int x : {10, 630})
            for (int y : {10, 150, 300}) screw(s, x, y);
        plat::fillRect(s, 0, 300, 640, 47, kFrameDark);
        plat::drawLine(s, 0, 300, 640, 300, kFrameLight);
    }
    return s;
}

Surface drawFarTarget() {
    Surface s(99, 94, kBlack);
    plat::fillRect(s, 44, 40, 11, 14, 0xFFB8BCC4u);
    plat::fillRect(s, 46, 36, 7, 4, 0xFF80848Cu);
    plat::fillRect(s, 30, 44, 14, 5, 0xFF505A80u);
    plat::fillRect(s, 55, 44, 14, 5, 0xFF505A80u);
    return s;
}

Surface drawFarTargetMask() {
    Surface s(100, 96, kWhite);
    plat::fillRect(s, 44, 40, 11, 14, kBlack);
    plat::fillRect(s, 46, 36, 7, 4, kBlack);
    plat::fillRect(s, 30, 44, 14, 5, kBlack);
    plat::fillRect(s, 55, 44, 14, 5, kBlack);
    return s;
}

} // namespace art

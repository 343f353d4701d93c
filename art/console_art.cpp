/*
 * Draws the common parts of a panel from the tables that a ConsoleArt carries. The table routines
 * walk whole tables and keep only the rows of the asked panel, so a panel without rows draws
 * nothing. The two socket routines take a rectangle and a style instead.
 */
#include "art/console_art.h"

#include <algorithm>
#include <climits>

#include "platform/graphics/draw.h"

namespace art {

void drawGroups(plat::Surface& s, const ConsoleArt& art, int panel) {
    for (const PanelGroup& g : art.groups)
        if (g.panel == panel) drawGroup(s, g, art.style);
}

void drawLabels(plat::Surface& s, const ConsoleArt& art, int panel) {
    for (const ControlLabel& l : art.labels) {
        if (l.panel != panel) continue;
        const PanelGroup* g = findGroupIn(art.groups, panel, l.group);
        const PixelRect box = art.labelBox(l);
        // A label is skipped when its group is not found, since the call below dereferences it, or
        // when its box has no width.
        if (g == nullptr || box.w <= 0) continue;
        drawControlLabel(s, l, box, *g, art.style);
    }
    for (const PanelCaption& c : art.captions)
        if (c.panel == panel) drawCaption(s, c, art.style);
}

void drawReadoutWindows(plat::Surface& s, const ConsoleArt& art, int panel) {
    for (std::string_view name : art.readouts) {
        // Starts inside out, so the first matching place sets all four sides; l stays above r when
        // none matched, and the name is skipped.
        int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
        for (const ControlPlace& p : art.places) {
            if (p.panel != panel || p.name != name) continue;
            const PixelRect q = toPixels(p);
            l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.right()),
            b = std::max(b, q.bottom());
        }
        if (l > r) continue;
        recessed(s, {l, t, r - l, b - t}, 3, art.style.window, art.style);
    }
}

void drawGaugeSocket(plat::Surface& s, const PixelRect& r, const PanelStyle& st) {
    recessed(s, r, 3, st.socket, st);
    for (int k = 0; k <= 4; ++k) {
        // Using h - 1 puts the last tick on the bottom row: a height of 101 gives offsets 0, 25,
        // 50, 75 and 100.
        const int y = r.y + (r.h - 1) * k / 4;
        plat::fillRect(s, r.x - 8, y, 4, 1, st.caption);
    }
}

void drawThrustSocket(plat::Surface& s, const PixelRect& r, const PanelStyle& st) {
    recessed(s, r, 2, st.socket, st);
    for (int v = 0; v <= 100; v += 25) {
        // At a height of 125 the ticks fall at offsets 10, 35, 60, 85 and 110, so percent grows
        // downwards.
        const int y = r.y + 10 + (r.h - 20) * v / 105;
        plat::fillRect(s, r.right() + 4, y, v % 50 == 0 ? 8 : 5, 1, st.caption);
    }
}

void outlineLayout(plat::Surface& s, const ConsoleArt& art, int panel) {
    for (const ControlLabel& l : art.labels) {
        if (l.panel != panel) continue;
        const PixelRect b = art.labelBox(l);
        rectOutline(s, b.x, b.y, b.w, b.h, 0xFF807000);
    }
    for (const ControlPlace& p : art.places) {
        // Places that name a container get no outline.
        if (p.panel != panel || !p.container.empty()) continue;
        const PixelRect r = toPixels(p);
        rectOutline(s, r.x, r.y, r.w, r.h, art.isSwitchBank(p.name) ? 0xFFFF00FF : 0xFF00E0FF);
    }
}

} // namespace art

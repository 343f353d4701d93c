/*
 * Turns panel table entries and text into pixels with filled rectangles, single-pixel writes and
 * platform text. Text takes two steps: fitText settles the font and line breaks for a box, then
 * drawFitted places those lines; group titles skip the second step and print their first line
 * themselves. Depth comes from one-pixel light and dark strips. No state is kept between calls,
 * and each call paints over what is there, so callers must work from back to front.
 */
#include "art/panel_drawing.h"

#include <array>

#include "platform/graphics/draw.h"

namespace art {

namespace {

using plat::Pixel;
using plat::Surface;

// The smallest size a label may shrink to and still be read.
constexpr std::array<double, 2> kSizes = {8.25, 7.0};

// Splits on spaces only. Runs of spaces give no empty words, and blank text gives an empty list,
// which later means no lines at all.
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

// Greedy: a word joins the current line if the whole joined line still measures within the width.
// A single word wider than the box gets a line of its own and overflows, which fitsBox then
// reports.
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

} // namespace

FittedText fitText(std::string_view text, int boxW, int boxH,
                   std::span<const plat::FontSpec> fonts) {
    FittedText best;
    // The first font that fits wins, so the list must run from most to least preferred. If none
    // fits, the result of the last one is returned with fits false; an empty list gives no lines.
    for (const plat::FontSpec& font : fonts) {
        std::vector<std::string> lines = wrap(text, boxW, font);
        best = {lines, font, fitsBox(lines, boxW, boxH, font)};
        if (best.fits) return best;
    }
    return best;
}

FittedText fitText(std::string_view text, int boxW, int boxH, double points) {
    std::vector<plat::FontSpec> fonts;
    // The tiny margin keeps a size equal to the limit despite rounding. A limit of 8.25 tries 8.25
    // and then 7.0, while 7.0 tries only itself; below 7.0 no font is left and the result has no
    // lines.
    for (double size : kSizes)
        if (size <= points + 1e-9) fonts.push_back({size, true});
    return fitText(text, boxW, boxH, fonts);
}

void drawFitted(Surface& s, const PixelRect& box, const FittedText& t, Pixel colour, Align align,
                VAlign valign) {
    const int lh = plat::lineHeight(t.font);
    const int total = lh * static_cast<int>(t.lines.size());
    int y = box.y;
    // Text taller than the box gives a negative offset here and spills out evenly above and below.
    // With a height of 30 and two 10-pixel lines, the text starts 5 pixels down.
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

void drawPanelFace(Surface& s, const PanelStyle& st) {
    plat::fillRect(s, 0, 0, s.width(), s.height(), st.face);
    rectOutline(s, 0, 0, s.width(), s.height(), st.faceEdgeLight);
    rectOutline(s, 1, 1, s.width() - 2, s.height() - 2, st.faceEdgeDark);
}

void etchedFrame(Surface& s, int x, int y, int w, int h, const PanelStyle& st) {
    // Both outlines are one pixel short of the full size, so the pair together fills exactly w by
    // h. The dark one comes second and wins where they cross.
    rectOutline(s, x + 1, y + 1, w - 1, h - 1, st.frameLight);
    rectOutline(s, x, y, w - 1, h - 1, st.frameDark);
}

void recessed(Surface& s, const PixelRect& r, int margin, Pixel fill, const PanelStyle& st) {
    const int x = r.x - margin, y = r.y - margin, w = r.w + 2 * margin, h = r.h + 2 * margin;
    plat::fillRect(s, x, y, w, h, fill);
    // Dark above and left, light below and right, makes the well look sunk. These edges lie
    // outside the fill, so the whole reaches margin + 1 pixels: with margin 2, r.x = 100 and r.w =
    // 20, the fill covers 98 to 121 and the edges sit at 97 and 122.
    plat::fillRect(s, x - 1, y - 1, w + 1, 1, st.faceEdgeDark);
    plat::fillRect(s, x - 1, y - 1, 1, h + 1, st.faceEdgeDark);
    plat::fillRect(s, x, y + h, w + 1, 1, st.faceEdgeLight);
    plat::fillRect(s, x + w, y, 1, h + 1, st.faceEdgeLight);
}

void drawGroup(Surface& s, const PanelGroup& g, const PanelStyle& st) {
    // The frame starts 6 pixels below the group's top so that its upper line runs behind the
    // title; its bottom still ends at g.y + g.h.
    etchedFrame(s, g.x, g.y + 6, g.w, g.h - 6, st);
    if (!g.titled) return;
    const FittedText t = fitText(g.title, g.w - 14, 13, g.titlePoints);
    if (t.lines.empty()) return;
    const int tw = plat::textWidth(t.lines.front(), t.font);
    const int lh = plat::lineHeight(t.font);
    // Breaks the frame line behind the title, so it must come after the frame and before the text.
    // A 40-pixel title clears g.x + 6 to g.x + 51 and is printed from g.x + 9, leaving 3 pixels on
    // either side.
    plat::fillRect(s, g.x + 6, g.y, tw + 6, lh, st.face);
    plat::drawText(s, g.x + 9, g.y + (13 - lh) / 2, t.lines.front(), t.font, st.title);
}

void hazardFrame(Surface& s, const PixelRect& r, int band) {
    for (int y = r.y - band; y < r.bottom() + band; ++y) {
        for (int x = r.x - band; x < r.right() + band; ++x) {
            const bool inner = x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
            if (inner) continue;
            // Pixels with the same x + y share a colour, which makes the stripes diagonal: sums 0
            // to 3 are yellow, 4 to 7 black, 8 to 11 yellow again.
            s.set(x, y, ((x + y) / 4) % 2 == 0 ? 0xFFE8C020 : 0xFF151515);
        }
    }
}

void drawControlLabel(Surface& s, const ControlLabel& l, const PixelRect& box, const PanelGroup& g,
                      const PanelStyle& st) {
    const FittedText t = fitText(l.text, box.w, box.h, g.labelPoints);
    const bool side = l.side == LabelSide::Right;
    // The text is held to the box edge nearest the control, so a one-line label in a taller box
    // does not drift away from it.
    const VAlign v = l.side == LabelSide::Above ? VAlign::Bottom
                     : side                     ? VAlign::Middle
                                                : VAlign::Top;
    drawFitted(s, box, t, st.label, side ? Align::Left : Align::Centre, v);
}

void drawCaption(Surface& s, const PanelCaption& c, const PanelStyle& st) {
    // The box is widened by 4 pixels on both sides, here and in the draw call alike, so the
    // caption keeps its centre: x = 100 and w = 40 give 96 to 143, still centred on 120.
    const FittedText t = fitText(c.text, c.w + 8, 13, c.points);
    drawFitted(s, {c.x - 4, c.y, c.w + 8, 13}, t, st.caption, Align::Centre, VAlign::Top);
}

} // namespace art

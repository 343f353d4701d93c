/*
 * Lays out and draws a caption. Setters that can alter the label's size go through changed(),
 * which refits an AutoSize label before repainting; the others only repaint. Painting takes its
 * lines from layoutLines() and places each one by the alignment.
 */
#include "platform/toolkit/label.h"

#include <algorithm>

#include "platform/graphics/draw.h"
#include "platform/toolkit/container.h"
#include "platform/toolkit/text_layout.h"

namespace plat {

void Label::changed() {
    if (l_.autoSize) {
        int w = 0;
        const auto lines = splitLines(l_.caption);
        // The widest line sets the width and the line count the height: lines of 30 and 52 px with
        // a line height of 13 give 52 by 26.
        for (const auto& line : lines) w = std::max(w, textWidth(line, l_.font));
        setWidth(container().fromPx(w));
        setHeight(container().fromPx(static_cast<int>(lines.size()) * lineHeight(l_.font)));
    }
    invalidate();
}

void Label::setCaption(std::string c) {
    if (c == l_.caption) return;
    l_.caption = std::move(c);
    changed();
}
void Label::setAlignment(int a) {
    l_.alignment = a;
    invalidate();
}
void Label::setAutoSize(bool a) {
    l_.autoSize = a;
    changed();
}
void Label::setForeColor(Pixel c) {
    l_.foreColor = c;
    invalidate();
}
void Label::setBackColor(Pixel c) {
    l_.backColor = c;
    invalidate();
}
void Label::setBackStyle(int s) {
    l_.backStyle = s;
    invalidate();
}
void Label::setFontSize(double points) {
    l_.font.points = points;
    changed();
}
void Label::setFontBold(bool b) {
    l_.font.bold = b;
    changed();
}

std::vector<std::string> Label::layoutLines() const {
    auto lines = splitLines(l_.caption);
    // An AutoSize label follows its text, so only the caption's own breaks count.
    if (l_.autoSize) return lines;
    return wrapLines(lines, widthPx(),
                     [this](const std::string& s) { return textWidth(s, l_.font); });
}

void Label::paintLook(Surface& look) const {
    if (l_.backStyle == kBackOpaque) look.fill(l_.backColor | 0xFF000000u);
    const int lh = lineHeight(l_.font);
    int y = 0;
    for (const std::string& line : layoutLines()) {
        // A line that starts above the bottom edge is still drawn, even if its lower part does not
        // fit.
        if (y >= look.height()) break;
        const int w = textWidth(line, l_.font);
        int x = 0;
        if (l_.alignment == kAlignRight) x = look.width() - w;
        // In a look 100 px wide, a 40 px line starts at 30; one of 140 px starts at -20,
        // overhanging both sides equally.
        if (l_.alignment == kAlignCenter) x = (look.width() - w) / 2;
        drawText(look, x, y, line, l_.font, l_.foreColor | 0xFF000000u);
        y += lh;
    }
}

void Label::saveDesign() {
    Control::saveDesign();
    design_ = l_;
}

void Label::restoreDesign() {
    Control::restoreDesign();
    l_ = design_;
}

} // namespace plat

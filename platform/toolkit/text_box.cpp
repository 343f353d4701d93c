/*
 * Edits and draws a single line of text whose caret sits at the end. charTyped() filters a key and
 * hands the resulting text to setText(), which stores it, repaints and fires onChange, so typing
 * and code share one path. The caret is part of the cached picture, which look() therefore checks
 * against the focus.
 */
#include "platform/toolkit/text_box.h"

#include "platform/graphics/draw.h"

namespace plat {

void TextBox::setText(std::string s) {
    // Equal text stops here, so a handler that sets the same text again does not loop.
    if (s == t_.text) return;
    t_.text = std::move(s);
    invalidate();
    if (onChange) onChange();
}

void TextBox::setBackColor(Pixel c) {
    t_.backColor = c;
    invalidate();
}
void TextBox::setForeColor(Pixel c) {
    t_.foreColor = c;
    invalidate();
}
void TextBox::setFontSize(double points) {
    t_.font.points = points;
    invalidate();
}
void TextBox::setFontBold(bool b) {
    t_.font.bold = b;
    invalidate();
}
void TextBox::setEnabled(bool on) {
    Control::setEnabled(on);
    invalidate();
}

void TextBox::charTyped(int16_t keyAscii) {
    if (t_.locked) return;
    if (keyAscii == 8) {
        if (!t_.text.empty()) setText(t_.text.substr(0, t_.text.size() - 1));
        return;
    }
    if (keyAscii < 32 || keyAscii > 255) return;
    // The limit holds for typing only; setText() accepts longer text. At a limit of 3, "abc" takes
    // no further character but can still be shortened by Backspace.
    if (t_.maxLength > 0 && static_cast<int>(t_.text.size()) >= t_.maxLength) return;
    setText(t_.text + static_cast<char>(keyAscii));
}

const Surface* TextBox::look() const {
    // caretShown_ records the focus state at the last painting; a mismatch means the cached
    // picture has a stale caret.
    if (hasFocus() != caretShown_) repaintLook();
    return cachedLook();
}

void TextBox::paintLook(Surface& look) const {
    const int w = look.width(), h = look.height();
    look.fill(t_.backColor | 0xFF000000u);
    drawFrame3d(look, 0, 0, w, h, true);
    const Pixel ink = Enabled() ? (t_.foreColor | 0xFF000000u) : 0xFF808080u;
    // The end of the text stays in view, as it does while typing.
    std::string shown = t_.text;
    while (!shown.empty() && textWidth(shown, t_.font) > w - 6) shown.erase(0, 1);
    // The text starts 3 px in and is cut from the front to fit w - 6, leaving the same room on the
    // right for the caret.
    const int y = (h - lineHeight(t_.font)) / 2;
    drawText(look, 3, y, shown, t_.font, ink);
    caretShown_ = hasFocus();
    if (caretShown_) {
        const int x = 3 + textWidth(shown, t_.font);
        fillRect(look, x, y, 1, lineHeight(t_.font), ink);
    }
}

void TextBox::saveDesign() {
    Control::saveDesign();
    design_ = t_;
}

void TextBox::restoreDesign() {
    Control::restoreDesign();
    t_ = design_;
}

} // namespace plat

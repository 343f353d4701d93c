/*
 * Draws two kinds of push button from their properties and the down_ flag. The setters and press
 * handlers here change that state and call invalidate(); paintLook only reads it. SSCommand shares
 * the press handling but replaces the whole look, so a caption set on it is not drawn.
 */
#include "platform/toolkit/buttons.h"

#include "platform/graphics/draw.h"
#include "platform/toolkit/compose.h"

namespace plat {

void CommandButton::setCaption(std::string c) {
    c_.caption = std::move(c);
    invalidate();
}
void CommandButton::setFontSize(double points) {
    c_.font.points = points;
    invalidate();
}
void CommandButton::setFontBold(bool b) {
    c_.font.bold = b;
    invalidate();
}
void CommandButton::setEnabled(bool on) {
    Control::setEnabled(on);
    invalidate();
}

void CommandButton::pressed(int, int) {
    down_ = true;
    invalidate();
}

void CommandButton::released(int, int, bool) {
    down_ = false;
    invalidate();
}

void CommandButton::charTyped(int16_t keyAscii) {
    if (keyAscii == 13 || keyAscii == 32) fireClick();
}

void CommandButton::paintLook(Surface& look) const {
    drawFrame3d(look, 0, 0, look.width(), look.height(), down_);
    // A pressed button moves its caption one pixel right and down, along with the sunken frame.
    const int shift = down_ ? 1 : 0;
    const int x = (look.width() - textWidth(c_.caption, c_.font)) / 2 + shift;
    const int y = (look.height() - lineHeight(c_.font)) / 2 + shift;
    drawText(look, x, y, c_.caption, c_.font, Enabled() ? 0xFF000000u : 0xFF808080u);
}

void CommandButton::saveDesign() {
    Control::saveDesign();
    design_ = c_;
}

void CommandButton::restoreDesign() {
    // The press is not part of the saved design, so it is cleared separately below.
    Control::restoreDesign();
    c_ = design_;
    down_ = false;
}

void SSCommand::setPicture(plat::Picture p) {
    picture_ = std::move(p);
    invalidate();
}

void SSCommand::paintLook(Surface& look) const {
    const int w = look.width(), h = look.height();
    drawFrame3d(look, 0, 0, w, h, down());
    // A second bevel ring: the 3-D button's deeper edge.
    if (w > 8 && h > 8) drawFrame3d(look, 2, 2, w - 4, h - 4, down());
    if (picture_) {
        const int shift = down() ? 1 : 0;
        // The clip keeps an oversized picture off the bevels: 50 pixels wide on a 40 pixel button
        // starts at -5 and shows only in columns 4 to 35.
        blitClipped(look, (w - picture_->width()) / 2 + shift, (h - picture_->height()) / 2 + shift,
                    *picture_, {4, 4, w - 8, h - 8}, false);
    }
}

} // namespace plat

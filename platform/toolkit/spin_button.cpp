/*
 * Splits the control into two halves, turns a press into the matching event and draws an arrow on
 * each half. pressed() and paintLook() divide the area at the same middle line, so both must
 * change together.
 */
#include "platform/toolkit/spin_button.h"

#include "platform/graphics/draw.h"

namespace plat {

void SpinButton::setEnabled(bool on) {
    Control::setEnabled(on);
    // The arrows are grey when disabled, so the picture has to be redrawn.
    invalidate();
}

void SpinButton::pressed(int x, int y) {
    const bool up = orientation_ == kSpinVertical ? y < heightPx() / 2 : x >= widthPx() / 2;
    if (up) {
        if (onSpinUp) onSpinUp();
    } else if (onSpinDown) {
        onSpinDown();
    }
}

void SpinButton::paintLook(Surface& look) const {
    const int w = look.width(), h = look.height();
    const Pixel ink = Enabled() ? 0xFF000000u : 0xFF808080u;
    if (orientation_ == kSpinVertical) {
        drawFrame3d(look, 0, 0, w, h / 2, false);
        // The second half takes the odd pixel: a height of 25 splits into 12 and 13.
        drawFrame3d(look, 0, h / 2, w, h - h / 2, false);
        // Each step draws one row of both triangles, from the tip outwards; a width of 16 gives
        // rows of 1, 3, 5 and 7 px.
        for (int i = 0; i < w / 4; ++i) {
            fillRect(look, w / 2 - i, h / 4 - w / 8 + i, 2 * i + 1, 1, ink);
            fillRect(look, w / 2 - i, 3 * h / 4 + w / 8 - i, 2 * i + 1, 1, ink);
        }
    } else {
        drawFrame3d(look, 0, 0, w / 2, h, false);
        drawFrame3d(look, w / 2, 0, w - w / 2, h, false);
        for (int i = 0; i < h / 4; ++i) {
            fillRect(look, w / 4 - h / 8 + i, h / 2 - i, 1, 2 * i + 1, ink);
            fillRect(look, 3 * w / 4 + h / 8 - i, h / 2 - i, 1, 2 * i + 1, ink);
        }
    }
}

void SpinButton::saveDesign() {
    Control::saveDesign();
    designOrientation_ = orientation_;
}

void SpinButton::restoreDesign() {
    Control::restoreDesign();
    orientation_ = designOrientation_;
}

} // namespace plat

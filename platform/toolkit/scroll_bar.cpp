/*
 * Turns clicks, drags, keys and code into one bounded value and draws the bar from it. Arrow,
 * track and key steps go through stepTowardMax() to setValue(), which clamps, repaints and fires
 * onChange. A drag takes its own path: dragged() changes the value and fires onScroll, and
 * released() fires onChange once at the end. thumbTopPx() and valueAtThumb() are two directions of
 * one pixel mapping, so a change to one must be matched in the other.
 */
#include "platform/toolkit/scroll_bar.h"

#include <algorithm>

#include "platform/graphics/draw.h"

namespace plat {

// std::clamp needs its lower bound first, so the ends are sorted here; Min may be above Max.
int VScrollBar::clampValue(int v) const {
    return std::clamp(v, std::min(s_.min, s_.max), std::max(s_.min, s_.max));
}

void VScrollBar::setValue(int v) {
    v = clampValue(v);
    if (v == s_.value) return;
    // Stored before onChange runs, so the handler reads the new value and may set another.
    s_.value = v;
    invalidate();
    if (onChange) onChange();
}

void VScrollBar::setMin(int v) {
    s_.min = v;
    invalidate();
    setValue(s_.value);
}

void VScrollBar::setMax(int v) {
    s_.max = v;
    invalidate();
    setValue(s_.value);
}

// The sign follows the range: with Min 100 and Max 0 an amount of 5 lowers the value by 5, which
// still moves the thumb down.
void VScrollBar::stepTowardMax(int amount) {
    setValue(s_.value + (s_.max >= s_.min ? amount : -amount));
}

int VScrollBar::arrowPx() const {
    return std::max(0, std::min(widthPx(), heightPx() / 3));
}

// For a bar 20 px wide and 160 px high with a range of 0 to 500, the thumb travels 160 - 3 * 20 =
// 100 px, so the value 250 gives 20 + 250 * 100 / 500 = 70.
int VScrollBar::thumbTopPx() const {
    const int a = arrowPx();
    const int travel = heightPx() - 3 * a;
    if (s_.max == s_.min || travel <= 0) return a;
    return a +
           static_cast<int>(static_cast<long long>(s_.value - s_.min) * travel / (s_.max - s_.min));
}

int VScrollBar::valueAtThumb(int thumbTop) const {
    const int a = arrowPx();
    const int travel = heightPx() - 3 * a;
    if (travel <= 0) return s_.value;
    const int pos = std::clamp(thumbTop - a, 0, travel);
    const long long span = s_.max - s_.min;
    // Half the travel, with the span's sign, rounds to the nearest value: a thumb top of 71 in
    // that bar gives (51 * 500 + 50) / 100 = 255.
    return s_.min +
           static_cast<int>((pos * span + (span >= 0 ? travel / 2 : -travel / 2)) / travel);
}

void VScrollBar::pressed(int, int y) {
    const int a = arrowPx(), h = heightPx(), thumb = thumbTopPx();
    if (y < a)
        stepTowardMax(-s_.smallChange);
    else if (y >= h - a)
        stepTowardMax(s_.smallChange);
    else if (y < thumb)
        stepTowardMax(-s_.largeChange);
    else if (y >= thumb + a)
        stepTowardMax(s_.largeChange);
    else {
        dragging_ = true;
        // Keeps the grabbed pixel of the thumb under the pointer; without it the thumb's top would
        // jump there.
        dragOffset_ = y - thumb;
        dragStartValue_ = s_.value;
    }
}

void VScrollBar::dragged(int, int y) {
    if (!dragging_) return;
    const int v = clampValue(valueAtThumb(y - dragOffset_));
    if (v == s_.value) return;
    s_.value = v;
    invalidate();
    if (onScroll) onScroll();
}

void VScrollBar::released(int, int, bool) {
    if (!dragging_) return;
    dragging_ = false;
    if (s_.value != dragStartValue_ && onChange) onChange();
}

void VScrollBar::keyPressed(int16_t keyCode, int) {
    switch (keyCode) {
    case 38:
        stepTowardMax(-s_.smallChange);
        break;
    case 40:
        stepTowardMax(s_.smallChange);
        break;
    case 33:
        stepTowardMax(-s_.largeChange);
        break;
    case 34:
        stepTowardMax(s_.largeChange);
        break;
    default:
        break;
    }
}

void VScrollBar::paintLook(Surface& look) const {
    const int w = look.width(), h = look.height(), a = arrowPx();
    look.fill(0xFFE0E0E0u);
    drawFrame3d(look, 0, 0, w, a, false);
    drawFrame3d(look, 0, h - a, w, a, false);
    drawFrame3d(look, 0, thumbTopPx(), w, a, false);
    // Arrow heads: small triangles in the two end buttons.
    const int cx = w / 2;
    for (int i = 0; i < a / 4; ++i) {
        fillRect(look, cx - i, a / 3 + i, 2 * i + 1, 1, 0xFF000000u);
        fillRect(look, cx - i, h - a / 3 - i - 1, 2 * i + 1, 1, 0xFF000000u);
    }
}

void VScrollBar::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}

void VScrollBar::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
    dragging_ = false;
}

} // namespace plat

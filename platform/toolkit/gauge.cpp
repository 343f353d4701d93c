#include "platform/toolkit/gauge.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/draw.h"
#include "platform/legacy/numeric.h"
#include "platform/toolkit/compose.h"

namespace plat {

void Gauge::setValue(double v) {
    if (!std::isfinite(v)) return;
    const double r = roundHalfEven(v);
    const int lo = std::min(g_.min, g_.max), hi = std::max(g_.min, g_.max);
    const int value =
        static_cast<int>(std::clamp(r, static_cast<double>(lo), static_cast<double>(hi)));
    // The systems set every gauge on every pass; an unmoved bar must not recomposite the desktop.
    if (value == g_.value) return;
    g_.value = value;
    invalidate();
}

void Gauge::setMin(int v) {
    if (v == g_.min) return;
    g_.min = v;
    invalidate();
    setValue(g_.value);
}
void Gauge::setMax(int v) {
    if (v == g_.max) return;
    g_.max = v;
    invalidate();
    setValue(g_.value);
}
void Gauge::setStyle(int s) {
    g_.style = s;
    invalidate();
}
void Gauge::setForeColor(Pixel c) {
    g_.foreColor = c;
    invalidate();
}
void Gauge::setBackColor(Pixel c) {
    g_.backColor = c;
    invalidate();
}
void Gauge::setPicture(plat::Picture p) {
    g_.face = std::move(p);
    invalidate();
}

int Gauge::barPx() const {
    const int length = g_.style == kGaugeVertical ? heightPx() : widthPx();
    if (g_.max == g_.min || length <= 0) return 0;
    return static_cast<int>(static_cast<long long>(g_.value - g_.min) * length / (g_.max - g_.min));
}

// With a face picture the filled part of the bar shows the face (a colour scale that fills
// as the value rises) and the rest the back colour; without one the bar is the fore colour.
void Gauge::paintLook(Surface& look) const {
    const int w = look.width(), h = look.height();
    look.fill(g_.backColor | 0xFF000000u);
    const int bar = barPx();
    const Rect filled = g_.style == kGaugeVertical ? Rect{0, h - bar, w, bar} : Rect{0, 0, bar, h};
    if (g_.face)
        blitClipped(look, 0, 0, *g_.face, filled, false);
    else
        fillRect(look, filled.x, filled.y, filled.w, filled.h, g_.foreColor | 0xFF000000u);
}

void Gauge::saveDesign() {
    Control::saveDesign();
    design_ = g_;
}

void Gauge::restoreDesign() {
    Control::restoreDesign();
    g_ = design_;
}

} // namespace plat

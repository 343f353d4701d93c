/*
 * Paints a figure or a straight line into a control's surface. For a figure, paintLook() asks
 * insideShape() twice per pixel, once for the full outline and once for the outline shrunk by the
 * border width, and the two answers choose between border, fill and nothing. A line is held as two
 * end points in the container's units; place() derives the control's box from them, and painting
 * turns them back into pixels relative to that box.
 */
#include "platform/toolkit/shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/draw.h"
#include "platform/toolkit/container.h"

namespace plat {

namespace {

bool squareKind(ShapeKind k) {
    return k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare;
}

// Tests the pixel's centre, hence the 0.5, with both axes scaled to a unit circle.
bool insideEllipse(double x, double y, double w, double h) {
    const double rx = w / 2, ry = h / 2;
    const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Clamping finds the nearest point of the core rectangle, which lies one radius in from the edges;
// the pixel belongs if it is within the radius of that point. In a 60 by 30 box the radius is 5:
// (0, 5) is at distance 5 and inside, (0, 0) is about 7.1 away and outside.
bool insideRounded(int x, int y, int w, int h) {
    const int r = std::max(1, std::min(w, h) / 6);
    const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    const double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= static_cast<double>(r) * r;
}

} // namespace

bool insideShape(ShapeKind kind, int w, int h, int inset, int x, int y) {
    // The square is centred before the inset is applied: a circle in a 36 by 29 box gets side 29
    // and starts at column 3, and an inset of 1 leaves a circle 27 across.
    if (squareKind(kind)) {
        const int side = std::min(w, h);
        x -= (w - side) / 2;
        y -= (h - side) / 2;
        w = h = side;
    }
    x -= inset;
    y -= inset;
    w -= 2 * inset;
    h -= 2 * inset;
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x >= w || y >= h) return false;
    switch (kind) {
    case ShapeKind::Oval:
    case ShapeKind::Circle:
        return insideEllipse(x, y, w, h);
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare:
        return insideRounded(x, y, w, h);
    default:
        return true;
    }
}

void Shape::setShape(ShapeKind k) {
    s_.kind = k;
    invalidate();
}
void Shape::setFillStyle(int f) {
    s_.fillStyle = f;
    invalidate();
}
void Shape::setFillColor(Pixel c) {
    s_.fillColor = c;
    invalidate();
}
void Shape::setBorderColor(Pixel c) {
    s_.borderColor = c;
    invalidate();
}
void Shape::setBorderWidth(int w) {
    s_.borderWidth = std::max(0, w);
    invalidate();
}

void Shape::paintLook(Surface& look) const {
    const int w = look.width(), h = look.height(), bw = s_.borderWidth;
    for (int y = 0; y < h; ++y) {
        Pixel* row = look.row(y);
        for (int x = 0; x < w; ++x) {
            if (!insideShape(s_.kind, w, h, 0, x, y)) continue;
            // The border lies within the outline, so a thicker one eats into the fill; at width 0
            // both tests agree and no border is drawn.
            if (!insideShape(s_.kind, w, h, bw, x, y))
                row[x] = s_.borderColor | 0xFF000000u;
            else if (s_.fillStyle == kFillSolid)
                row[x] = s_.fillColor | 0xFF000000u;
        }
    }
}

void Shape::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}

void Shape::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

void LineControl::setEnds(double x1, double y1, double x2, double y2) {
    l_.x1 = x1;
    l_.y1 = y1;
    l_.x2 = x2;
    l_.y2 = y2;
    place();
}

void LineControl::setBorderColor(Pixel c) {
    l_.borderColor = c;
    invalidate();
}

void LineControl::setBorderWidth(int w) {
    l_.borderWidth = std::max(1, w);
    place();
}

// The control's box is the line's bounding box with room for the pen.
void LineControl::place() {
    const Container& c = container();
    // The pen's width is converted to the container's units, as the ends are in those. The extra
    // pixel in the size below keeps a horizontal or vertical line's box from losing its last row
    // or column.
    const double margin = c.fromPx(l_.borderWidth);
    Control::Move(std::min(l_.x1, l_.x2) - margin, std::min(l_.y1, l_.y2) - margin,
                  std::abs(l_.x2 - l_.x1) + 2 * margin + c.fromPx(1),
                  std::abs(l_.y2 - l_.y1) + 2 * margin + c.fromPx(1));
    invalidate();
}

void LineControl::paintLook(Surface& look) const {
    const Container& c = container();
    const double x1 = c.toPx(l_.x1) - leftPx(), y1 = c.toPx(l_.y1) - topPx();
    const double x2 = c.toPx(l_.x2) - leftPx(), y2 = c.toPx(l_.y2) - topPx();
    const Pixel ink = l_.borderColor | 0xFF000000u;
    drawLine(look, x1, y1, x2, y2, ink, l_.borderWidth);
    // The end point is plotted on its own, so it does not depend on how drawLine treats its last
    // pixel.
    setPixel(look, x2, y2, ink, l_.borderWidth);
}

void LineControl::saveDesign() {
    Control::saveDesign();
    design_ = l_;
}

void LineControl::restoreDesign() {
    Control::restoreDesign();
    l_ = design_;
}

} // namespace plat

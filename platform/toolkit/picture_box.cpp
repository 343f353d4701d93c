/*
 * Keeps a surface that holds what was drawn until something resets it. Drawing methods take it
 * through surface(), which first brings it to the box's size and marks the screen changed. The
 * unpainted_ flag says that no surface has been built yet; fitSurface() then paints the background
 * before anyone reads or draws. A new picture, a new back colour, Cls() and a restore of the
 * design all go through reset(), which discards the drawing.
 */
#include "platform/toolkit/picture_box.h"

#include <algorithm>

#include "platform/graphics/draw.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/compose.h"
#include "platform/toolkit/form.h"

namespace plat {

PictureBox::PictureBox(Container& parent, std::string name, int index, bool attached)
    : Control(parent, std::move(name), index, attached) {}

void PictureBox::setPicture(plat::Picture p) {
    b_.picture = std::move(p);
    if (b_.autoSize && b_.picture) {
        // The base setters are called because this class's own would refit the old drawing, which
        // reset() below throws away.
        Control::setWidth(container().fromPx(b_.picture->width()));
        Control::setHeight(container().fromPx(b_.picture->height()));
    }
    reset();
}

bool PictureBox::loadPicture(const std::string& dosPath) {
    plat::Picture p = app().loadPicture(dosPath);
    if (!p) return false;
    setPicture(std::move(p));
    return true;
}

void PictureBox::setAutoSize(bool a) {
    b_.autoSize = a;
    // Assigning the same picture again makes the box take its size, and also clears the drawing.
    // Turning AutoSize off leaves size and drawing alone.
    if (a && b_.picture) setPicture(b_.picture);
}

void PictureBox::setBackColor(Pixel c) {
    b_.backColor = c;
    reset();
}

// A box on an unloaded form holds no surface: it is painted when first needed, and every load
// paints it afresh anyway, so the program's many waiting screens cost no memory.
void PictureBox::reset() {
    if (!form().isLoaded()) {
        surface_ = Surface{};
        unpainted_ = true;
        changedOnScreen();
        return;
    }
    paint();
    changedOnScreen();
}

void PictureBox::paint() const {
    unpainted_ = false;
    const int w = std::max(0, widthPx()), h = std::max(0, heightPx());
    surface_.resize(w, h, b_.backColor | 0xFF000000u);
    // Wipes the old drawing even when the size has not changed.
    surface_.fill(b_.backColor | 0xFF000000u);
    if (b_.picture) blitClipped(surface_, 0, 0, *b_.picture, {0, 0, w, h}, false);
}

void PictureBox::formUnloaded() {
    surface_ = Surface{};
    unpainted_ = true;
}

// A new size keeps what was drawn at the top left and fills the rest with the back colour.
void PictureBox::fitSurface() const {
    if (unpainted_) {
        paint();
        return;
    }
    const int w = std::max(0, widthPx()), h = std::max(0, heightPx());
    if (surface_.width() == w && surface_.height() == h) return;
    // Shrinking loses what lay beyond the new edge: from 100 px wide to 60 and back, columns 60 to
    // 99 return in the back colour.
    Surface grown(w, h, b_.backColor | 0xFF000000u);
    blitClipped(grown, 0, 0, surface_, {0, 0, w, h}, false);
    surface_ = std::move(grown);
}

// Whoever takes the surface to draw or blit on changes what the box shows.
Surface& PictureBox::surface() {
    fitSurface();
    changedOnScreen();
    return surface_;
}

const Surface& PictureBox::surface() const {
    fitSurface();
    return surface_;
}

void PictureBox::setWidth(double v) {
    Control::setWidth(v);
    // An unpainted box needs no surface yet; the first paint() reads the size it has by then.
    if (!unpainted_) fitSurface();
}

void PictureBox::setHeight(double v) {
    Control::setHeight(v);
    if (!unpainted_) fitSurface();
}

void PictureBox::Cls() {
    reset();
}

void PictureBox::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, b_.foreColor);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, Pixel color) {
    drawLine(surface(), toPx(x1), toPx(y1), toPx(x2), toPx(y2), color, b_.drawWidth);
}

void PictureBox::Box(double x1, double y1, double x2, double y2, Pixel color, bool filled) {
    drawBox(surface(), toPx(x1), toPx(y1), toPx(x2), toPx(y2), color, filled, b_.drawWidth);
}

void PictureBox::PSet(double x, double y, Pixel color) {
    setPixel(surface(), toPx(x), toPx(y), color, b_.drawWidth);
}

Pixel PictureBox::Point(double x, double y) const {
    // This method is const, so it takes the const surface() and reading a pixel does not mark the
    // screen changed. In twips, x = 100 is 6.67 px and reads column 7.
    return getPixel(surface(), roundPx(toPx(x)), roundPx(toPx(y)));
}

void PictureBox::Circle(double cx, double cy, double radius, Pixel color) {
    drawCircle(surface(), toPx(cx), toPx(cy), toPx(radius), color, b_.drawWidth);
}

void PictureBox::Ellipse(int left, int top, int right, int bottom) {
    drawEllipse(surface(), left, top, right, bottom, b_.foreColor, b_.drawWidth);
}

void PictureBox::saveDesign() {
    Control::saveDesign();
    // The scale mode in use lives in scaleMode_, outside the saved struct, so it is copied in here
    // and back out in restoreDesign(). The drawing itself is not saved.
    b_.scaleMode = scaleMode_;
    design_ = b_;
}

void PictureBox::restoreDesign() {
    Control::restoreDesign();
    b_ = design_;
    scaleMode_ = b_.scaleMode;
    reset();
}

} // namespace plat

/*
 * Shows a picture at its own size or scaled to the control. A change of picture, stretch or design
 * values marks the screen changed, and look() hands over the surface to show: the picture itself,
 * or a scaled copy made on demand and kept.
 */
#include "platform/toolkit/image.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/compose.h"
#include "platform/toolkit/container.h"

namespace plat {

void Image::setPicture(plat::Picture p) {
    if (p != i_.picture) changedOnScreen();
    i_.picture = std::move(p);
    if (i_.picture && !i_.stretch) {
        setWidth(container().fromPx(i_.picture->width()));
        setHeight(container().fromPx(i_.picture->height()));
    }
}

void Image::setStretch(bool s) {
    if (s == i_.stretch) return;
    i_.stretch = s;
    changedOnScreen();
}

bool Image::loadPicture(const std::string& dosPath) {
    plat::Picture p = app().loadPicture(dosPath);
    if (!p) return false;
    setPicture(std::move(p));
    return true;
}

const Surface* Image::look() const {
    if (!i_.picture) return nullptr;
    if (!i_.stretch) return i_.picture.get();
    const int w = widthPx(), h = heightPx();
    // Picture handles are compared, not pixels: the copy is reused until another picture is
    // assigned or the control's size differs.
    if (scaledFrom_ != i_.picture || scaled_.width() != w || scaled_.height() != h) {
        scaleInto(scaled_, *i_.picture, w, h);
        scaledFrom_ = i_.picture;
    }
    return scaled_.empty() ? nullptr : &scaled_;
}

void Image::saveDesign() {
    Control::saveDesign();
    design_ = i_;
}

void Image::restoreDesign() {
    Control::restoreDesign();
    // Assigned directly, since setPicture would resize an unstretched control to its picture.
    i_ = design_;
    changedOnScreen();
}

} // namespace plat

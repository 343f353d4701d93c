#pragma once
// What holds controls: a form or a picture box. Children are kept back to front; their
// positions are in the container's scale (twips or pixels).
#include <vector>

#include "platform/toolkit/geometry.h"

namespace plat {

class Control;
class Form;

class Container {
public:
    virtual ~Container() = default;

    virtual Form& ownerForm() = 0;
    // The client area in desktop pixels; children are placed from its top left.
    virtual Rect clientRectPx() const = 0;
    // False when this container or one that holds it is hidden: nothing in it is drawn or hit.
    virtual bool shown() const = 0;
    // False when this container or one that holds it is disabled.
    virtual bool active() const = 0;

    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode) { scaleMode_ = mode == kScalePixels ? kScalePixels : kScaleTwips; }
    double toPx(double units) const { return unitsToPx(units, scaleMode_); }
    double fromPx(double px) const { return pxToUnits(px, scaleMode_); }

    const std::vector<Control*>& children() const { return children_; }
    void attachChild(Control* c) { children_.push_back(c); }
    void detachChild(Control* c);
    // ZOrder 0 brings to the front of the siblings, 1 sends to the back.
    void reorderChild(Control* c, int position);

protected:
    int scaleMode_ = kScaleTwips;
    std::vector<Control*> children_;
};

} // namespace plat

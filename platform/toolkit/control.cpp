/*
 * Keeps a control's properties and turns them into desktop pixels and a cached picture. An
 * attached control enters its container's child list and its form's control list when built and
 * leaves both when destroyed. A setter that changes a value marks the desktop; the next
 * composition then asks for the rectangle and the look, and the cache is brought up to date there.
 */
#include "platform/toolkit/control.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/container.h"
#include "platform/toolkit/form.h"

namespace plat {

Control::Control(Container& parent, std::string name, int index, bool attached)
    : parent_(parent), name_(std::move(name)), index_(index), attached_(attached) {
    // A scratch control uses its parent only for scale and form lookups and enters no list.
    if (!attached_) return;
    parent_.attachChild(this);
    parent_.ownerForm().registerControl(this);
    changedOnScreen();
}

Control::~Control() {
    // The container and the form must outlive the control, since both are called below.
    if (!attached_) return;
    changedOnScreen();
    parent_.detachChild(this);
    parent_.ownerForm().unregisterControl(this);
}

Form& Control::form() const {
    return parent_.ownerForm();
}
Application& Control::app() const {
    return form().app();
}

void Control::changedOnScreen() const {
    if (attached_) parent_.ownerForm().app().desktop().markChanged();
}

// Each setter marks the desktop only when the value moves: the mission sets many properties
// on every pass to what they already are.
void Control::setLeft(double v) {
    if (v == p_.left) return;
    p_.left = v;
    changedOnScreen();
}
void Control::setTop(double v) {
    if (v == p_.top) return;
    p_.top = v;
    changedOnScreen();
}
void Control::setWidth(double v) {
    if (v == p_.width) return;
    p_.width = v;
    changedOnScreen();
}
void Control::setHeight(double v) {
    if (v == p_.height) return;
    p_.height = v;
    changedOnScreen();
}
void Control::setVisible(bool v) {
    if (v == p_.visible) return;
    p_.visible = v;
    changedOnScreen();
}
void Control::setEnabled(bool v) {
    if (v == p_.enabled) return;
    p_.enabled = v;
    changedOnScreen();
}

void Control::Move(double left, double top) {
    setLeft(left);
    setTop(top);
}

void Control::Move(double left, double top, double width, double height) {
    Move(left, top);
    setWidth(width);
    setHeight(height);
}

int Control::leftPx() const {
    return roundPx(parent_.toPx(p_.left));
}
int Control::topPx() const {
    return roundPx(parent_.toPx(p_.top));
}
int Control::widthPx() const {
    return roundPx(parent_.toPx(p_.width));
}
int Control::heightPx() const {
    return roundPx(parent_.toPx(p_.height));
}

Rect Control::desktopRectPx() const {
    const Rect c = parent_.clientRectPx();
    return {c.x + leftPx(), c.y + topPx(), widthPx(), heightPx()};
}

void Control::ZOrder(int position) {
    parent_.reorderChild(this, position);
    changedOnScreen();
}

void Control::SetFocus() {
    // Visibility is not checked: focus may be set early, and the desktop withholds keys until the
    // control is shown.
    if (attached_ && takesFocus() && p_.enabled) form().setFocusTo(this);
}

bool Control::hasFocus() const {
    return attached_ && form().focused() == this;
}

bool Control::shownOnScreen() const {
    return p_.visible && parent_.shown();
}
bool Control::activeOnScreen() const {
    return p_.enabled && parent_.active();
}

const Surface* Control::cachedLook() const {
    const int w = widthPx(), h = heightPx();
    if (w <= 0 || h <= 0) return nullptr;
    // Size setters leave dirty_ alone because the pixel size is compared here: in twips, a width
    // going from 1500 to 1505 stays 100 pixels and reuses the look, while 1530 gives 102 and
    // repaints.
    if (dirty_ || look_.width() != w || look_.height() != h) {
        if (look_.width() != w || look_.height() != h)
            look_.resize(w, h, 0);
        else
            look_.fill(0);
        paintLook(look_);
        // Cleared after painting, so a repaint asked for inside paintLook does not carry over.
        dirty_ = false;
    }
    return &look_;
}

} // namespace plat

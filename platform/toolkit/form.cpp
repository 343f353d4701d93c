/*
 * Runs a form through design, load, show, hide and unload, and paints its background surface. The
 * design values are captured once and copied back at each load, so changes made at run time last
 * until the next load. The form object stays on the desktop's list from construction to
 * destruction; the loaded and visible flags decide whether it takes part. Size changes only mark
 * the desktop, and the surface is rebuilt when next asked for.
 */
#include "platform/toolkit/form.h"

#include <algorithm>

#include "platform/toolkit/application.h"
#include "platform/toolkit/compose.h"
#include "platform/toolkit/control.h"

namespace plat {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {
    app_.desktop().add(this);
}

Form::~Form() {
    app_.desktop().remove(this);
}

void Form::endDesign() {
    for (Control* c : controls_) c->saveDesign();
    design_ = d_;
    // The scale mode lives in the Container base, not in d_, so it is saved separately and
    // restored separately in load().
    design_.scaleMode = scaleMode_;
    designed_ = true;
}

void Form::load() {
    if (loaded_) return;
    if (!designed_) endDesign();
    for (Control* c : controls_) c->restoreDesign();
    d_ = design_;
    scaleMode_ = design_.scaleMode;
    focus_ = nullptr;
    topmost_ = false;
    visible_ = false;
    // Set before painting, because repaintSurface paints only a loaded form, and before Form_Load,
    // so that a load() or Show() made there does not start a second load.
    loaded_ = true;
    repaintSurface();
    app_.trace("form load " + name_);
    Form_Load();
}

// True only when this call did the unloading: an unloaded form, a cancelled unload and one already
// completed inside Form_Unload all give false.
bool Form::unload() {
    if (!loaded_) return false;
    int16_t cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) return false;
    if (!loaded_) return false; // Form_Unload unloaded it itself
    visible_ = false;
    loaded_ = false;
    focus_ = nullptr;
    app_.desktop().markChanged();
    // Runs with loaded_ already false, so controls find the form unloaded.
    for (Control* c : controls_) c->formUnloaded();
    surface_ = Surface{}; // painted again at the next load
    app_.desktop().formGone(this);
    app_.trace("form unload " + name_);
    return true;
}

void Form::Show() {
    if (!loaded_) load();
    if (!loaded_) return; // Form_Load unloaded it
    // Read after load(): if Form_Load showed the form itself, the show is not traced twice.
    const bool was = visible_;
    visible_ = true;
    app_.desktop().bringToFront(this);
    if (!was) app_.trace("form show " + name_);
}

void Form::Hide() {
    if (!loaded_ || !visible_) return;
    visible_ = false;
    app_.desktop().markChanged();
    app_.desktop().formGone(this);
    app_.trace("form hide " + name_);
}

void Form::setVisible(bool v) {
    if (v)
        Show();
    else
        Hide();
}

void Form::ZOrder(int position) {
    if (position == 1)
        app_.desktop().sendToBack(this);
    else
        app_.desktop().bringToFront(this);
}

void Form::setTopmost(bool on) {
    // Must come first, since bringToFront reads the flag to choose the band; turning it off puts
    // the form in front of the normal ones.
    topmost_ = on;
    app_.desktop().bringToFront(this);
}

void Form::SetFocus() {
    if (loaded_ && visible_) app_.desktop().bringToFront(this);
}

double Form::Left() const {
    // The stored position and size are kept while maximized and apply again once the state changes
    // back.
    return d_.windowState == kWindowMaximized ? 0 : d_.left;
}
double Form::Top() const {
    return d_.windowState == kWindowMaximized ? 0 : d_.top;
}
double Form::Width() const {
    return d_.windowState == kWindowMaximized ? Screen.Width : d_.width;
}
double Form::Height() const {
    return d_.windowState == kWindowMaximized ? Screen.Height : d_.height;
}

Rect Form::clientRectPx() const {
    // A form's own geometry is in twips whatever its scale mode, which applies to its contents: a
    // left of 1500 is pixel 100.
    return {roundPx(Left() / kTwipsPerPixel), roundPx(Top() / kTwipsPerPixel),
            roundPx(Width() / kTwipsPerPixel), roundPx(Height() / kTwipsPerPixel)};
}

void Form::setBackColor(Pixel c) {
    d_.backColor = c;
    repaintSurface();
}

void Form::setPicture(plat::Picture p) {
    d_.picture = std::move(p);
    repaintSurface();
}

Surface& Form::surface() {
    shownSurface();
    // Marked when the surface is handed out, so drawing later through a kept reference goes
    // unnoticed; take it anew for each round of drawing.
    app_.desktop().markChanged();
    return surface_;
}

const Surface& Form::shownSurface() {
    const Rect r = clientRectPx();
    // A changed pixel size repaints from background and picture, which discards whatever was drawn
    // on the surface.
    if (surface_.width() != r.w || surface_.height() != r.h) paintSurface();
    return surface_;
}

void Form::setGeometry(double& field, double v) {
    if (field == v) return;
    field = v;
    app_.desktop().markChanged();
}

void Form::setWindowState(int s) {
    if (s == d_.windowState) return;
    d_.windowState = s;
    app_.desktop().markChanged();
}

void Form::Cls() {
    repaintSurface();
}

// An unloaded form's surface is painted only when something takes it: most of the program's
// forms wait unloaded for most of a mission, and the next load paints it afresh anyway.
void Form::repaintSurface() {
    if (loaded_)
        paintSurface();
    else
        surface_ = Surface{};
    app_.desktop().markChanged();
}

void Form::paintSurface() {
    const Rect r = clientRectPx();
    // The alpha is forced to opaque: a back colour of 0x00336699 is painted as 0xFF336699.
    // Negative sizes become an empty surface.
    surface_.resize(std::max(0, r.w), std::max(0, r.h), d_.backColor | 0xFF000000u);
    surface_.fill(d_.backColor | 0xFF000000u);
    if (d_.picture) blitClipped(surface_, 0, 0, *d_.picture, {0, 0, r.w, r.h}, false);
}

Control* Form::findControl(const std::string& name, int index) const {
    // A control outside an array has index -1, so name and index must both match.
    for (Control* c : controls_)
        if (c->index() == index && c->name() == name) return c;
    return nullptr;
}

void Form::setFocusTo(Control* c) {
    if (c == focus_) return;
    focus_ = c;
    app_.desktop().markChanged(); // a text box shows its caret only with the focus
}

void Form::moveFocus(bool backwards) {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->takesFocus() && c->TabStop() && c->shownOnScreen() && c->activeOnScreen())
            order.push_back(c);
    if (order.empty()) return;
    // Stable, so controls with equal TabIndex keep their order in the control list.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    auto it = std::find(order.begin(), order.end(), focus_);
    // Without a current focus in the list, Tab starts at the first control and Shift+Tab at the
    // last.
    if (it == order.end()) {
        focus_ = backwards ? order.back() : order.front();
        return;
    }
    const size_t i = static_cast<size_t>(it - order.begin());
    const size_t n = order.size();
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with three
    // controls, going back from 0 gives (0 + 3 - 1) % 3 = 2.
    focus_ = order[backwards ? (i + n - 1) % n : (i + 1) % n];
}

void Form::unregisterControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    // Otherwise the form would keep a pointer to a destroyed control.
    if (focus_ == c) focus_ = nullptr;
}

} // namespace plat

/*
 * Stacks the forms, draws them into one surface and routes input to them. One back-to-front list
 * serves both jobs: drawing walks it forwards and hit testing walks it backwards, so what is seen
 * on top is what gets the press. A press captures its target until the release, while keys go to
 * the front visible form and its focused control. Handlers may hide or unload a form in the middle
 * of an event, so the form's state is tested again between steps; the form object itself must
 * survive its handlers.
 */
#include "platform/toolkit/desktop.h"

#include <algorithm>

#include "platform/toolkit/application.h"
#include "platform/toolkit/compose.h"
#include "platform/toolkit/control.h"
#include "platform/toolkit/form.h"

namespace plat {

namespace {

constexpr int kKeyTab = 9;

// Keys that also arrive as KeyPress, as the old toolkit sent them.
bool pressesAscii(int keyCode) {
    return keyCode == 8 || keyCode == 13 || keyCode == 27;
}

// The focused control when it can take keys now.
Control* liveFocus(const Form& f) {
    // The form remembers its focus while the control is hidden or disabled; keys fall to the form
    // meanwhile and return once the control is usable again.
    Control* c = f.focused();
    return c && c->shownOnScreen() && c->activeOnScreen() ? c : nullptr;
}

// With several candidates, the first in the form's control list wins.
Control* defaultButton(const Form& f) {
    for (Control* c : f.controls())
        if (c->isDefaultButton() && c->shownOnScreen() && c->activeOnScreen()) return c;
    return nullptr;
}

} // namespace

Desktop::Desktop(Application& app) : app_(app), desk_(kDesktopWidth, kDesktopHeight) {}

void Desktop::add(Form* f) {
    // A new form starts behind all others; showing it is what brings it forward.
    order_.insert(order_.begin(), f);
    markChanged();
}

void Desktop::remove(Form* f) {
    order_.erase(std::remove(order_.begin(), order_.end(), f), order_.end());
    markChanged();
    // Drops the mouse state that still points at the form, which may be in its destructor.
    formGone(f);
}

Form* Desktop::findForm(const std::string& name) const {
    for (Form* f : order_)
        if (f->name() == name) return f;
    return nullptr;
}

void Desktop::bringToFront(Form* f) {
    markChanged();
    order_.erase(std::remove(order_.begin(), order_.end(), f), order_.end());
    if (f->topmost()) {
        order_.push_back(f);
        return;
    }
    // A normal form goes just under the topmost band: with A, B normal and T topmost, raising A
    // turns A B T into B A T.
    auto firstTop =
        std::find_if(order_.begin(), order_.end(), [](Form* g) { return g->topmost(); });
    order_.insert(firstTop, f);
}

void Desktop::sendToBack(Form* f) {
    markChanged();
    order_.erase(std::remove(order_.begin(), order_.end(), f), order_.end());
    if (!f->topmost()) {
        order_.insert(order_.begin(), f);
        return;
    }
    // A topmost form sent back stays above the normal ones: with T and U topmost, sending U back
    // turns A T U into A U T.
    auto firstTop =
        std::find_if(order_.begin(), order_.end(), [](Form* g) { return g->topmost(); });
    order_.insert(firstTop, f);
}

std::vector<std::string> Desktop::visibleOrder() const {
    std::vector<std::string> names;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if ((*it)->shown()) names.push_back((*it)->name());
    return names;
}

Form* Desktop::front() const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if ((*it)->shown()) return *it;
    return nullptr;
}

const Surface& Desktop::composite() {
    desk_.fill(0xFF000000u);
    const Rect whole{0, 0, kDesktopWidth, kDesktopHeight};
    for (Form* f : order_) {
        if (!f->shown()) continue;
        const Rect r = f->clientRectPx();
        blitClipped(desk_, r.x, r.y, f->shownSurface(), r, false);
        composeChildren(*f, r.intersect(whole));
    }
    return desk_;
}

void Desktop::composeChildren(const Container& c, const Rect& clip) {
    for (const Control* ch : c.children()) {
        if (!ch->Visible() || !ch->drawn()) continue;
        const Rect r = ch->desktopRectPx();
        // The clip narrows at each level, so a nested child cannot draw outside any box that holds
        // it.
        const Rect inner = clip.intersect(r);
        if (inner.empty()) continue;
        if (const Surface* s = ch->look()) blitClipped(desk_, r.x, r.y, *s, inner, ch->lookKeyed());
        if (const Container* cc = ch->asContainer()) composeChildren(*cc, inner);
    }
}

Control* Desktop::hitIn(const Container& c, int x, int y) const {
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Control* ch = *it;
        // A disabled control is skipped along with its children, and the press goes to whatever
        // lies behind it.
        if (!ch->Visible() || !ch->drawn() || !ch->Enabled()) continue;
        if (!ch->desktopRectPx().contains(x, y)) continue;
        // Children lie above their box, so they are tried before the box itself.
        if (const Container* cc = ch->asContainer())
            if (Control* inner = hitIn(*cc, x, y)) return inner;
        if (ch->takesMouse()) return ch;
    }
    return nullptr;
}

Desktop::Hit Desktop::hitTest(int x, int y) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Form* f = *it;
        if (!f->shown() || !f->clientRectPx().contains(x, y)) continue;
        // The first form under the point ends the search even when no control is hit; presses do
        // not fall through to forms behind.
        return {f, hitIn(*f, x, y)};
    }
    return {};
}

float Desktop::unitsX(const Hit& h, int x) const {
    if (!h.control) return static_cast<float>(h.form->fromPx(x - h.form->clientRectPx().x));
    // A picture box reports positions in its own scale, other controls in their container's: 30
    // pixels into a button on a twips form gives 450.
    const Container* own = h.control->asContainer();
    const Container& scale = own ? *own : h.control->container();
    return static_cast<float>(scale.fromPx(x - h.control->desktopRectPx().x));
}

float Desktop::unitsY(const Hit& h, int y) const {
    if (!h.control) return static_cast<float>(h.form->fromPx(y - h.form->clientRectPx().y));
    const Container* own = h.control->asContainer();
    const Container& scale = own ? *own : h.control->container();
    return static_cast<float>(scale.fromPx(y - h.control->desktopRectPx().y));
}

void Desktop::dispatch(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::MouseDown:
        mouseDown(e);
        break;
    case InputEvent::Kind::MouseUp:
        mouseUp(e);
        break;
    case InputEvent::Kind::MouseMove:
        mouseMove(e);
        break;
    case InputEvent::Kind::Key:
        key(e);
        break;
    case InputEvent::Kind::Text:
        if (Form* f = front()) {
            for (unsigned char ch : e.text) {
                // Each byte of a multi-byte UTF-8 character has its high bit set, so such a
                // character is dropped whole.
                if (ch >= 0x80) continue; // the old text boxes held single-byte text
                keyPress(*f, static_cast<int16_t>(ch));
                if (!f->shown()) break;
            }
        }
        break;
    case InputEvent::Kind::Close:
        if (Form* f = front()) {
            Form* target = f->closeRequestTarget();
            app_.trace("close request " + target->name());
            target->unload();
        }
        break;
    }
}

void Desktop::mouseDown(const InputEvent& e) {
    const Hit h = hitTest(e.x, e.y);
    if (!h.form) return;
    const int64_t now = app_.now();
    const bool takesDouble = h.control ? h.control->doubleClicks() : true;
    const bool samePlace = lastPress_.form == h.form && lastPress_.control == h.control;
    // Two presses on the same target exactly 500,000 microseconds apart still count as a double
    // click, even if the backend reports clicks as 1.
    const bool dbl =
        takesDouble && samePlace && (e.clicks >= 2 || now - lastPressMicros_ <= kDoubleClickMicros);
    // Stored before any handler runs, so that a handler hiding the form can have this state
    // cleared through formGone.
    lastPress_ = h;
    // After a double click the stored time is -500,001, so with a clock at 0 or later the elapsed
    // time exceeds the limit and a third press is not paired by timing.
    lastPressMicros_ = dbl ? -kDoubleClickMicros - 1 : now;
    captured_ = h;
    captureIsDouble_ = dbl;
    const float X = unitsX(h, e.x), Y = unitsY(h, e.y);
    if (!h.control) {
        if (dbl)
            h.form->Form_DblClick();
        else
            h.form->Form_MouseDown(e.button, e.shift, X, Y);
        return;
    }
    Control& c = *h.control;
    if (c.takesFocus()) c.SetFocus();
    // The second press of a double click replaces MouseDown and pressed(), but its release still
    // sends MouseUp and released().
    if (dbl) {
        if (c.onDblClick) c.onDblClick();
        return;
    }
    if (c.onMouseDown) c.onMouseDown(e.button, e.shift, X, Y);
    if (!h.form->isLoaded()) return;
    // Measured after the handler, which may have moved the control.
    const Rect r = c.desktopRectPx();
    c.pressed(e.x - r.x, e.y - r.y);
}

void Desktop::mouseUp(const InputEvent& e) {
    const Hit h = captured_;
    const bool dbl = captureIsDouble_;
    // Released before the handlers run; the local copy carries the target through the rest of this
    // call.
    captured_ = {};
    if (!h.form || !h.form->shown()) return;
    // Taken before MouseUp, so a handler that moves the control does not change whether this
    // counts as a click.
    const Hit now = hitTest(e.x, e.y);
    const bool inside = now.form == h.form && now.control == h.control;
    const float X = unitsX(h, e.x), Y = unitsY(h, e.y);
    if (!h.control) {
        h.form->Form_MouseUp(e.button, e.shift, X, Y);
        if (!dbl && inside && h.form->shown()) h.form->Form_Click();
        return;
    }
    Control& c = *h.control;
    if (c.onMouseUp) c.onMouseUp(e.button, e.shift, X, Y);
    if (!h.form->shown()) return;
    const Rect r = c.desktopRectPx();
    c.released(e.x - r.x, e.y - r.y, inside);
    if (!dbl && inside && c.clicksOnRelease() && h.form->shown()) c.fireClick();
}

void Desktop::mouseMove(const InputEvent& e) {
    // During a press, moves keep going to the pressed target even when the pointer leaves it.
    const Hit h = captured_.form ? captured_ : hitTest(e.x, e.y);
    if (!h.form || !h.form->shown()) return;
    const float X = unitsX(h, e.x), Y = unitsY(h, e.y);
    const int buttons = captured_.form ? e.button : 0;
    if (!h.control) {
        h.form->Form_MouseMove(buttons, e.shift, X, Y);
        return;
    }
    // Unlike press and release, the control's own reaction comes before the event handler here.
    if (captured_.control) {
        const Rect r = h.control->desktopRectPx();
        h.control->dragged(e.x - r.x, e.y - r.y);
    }
    if (h.control->onMouseMove) h.control->onMouseMove(buttons, e.shift, X, Y);
}

void Desktop::key(const InputEvent& e) {
    Form* f = front();
    if (!f) return;
    int16_t code = static_cast<int16_t>(e.keyCode);
    // Looked up once: if a KeyDown handler moves the focus, the rest of this key's down handling
    // stays with the old control.
    Control* fc = liveFocus(*f);
    if (!e.pressed) {
        if (f->KeyPreview() || !fc) f->Form_KeyUp(code, e.shift);
        if (code != 0 && fc && fc->onKeyUp) fc->onKeyUp(code, e.shift);
        return;
    }
    if (f->KeyPreview() || !fc) {
        f->Form_KeyDown(code, e.shift);
        // A handler swallows the key by setting its code to 0, which also stops Tab and the
        // KeyPress below.
        if (code == 0 || !f->shown()) return;
    }
    // Tab moves the focus here and does not reach the control's own KeyDown.
    if (code == kKeyTab) {
        f->moveFocus((e.shift & 1) != 0);
        return;
    }
    if (fc) {
        if (fc->onKeyDown) fc->onKeyDown(code, e.shift);
        if (code == 0 || !f->shown()) return;
        fc->keyPressed(code, e.shift);
    }
    // Tests the code as the handlers left it, and keyPress looks the focus up again, so Enter can
    // arrive as a character at a newly focused control.
    if (pressesAscii(code) && f->shown()) keyPress(*f, code);
}

void Desktop::keyPress(Form& f, int16_t ascii) {
    int16_t k = ascii;
    Control* fc = liveFocus(f);
    if (f.KeyPreview() || !fc) {
        f.Form_KeyPress(k);
        if (k == 0 || !f.shown()) return;
    }
    // Enter goes to the default button before a focused text box sees it. A focused button keeps
    // its own Enter, and without a usable default button the focused control gets the character.
    if (k == 13 && !(fc && fc->isButton()))
        if (Control* d = defaultButton(f)) {
            d->fireClick();
            return;
        }
    if (!fc) return;
    if (fc->onKeyPress) fc->onKeyPress(k);
    if (k != 0 && f.shown()) fc->charTyped(k);
}

void Desktop::formGone(Form* f) {
    // The coming release then reaches nothing, and the next press cannot pair with the old one as
    // a double click.
    if (captured_.form == f) captured_ = {};
    if (lastPress_.form == f) lastPress_ = {};
}

} // namespace plat

/*
 * Stands in for the user of an Application: it finds forms and controls by name, sends input to
 * the desktop and fires actions at set times or on conditions. at and when only queue; onPass,
 * hooked into the application's passes, does the firing, so nothing happens until something pumps.
 * runFor and runUntil pump by themselves, while run lets the program's main pump and leaves it by
 * throwing from a second hook. Most input goes through send as InputEvents, but invokeClick,
 * setScroll and setJoystick act directly.
 */
#include "platform/headless/harness.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/bmp.h"
#include "platform/toolkit/control.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/scroll_bar.h"
#include "platform/toolkit/spin_button.h"

namespace plat {

Harness::Harness(uint32_t seed, Display* shownOn)
    : backend_(seed, shownOn), app_(backend_.platform()) {
    // The hook holds `this`, so the harness must stay at its address until the destructor removes
    // the hook.
    hookId_ = app_.addPassHook([this] { onPass(); });
}

Harness::~Harness() {
    app_.removePassHook(hookId_);
}

// `micros` is a point on the clock that now() reads, not a delay; one already past fires at the
// next pass.
void Harness::at(int64_t micros, std::function<void()> action) {
    timed_.emplace(micros, std::move(action));
}

void Harness::when(std::function<bool()> condition, std::function<void()> action) {
    conditions_.push_back({std::move(condition), std::move(action)});
}

// Each action is taken off its list before it runs: it may pump, and so re-enter here. Fired
// conditions are dropped once no pass is running any more, so they cost nothing afterwards.
void Harness::onPass() {
    ++passDepth_;
    // A destructor does this because an action may throw, as the stop hook of run does, and the
    // depth must still come down. Erasing during a nested pass would shift the indexes the outer
    // loop is using.
    struct Leave {
        Harness& h;
        ~Leave() {
            if (--h.passDepth_ == 0)
                std::erase_if(h.conditions_, [](const Conditional& c) { return c.done; });
        }
    } leave{*this};
    // Read once: actions that fall due while others run wait for another pass.
    const int64_t t = now();
    while (!timed_.empty() && timed_.begin()->first <= t) {
        auto action = std::move(timed_.begin()->second);
        timed_.erase(timed_.begin());
        action();
    }
    // Goes by index, since an action may call when() and so reallocate the vector. The action is
    // moved to a local for the same reason, and `done` is set first so that a nested pass cannot
    // fire it again.
    for (size_t i = 0; i < conditions_.size(); ++i) {
        if (conditions_[i].done || !conditions_[i].condition()) continue;
        conditions_[i].done = true;
        auto action = std::move(conditions_[i].action);
        action();
    }
}

void Harness::runFor(int64_t micros) {
    // Time is compared only between calls of doEvents, so the run may end somewhat past `end`.
    const int64_t end = now() + micros;
    while (now() < end) app_.doEvents();
}

bool Harness::runUntil(const std::function<bool()>& condition, int64_t limitMicros) {
    const int64_t end = now() + limitMicros;
    // The condition is tested before the limit, so one that holds just as time runs out still
    // counts, and a limit of 0 tests it once.
    while (!condition()) {
        if (now() >= end) return false;
        app_.doEvents();
    }
    return true;
}

Harness::Outcome Harness::run(const std::function<void()>& programMain, int64_t limitMicros,
                              std::function<bool()> stopWhen) {
    const int64_t end = now() + limitMicros;
    bool limitHit = false;
    // Throwing gets out of a main that loops on its own, but only when it pumps. The limit is
    // tested first, so it wins when stopWhen holds in the same pass.
    const int stopHook = app_.addPassHook([&] {
        if (now() >= end) {
            limitHit = true;
            throw HarnessStop{};
        }
        if (stopWhen && stopWhen()) throw HarnessStop{};
    });
    Outcome outcome = Outcome::Returned;
    try {
        programMain();
    } catch (const ProgramEnd&) {
        outcome = Outcome::Ended;
    } catch (const HarnessStop&) {
        outcome = limitHit ? Outcome::LimitReached : Outcome::Stopped;
    }
    // The hook refers to locals of this call and must be gone before they are.
    app_.removePassHook(stopHook);
    return outcome;
}

Control* Harness::find(const std::string& form, const std::string& control, int index) const {
    const Form* f = const_cast<Application&>(app_).desktop().findForm(form);
    return f ? f->findControl(control, index) : nullptr;
}

void Harness::send(InputEvent e) {
    app_.desktop().dispatch(e);
}

void Harness::clickAt(int x, int y, int button) {
    InputEvent e;
    e.x = x;
    e.y = y;
    e.button = button;
    e.kind = InputEvent::Kind::MouseDown;
    send(e);
    e.kind = InputEvent::Kind::MouseUp;
    send(e);
}

bool Harness::click(const std::string& form, const std::string& control, int index) {
    Control* c = find(form, control, index);
    if (!c) return false;
    // The rectangle is taken before any event is sent, as the handlers may change the control. The
    // click aims at its middle: x 10 and width 101 give 60.
    const Rect r = c->desktopRectPx();
    clickAt(r.x + r.w / 2, r.y + r.h / 2);
    return true;
}

void Harness::doubleClickAt(int x, int y) {
    InputEvent e;
    e.x = x;
    e.y = y;
    // Sends down and up with clicks 1, then both again with clicks 2: four events at one point.
    for (int clicks = 1; clicks <= 2; ++clicks) {
        e.clicks = clicks;
        e.kind = InputEvent::Kind::MouseDown;
        send(e);
        e.kind = InputEvent::Kind::MouseUp;
        send(e);
    }
}

bool Harness::doubleClick(const std::string& form, const std::string& control, int index) {
    Control* c = find(form, control, index);
    if (!c) return false;
    const Rect r = c->desktopRectPx();
    doubleClickAt(r.x + r.w / 2, r.y + r.h / 2);
    return true;
}

bool Harness::doubleClickForm(const std::string& form) {
    Desktop& desk = app_.desktop();
    Form* f = desk.findForm(form);
    if (!f || !f->shown()) return false;
    const Rect r = f->clientRectPx();
    // Every fourth pixel is tried: a free stretch a player could aim at is wider than that.
    constexpr int kStep = 4;
    // Clipped to the desktop, then searched row by row from the top left. A client area at x -6,
    // 50 wide, is tried at 0, 4 and so on up to 40.
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, kDesktopHeight); y += kStep)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, kDesktopWidth); x += kStep) {
            const Desktop::Hit hit = desk.hitTest(x, y);
            if (hit.form != f || hit.control) continue;
            doubleClickAt(x, y);
            return true;
        }
    return false;
}

bool Harness::invokeClick(const std::string& form, const std::string& control, int index) {
    Control* c = find(form, control, index);
    if (!c) return false;
    // Sends no mouse events, so the control's position and whatever covers it play no part.
    c->fireClick();
    return true;
}

bool Harness::type(const std::string& form, const std::string& control, const std::string& text,
                   int index) {
    Control* c = find(form, control, index);
    if (!c) return false;
    // Text and key events carry no target, so the focus has to be set first.
    c->SetFocus();
    std::string run;
    auto flush = [&] {
        if (run.empty()) return;
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = run;
        send(e);
        run.clear();
    };
    // Line breaks become key 13 and the text between them goes out in one piece: "ab\ncd" sends
    // "ab", the key, then "cd".
    for (char ch : text) {
        if (ch == '\r' || ch == '\n') {
            flush();
            key(13);
        } else {
            run += ch;
        }
    }
    flush();
    return true;
}

void Harness::key(int keyCode, int shift) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.keyCode = keyCode;
    e.shift = shift;
    e.pressed = true;
    send(e);
    e.pressed = false;
    send(e);
}

bool Harness::setScroll(const std::string& form, const std::string& control, int index, int value) {
    // dynamic_cast of null is null, so a missing control and one of another type both give false.
    auto* bar = dynamic_cast<VScrollBar*>(find(form, control, index));
    if (!bar) return false;
    bar->setValue(value);
    return true;
}

bool Harness::spin(const std::string& form, const std::string& control, bool up, int index) {
    Control* c = find(form, control, index);
    if (!c) return false;
    const Rect r = c->desktopRectPx();
    const auto* s = dynamic_cast<SpinButton*>(c);
    // Aims at the middle of one half. A horizontal button at x 100, 40 wide, is clicked at 130 for
    // up and 110 for down; otherwise up is the top quarter point.
    if (s && s->Orientation() == kSpinHorizontal)
        clickAt(up ? r.x + (3 * r.w) / 4 : r.x + r.w / 4, r.y + r.h / 2);
    else
        clickAt(r.x + r.w / 2, up ? r.y + r.h / 4 : r.y + (3 * r.h) / 4);
    return true;
}

void Harness::setJoystick(uint32_t x, uint32_t y, uint32_t buttons) {
    JoystickState s;
    s.x = x;
    s.y = y;
    s.buttons = buttons;
    // The state is set before plugging in, so a newly plugged stick already has these values.
    backend_.joystick().set(s);
    backend_.joystick().plug(true);
}

bool Harness::dismissMessageBox() {
    // Sends no input, only counts: with 3 boxes shown and 2 acknowledged it succeeds once, then
    // returns false until another is shown.
    if (acknowledgedBoxes_ >= backend_.messageBoxes().shown().size()) return false;
    ++acknowledgedBoxes_;
    return true;
}

void Harness::closeWindow() {
    InputEvent e;
    e.kind = InputEvent::Kind::Close;
    send(e);
}

bool Harness::screenshot(const std::string& pngPath) {
    return app_.screenshot(pngPath);
}

} // namespace plat

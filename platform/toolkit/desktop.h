#pragma once
// The forms on the 640 by 480 desktop: their stacking (a topmost band above the normal one),
// their composition into one surface, and the routing of input to forms and controls.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/surface.h"
#include "platform/toolkit/display.h"
#include "platform/toolkit/geometry.h"

namespace plat {

class Application;
class Container;
class Control;
class Form;

constexpr int64_t kDoubleClickMicros = 500'000;

class Desktop {
public:
    explicit Desktop(Application& app);

    void add(Form* f);
    void remove(Form* f);
    Form* findForm(const std::string& name) const;

    // Stacking within the form's band (Form::topmost()).
    void bringToFront(Form* f);
    void sendToBack(Form* f);
    // Names of the visible forms, front first.
    std::vector<std::string> visibleOrder() const;
    // The visible form in front, or nullptr.
    Form* front() const;

    // Every visible form, back to front: its surface, then its controls in z-order (children
    // of picture boxes above the box and clipped to it).
    const Surface& composite();
    // Anything that changes what composite() would give calls this: controls and forms mark
    // what they change. The count only grows; equal counts mean an unchanged desktop.
    void markChanged() { ++changes_; }
    uint64_t changes() const { return changes_; }
    const Surface& lastComposite() const { return desk_; }

    // What a press at desktop pixel (x, y) reaches: the form (nullptr: none) and the topmost
    // shown, enabled control there that takes mouse events (nullptr: the form itself).
    struct Hit {
        Form* form = nullptr;
        Control* control = nullptr;
    };
    Hit hitTest(int x, int y) const;

    // Routes one input event (mouse to what is under the pointer, keys to the focused control
    // of the form in front, a close request as an unload request to the form in front).
    void dispatch(const InputEvent& e);

    // A form was hidden or unloaded: input captured by it is dropped.
    void formGone(Form* f);

private:
    void composeChildren(const Container& c, const Rect& clip);
    Control* hitIn(const Container& c, int x, int y) const;
    void mouseDown(const InputEvent& e);
    void mouseUp(const InputEvent& e);
    void mouseMove(const InputEvent& e);
    void key(const InputEvent& e);
    void keyPress(Form& f, int16_t ascii);
    float unitsX(const Hit& h, int x) const;
    float unitsY(const Hit& h, int y) const;

    Application& app_;
    std::vector<Form*> order_; // back to front
    Surface desk_;
    uint64_t changes_ = 1;

    // Mouse state: what the last press reached, for MouseUp, Click and double clicks.
    Hit captured_;
    bool captureIsDouble_ = false;
    Hit lastPress_;
    int64_t lastPressMicros_ = -kDoubleClickMicros - 1;
};

} // namespace plat

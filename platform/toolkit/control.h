#pragma once
// The base of every control. A control lives as long as its form object; load() gives it back
// its design values (the ones it had when the form finished its design), so a write made while
// the form is unloaded lands and is forgotten at the next load.
//
// Geometry is in the container's scale (twips unless the container is in pixels); colours are
// Pixels (0xAARRGGBB: convert the old 0x00BBGGRR values with fromVbColor). Events are plain
// std::function members that the form binds in its constructor; an unbound event does nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/graphics/surface.h"
#include "platform/toolkit/geometry.h"

namespace plat {

class Container;
class Form;
class Application;

class Control {
public:
    // `attached` false makes a scratch control: never drawn, hit, listed or reset.
    Control(Container& parent, std::string name, int index = -1, bool attached = true);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; } // -1 when not in a control array
    Container& container() const { return parent_; }
    Form& form() const;
    Application& app() const;
    bool attached() const { return attached_; }

    double Left() const { return p_.left; }
    double Top() const { return p_.top; }
    double Width() const { return p_.width; }
    double Height() const { return p_.height; }
    void setLeft(double v);
    void setTop(double v);
    virtual void setWidth(double v);
    virtual void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    // Pixels, relative to the container's client area and on the desktop.
    int leftPx() const;
    int topPx() const;
    int widthPx() const;
    int heightPx() const;
    Rect desktopRectPx() const;

    bool Visible() const { return p_.visible; }
    void setVisible(bool v);
    bool Enabled() const { return p_.enabled; }
    virtual void setEnabled(bool v);
    const std::string& Tag() const { return p_.tag; }
    void setTag(std::string t) { p_.tag = std::move(t); }
    int TabIndex() const { return p_.tabIndex; }
    void setTabIndex(int i) { p_.tabIndex = i; }
    bool TabStop() const { return p_.tabStop; }
    void setTabStop(bool s) { p_.tabStop = s; }

    // 0 brings the control in front of its siblings, 1 sends it behind them.
    void ZOrder(int position = 0);
    // Gives the keyboard focus to a control that takes it; never fails (a no-op otherwise).
    void SetFocus();
    bool hasFocus() const;

    // Drawn (its own flag and every container up to the form shown) and hit-testable.
    bool shownOnScreen() const;
    bool activeOnScreen() const;

    // What the control looks like at its pixel size; nullptr draws nothing.
    virtual const Surface* look() const { return cachedLook(); }
    // True: pixels with alpha 0 in the look are transparent.
    virtual bool lookKeyed() const { return true; }
    // Shapes, lines and timers take no mouse events: a click falls through them.
    virtual bool takesMouse() const { return true; }
    virtual bool takesFocus() const { return false; }
    virtual bool drawn() const { return true; }
    // Buttons, scroll bars and spin buttons treat a double click as two presses.
    virtual bool doubleClicks() const { return true; }
    // A picture box holds children; other controls do not.
    virtual const Container* asContainer() const { return nullptr; }
    // Command buttons: Enter and Space on a focused one click it; a Default one takes Enter.
    virtual bool isButton() const { return false; }
    virtual bool isDefaultButton() const { return false; }
    // Fires Click when the press is released over the control (false: the control decides).
    virtual bool clicksOnRelease() const { return true; }

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int Button, int Shift, float X, float Y)> onMouseDown;
    std::function<void(int Button, int Shift, float X, float Y)> onMouseUp;
    std::function<void(int Button, int Shift, float X, float Y)> onMouseMove;
    std::function<void(int16_t& KeyCode, int Shift)> onKeyDown;
    std::function<void(int16_t& KeyCode, int Shift)> onKeyUp;
    std::function<void(int16_t& KeyAscii)> onKeyPress;

    // The control's own reaction to input, after its event handlers (pixels relative to it).
    virtual void pressed(int x, int y) {}
    virtual void dragged(int x, int y) {}
    virtual void released(int x, int y, bool inside) {}
    virtual void keyPressed(int16_t keyCode, int shift) {}
    virtual void charTyped(int16_t keyAscii) {}
    // The form was unloaded (timers stop here).
    virtual void formUnloaded() {}

    void fireClick() {
        if (onClick) onClick();
    }

    // The design snapshot: taken when the form ends its design, restored at every load.
    virtual void saveDesign() { design_ = p_; }
    virtual void restoreDesign() {
        p_ = design_;
        invalidate();
    }

protected:
    // The look must be painted again, and the desktop composited again.
    void invalidate() const {
        dirty_ = true;
        changedOnScreen();
    }
    // Only the look: for a control that finds out while it is being composited.
    void repaintLook() const { dirty_ = true; }
    // Marks the desktop changed (a scratch control is never drawn, so it marks nothing).
    void changedOnScreen() const;
    // Draws the look into `look` (already sized, cleared to transparent). Only called when the
    // control changed since the last composition.
    virtual void paintLook(Surface& look) const {}
    const Surface* cachedLook() const;

private:
    struct Props {
        double left = 0, top = 0, width = 0, height = 0;
        bool visible = true, enabled = true;
        std::string tag;
        int tabIndex = 0;
        bool tabStop = true;
    };

    Container& parent_;
    std::string name_;
    int index_;
    bool attached_;
    Props p_, design_;
    mutable bool dirty_ = true;
    mutable Surface look_;
};

} // namespace plat

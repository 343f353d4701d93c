#pragma once
// A form: one object for the whole run, its controls members built in the constructor with their
// design values. Two lifetimes are kept apart: the fields of the form object (the old form-level
// variables and statics) live for the whole run; the controls' properties go back to their design
// values at every load(). Nothing loads a form implicitly except Show().
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/pictures.h"
#include "platform/graphics/surface.h"
#include "platform/toolkit/container.h"

namespace plat {

class Application;
class Control;

constexpr int kWindowNormal = 0;
constexpr int kWindowMaximized = 2;

class Form : public Container {
public:
    Form(Application& app, std::string name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }

    // Ends the design: snapshots every control (and the form's own properties) as the values
    // each load() restores. Called at the end of the form's constructor; a form that never
    // calls it is snapshotted at its first load.
    void endDesign();

    // Restores the design values, marks the form loaded (hidden) and runs Form_Load. A load of a
    // loaded form does nothing.
    void load();
    // Asks Form_Unload; when Cancel stays 0 hides the form, stops its timers, drops its focus and
    // marks it unloaded (true). An unload of an unloaded form does nothing (false).
    bool unload();
    bool isLoaded() const { return loaded_; }

    // Loads the form when it is not loaded (returning only after Form_Load returns, however
    // long it loops), then shows it in front of its band.
    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    // True is Show(); false is Hide().
    void setVisible(bool v);
    // 0 to the front of its band, 1 to the back of it.
    void ZOrder(int position = 0);
    // The topmost band lies above the normal one: true puts the form at the top of the topmost
    // band, false at the top of the normal band. Kept while hidden; a load starts normal.
    void setTopmost(bool on);
    bool topmost() const { return topmost_; }
    // Brings a visible form to the front of its band; a no-op otherwise.
    void SetFocus();

    // Window geometry in twips (maximised: the whole desktop).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double v) { setGeometry(d_.left, v); }
    void setTop(double v) { setGeometry(d_.top, v); }
    void setWidth(double v) { setGeometry(d_.width, v); }
    void setHeight(double v) { setGeometry(d_.height, v); }
    void Move(double left, double top) {
        setLeft(left);
        setTop(top);
    }
    // The client area in the form's scale (borderless: the whole window).
    double ScaleWidth() const { return fromPx(clientRectPx().w); }
    double ScaleHeight() const { return fromPx(clientRectPx().h); }

    int WindowState() const { return d_.windowState; }
    void setWindowState(int s);
    Pixel BackColor() const { return d_.backColor; }
    void setBackColor(Pixel c);
    plat::Picture Picture() const { return d_.picture; }
    // The background picture; assigning it repaints the form surface (back colour, picture).
    void setPicture(plat::Picture p);
    int MousePointer() const { return d_.mousePointer; }
    void setMousePointer(int p) { d_.mousePointer = p; }
    bool KeyPreview() const { return d_.keyPreview; }
    void setKeyPreview(bool k) { d_.keyPreview = k; }
    const std::string& Caption() const { return d_.caption; }
    void setCaption(std::string c) { d_.caption = std::move(c); }

    // The form's own drawing surface (what lies behind its controls), client-sized. Taking it
    // writable marks the desktop changed.
    Surface& surface();
    // Back colour, then the picture at 0,0.
    void Cls();

    // Any control of the form by name and index (-1 for one not in an array); nullptr if none.
    Control* findControl(const std::string& name, int index = -1) const;
    const std::vector<Control*>& controls() const { return controls_; }
    Control* focused() const { return focus_; }
    void setFocusTo(Control* c);
    // Tab order: the next (or previous) focusable control by TabIndex.
    void moveFocus(bool backwards);

    Form& ownerForm() override { return *this; }
    Rect clientRectPx() const override;
    bool shown() const override { return loaded_ && visible_; }
    bool active() const override { return loaded_; }

    // The form that a close of the program's window asks to unload while this one is in front:
    // itself, unless the form leaves the window's close to another (its owner).
    virtual Form* closeRequestTarget() { return this; }

    void registerControl(Control* c) { controls_.push_back(c); }
    void unregisterControl(Control* c);

    // The old form events. X and Y are in the form's scale.
    virtual void Form_Load() {}
    virtual void Form_Unload(int16_t& Cancel) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int Button, int Shift, float X, float Y) {}
    virtual void Form_MouseUp(int Button, int Shift, float X, float Y) {}
    virtual void Form_MouseMove(int Button, int Shift, float X, float Y) {}
    virtual void Form_KeyDown(int16_t& KeyCode, int Shift) {}
    virtual void Form_KeyUp(int16_t& KeyCode, int Shift) {}
    virtual void Form_KeyPress(int16_t& KeyAscii) {}

private:
    struct Design {
        double left = 0, top = 0, width = 4800, height = 3600;
        int windowState = kWindowNormal;
        Pixel backColor = 0xFFC0C0C0u;
        plat::Picture picture;
        int mousePointer = 0;
        bool keyPreview = false;
        std::string caption;
        int scaleMode = kScaleTwips;
    };
    void repaintSurface();
    void paintSurface(); // unmarked: for the composition itself
    void setGeometry(double& field, double v);
    // The surface as composited: resized when the client area changed, never marked.
    const Surface& shownSurface();

    Application& app_;
    std::string name_;
    std::vector<Control*> controls_;
    Design d_, design_;
    bool designed_ = false;
    bool loaded_ = false;
    bool visible_ = false;
    bool topmost_ = false;
    Control* focus_ = nullptr;
    Surface surface_;

    friend class Desktop;
};

} // namespace plat

#pragma once
// The PictureBox: a persistent drawing surface (what is drawn stays, and is what is shown) that
// also holds child controls, drawn above it and clipped to it. Drawing coordinates are in the
// box's scale (pixels or twips by ScaleMode); Ellipse takes pixels, as the old GDI call did.
#include "platform/graphics/pictures.h"
#include "platform/toolkit/container.h"
#include "platform/toolkit/control.h"

namespace plat {

class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, std::string name, int index = -1, bool attached = true);

    plat::Picture Picture() const { return b_.picture; }
    // Assigning a picture (also nullptr) resets the surface to the back colour with the picture
    // at 0,0; with AutoSize the box first takes the picture's size.
    void setPicture(plat::Picture p);
    bool loadPicture(const std::string& dosPath);
    bool AutoSize() const { return b_.autoSize; }
    void setAutoSize(bool a);
    Pixel BackColor() const { return b_.backColor; }
    // Like the old box: a new back colour clears the drawing.
    void setBackColor(Pixel c);
    Pixel ForeColor() const { return b_.foreColor; }
    void setForeColor(Pixel c) { b_.foreColor = c; }
    int DrawWidth() const { return b_.drawWidth; }
    void setDrawWidth(int w) { b_.drawWidth = w < 1 ? 1 : w; }
    double ScaleWidth() const { return fromPx(widthPx()); }
    double ScaleHeight() const { return fromPx(heightPx()); }

    void Cls();
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Pixel color);
    void Box(double x1, double y1, double x2, double y2, Pixel color, bool filled);
    void PSet(double x, double y, Pixel color);
    // The pixel at (x, y); kInvalidPixel outside (the old Point gave -1).
    Pixel Point(double x, double y) const;
    void Circle(double cx, double cy, double radius, Pixel color);
    void Ellipse(int left, int top, int right, int bottom);

    // The surface itself, for blits from and to it; sized to the box. The writable one marks
    // the desktop changed: read through the const one.
    Surface& surface();
    const Surface& surface() const;

    void setWidth(double v) override;
    void setHeight(double v) override;

    const Surface* look() const override { return &surface(); }
    bool lookKeyed() const override { return false; }
    bool takesFocus() const override { return true; }
    const Container* asContainer() const override { return this; }
    void saveDesign() override;
    void restoreDesign() override;
    void formUnloaded() override;

    Form& ownerForm() override { return form(); }
    Rect clientRectPx() const override { return desktopRectPx(); }
    bool shown() const override { return shownOnScreen(); }
    bool active() const override { return activeOnScreen(); }

private:
    void reset();
    void paint() const; // the back colour with the picture at 0,0
    void fitSurface() const;
    struct Props {
        plat::Picture picture;
        bool autoSize = false;
        Pixel backColor = 0xFFC0C0C0u;
        Pixel foreColor = 0xFF000000u;
        int drawWidth = 1;
        int scaleMode = kScaleTwips;
    };
    Props b_, design_;
    mutable Surface surface_;
    mutable bool unpainted_ = true;
};

} // namespace plat

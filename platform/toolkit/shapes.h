/*
 * Declares two drawn controls and the pixel test behind the first. Each keeps its properties in
 * one struct, with a second copy for the design state, so a property added to Props is saved and
 * restored without further code. Setters write the struct and ask for a repaint; those that change
 * a line's geometry also recompute the control's box through place().
 */
#pragma once
// The Shape and Line controls: graphics without events; clicks fall through them.
#include "platform/toolkit/control.h"

namespace plat {

// Square, Circle and RoundedSquare use the largest centred square of the control's box; the other
// kinds use the whole box.
enum class ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5
};
// Painting tests for kFillSolid alone; with another value the interior pixels are left untouched.
constexpr int kFillSolid = 0;
constexpr int kFillTransparent = 1;

class Shape : public Control {
public:
    using Control::Control;

    ShapeKind kind() const { return s_.kind; }
    void setShape(ShapeKind k);
    int FillStyle() const { return s_.fillStyle; }
    void setFillStyle(int f);
    Pixel FillColor() const { return s_.fillColor; }
    void setFillColor(Pixel c);
    Pixel BorderColor() const { return s_.borderColor; }
    void setBorderColor(Pixel c);
    int BorderWidth() const { return s_.borderWidth; }
    void setBorderWidth(int w);

    bool takesMouse() const override { return false; }
    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;

private:
    struct Props {
        ShapeKind kind = ShapeKind::Rectangle;
        int fillStyle = kFillTransparent;
        Pixel fillColor = 0xFF000000u;
        Pixel borderColor = 0xFF000000u;
        int borderWidth = 1;
    };
    // Painting reads s_; design_ is written by saveDesign() and copied back by restoreDesign().
    Props s_, design_;
};

// Inside test of the shape's figure in a w by h box, inset by `inset` pixels on every side.
bool insideShape(ShapeKind kind, int w, int h, int inset, int x, int y);

// A line set by its two ends in the container's units; the control's own position and size follow
// from them.
class LineControl : public Control {
public:
    using Control::Control;

    double X1() const { return l_.x1; }
    double Y1() const { return l_.y1; }
    double X2() const { return l_.x2; }
    double Y2() const { return l_.y2; }
    void setEnds(double x1, double y1, double x2, double y2);
    // The single-coordinate setters pass the other three on unchanged, so the box is recomputed on
    // each call.
    void setX1(double v) { setEnds(v, l_.y1, l_.x2, l_.y2); }
    void setY1(double v) { setEnds(l_.x1, v, l_.x2, l_.y2); }
    void setX2(double v) { setEnds(l_.x1, l_.y1, v, l_.y2); }
    void setY2(double v) { setEnds(l_.x1, l_.y1, l_.x2, v); }
    Pixel BorderColor() const { return l_.borderColor; }
    void setBorderColor(Pixel c);
    int BorderWidth() const { return l_.borderWidth; }
    void setBorderWidth(int w);

    bool takesMouse() const override { return false; }
    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;

private:
    // Has to run after a change to the ends or the pen width, since the box depends on both.
    void place();
    struct Props {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Pixel borderColor = 0xFF000000u;
        int borderWidth = 1;
    };
    Props l_, design_;
};

} // namespace plat

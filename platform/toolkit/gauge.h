#pragma once
// The bar gauge: Value between Min and Max (100 unless set), rounded half to even and clamped
// when set; a bar growing rightward or upward over BackColor, showing the face picture where
// it is filled (ForeColor when there is no face).
#include "platform/graphics/pictures.h"
#include "platform/toolkit/control.h"

namespace plat {

constexpr int kGaugeHorizontal = 0;
constexpr int kGaugeVertical = 1;

class Gauge : public Control {
public:
    using Control::Control;

    int Value() const { return g_.value; }
    void setValue(double v);
    int Min() const { return g_.min; }
    void setMin(int v);
    int Max() const { return g_.max; }
    void setMax(int v);
    int Style() const { return g_.style; }
    void setStyle(int s);
    Pixel ForeColor() const { return g_.foreColor; }
    void setForeColor(Pixel c);
    Pixel BackColor() const { return g_.backColor; }
    void setBackColor(Pixel c);
    plat::Picture Picture() const { return g_.face; }
    void setPicture(plat::Picture p);

    // The bar's length in pixels along its axis.
    int barPx() const;

    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;

private:
    struct Props {
        int value = 0, min = 0, max = 100;
        int style = kGaugeHorizontal;
        Pixel foreColor = 0xFF000080u;
        Pixel backColor = 0xFFFFFFFFu;
        plat::Picture face;
    };
    Props g_, design_;
};

} // namespace plat

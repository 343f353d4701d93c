#pragma once
// The vertical scroll bar: Min at the top, Max at the bottom (Max may be below Min; the value
// then grows upward in number as the thumb goes down). Change fires synchronously whenever Value
// changes (arrow clicks, track clicks, keys, the end of a drag, and code setting it), never for
// an unchanged value, and re-entrantly when its own handler sets Value. Scroll fires while the
// thumb is dragged.
#include <functional>

#include "platform/toolkit/control.h"

namespace plat {

class VScrollBar : public Control {
public:
    using Control::Control;

    int Value() const { return s_.value; }
    // Clamped into the range between Min and Max.
    void setValue(int v);
    int Min() const { return s_.min; }
    void setMin(int v);
    int Max() const { return s_.max; }
    void setMax(int v);
    int SmallChange() const { return s_.smallChange; }
    void setSmallChange(int v) { s_.smallChange = v; }
    int LargeChange() const { return s_.largeChange; }
    void setLargeChange(int v) { s_.largeChange = v; }

    std::function<void()> onChange;
    std::function<void()> onScroll;

    // Moves the value `steps` toward Max (negative: toward Min), as the arrows and track do.
    void stepTowardMax(int amount);

    // Pixel layout, for drawing and the pointer: arrow size and the thumb's top.
    int arrowPx() const;
    int thumbTopPx() const;

    bool takesFocus() const override { return true; }
    bool doubleClicks() const override { return false; }
    bool clicksOnRelease() const override { return false; }
    void pressed(int x, int y) override;
    void dragged(int x, int y) override;
    void released(int x, int y, bool inside) override;
    void keyPressed(int16_t keyCode, int shift) override;
    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;

private:
    int clampValue(int v) const;
    int valueAtThumb(int thumbTop) const;
    struct Props {
        int min = 0, max = 32767, value = 0, smallChange = 1, largeChange = 1;
    };
    Props s_, design_;
    bool dragging_ = false;
    int dragOffset_ = 0;
    int dragStartValue_ = 0;
};

} // namespace plat

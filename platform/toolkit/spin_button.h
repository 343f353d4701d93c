#pragma once
// The spin button: two arrow halves. A press on the upper (vertical) or right (horizontal) half
// fires SpinUp, on the other half SpinDown; one event per press.
#include <functional>

#include "platform/toolkit/control.h"

namespace plat {

constexpr int kSpinVertical = 0;
constexpr int kSpinHorizontal = 1;

class SpinButton : public Control {
public:
    using Control::Control;

    int Orientation() const { return orientation_; }
    void setOrientation(int o) {
        orientation_ = o;
        invalidate();
    }
    void setEnabled(bool on) override;

    std::function<void()> onSpinUp;
    std::function<void()> onSpinDown;

    bool doubleClicks() const override { return false; }
    bool clicksOnRelease() const override { return false; }
    void pressed(int x, int y) override;
    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;

private:
    int orientation_ = kSpinVertical;
    int designOrientation_ = kSpinVertical;
};

} // namespace plat

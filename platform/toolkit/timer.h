#pragma once
// The Timer control: not drawn, fires its Timer event from the pump every Interval ms while
// Enabled and its form is loaded.
// - Never re-entered: while its handler runs (also across nested doEvents) it does not fire.
// - No catch-up: after a stall it fires once, and the next period counts from then.
// - Enabling an enabled timer keeps its phase; enabling a disabled one starts a full interval,
//   as does setting Interval.
// - Disabling it, also inside its own handler, takes effect at once; unloading the form
//   disables it.
#include <functional>

#include "platform/toolkit/control.h"
#include "platform/toolkit/form.h"

namespace plat {

class Timer : public Control {
public:
    Timer(Container& parent, std::string name, int index = -1, bool attached = true);
    ~Timer() override;

    int Interval() const { return t_.interval; }
    void setInterval(int ms);
    bool Enabled() const { return Control::Enabled(); }
    void setEnabled(bool on) override;

    std::function<void()> onTimer;

    // For the pump.
    bool due(int64_t now) const {
        return Enabled() && t_.interval > 0 && !running_ && now >= dueAt_ && form().isLoaded();
    }
    void fire(int64_t now);
    bool running() const { return running_; }

    bool drawn() const override { return false; }
    bool takesMouse() const override { return false; }
    const Surface* look() const override { return nullptr; }
    void formUnloaded() override { setEnabled(false); }
    void saveDesign() override;
    void restoreDesign() override;

private:
    void restart();
    struct Props {
        int interval = 0;
    };
    Props t_, design_;
    int64_t dueAt_ = 0;
    bool running_ = false;
};

} // namespace plat

/*
 * Keeps the next due time of a timer that the application's pump polls and fires; it registers
 * itself on construction and leaves the list on destruction.
 */
#include "platform/toolkit/timer.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace plat {

Timer::Timer(Container& parent, std::string name, int index, bool attached)
    : Control(parent, std::move(name), index, attached) {
    // The constructor's parameter hides the method of the same name, hence this->.
    if (this->attached()) app().registerTimer(this);
}

Timer::~Timer() {
    if (attached()) app().unregisterTimer(this);
}

void Timer::restart() {
    // The interval is in milliseconds and the clock counts a thousand to each: 100 becomes 100000.
    dueAt_ = app().now() + t_.interval * int64_t{1000};
}

void Timer::setInterval(int ms) {
    t_.interval = ms < 0 ? 0 : ms;
    restart();
}

void Timer::setEnabled(bool on) {
    const bool was = Enabled();
    Control::setEnabled(on);
    if (on && !was) restart();
}

void Timer::fire(int64_t now) {
    const int64_t period = t_.interval * int64_t{1000};
    dueAt_ += period;
    // With a period of 100000 due at 100000, firing at 130000 sets 200000 and keeps the phase;
    // firing at 350000 finds 200000 already past and sets 450000.
    if (dueAt_ <= now) dueAt_ = now + period;
    running_ = true;
    // Clears the flag on every way out, also when the handler throws ProgramEnd; otherwise due()
    // would stay false from then on.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    if (onTimer) onTimer();
}

void Timer::saveDesign() {
    Control::saveDesign();
    design_ = t_;
}

void Timer::restoreDesign() {
    Control::restoreDesign();
    t_ = design_;
    restart();
}

} // namespace plat

/*
 * Runs a toolkit timer on a simulated clock and checks the moments at which it fires. The form's
 * handler stores the current time and then calls an optional hook, through which a test yields or
 * disables the timer from inside the event. The harness moves the clock on, and the tests compare
 * the stored times with the expected phase.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

class TimerForm : public Form {
public:
    explicit TimerForm(Application& app) : Form(app, "frmTimers") {
        // Intervals are in milliseconds but now() and runFor() count microseconds, so this shows
        // up as 100'000 in ticks.
        tick.setInterval(100);
        tick.onTimer = [this] {
            ticks.push_back(this->app().now());
            if (onTick) onTick();
        };
        endDesign();
    }
    Timer tick{*this, "tick"};
    std::vector<int64_t> ticks;
    std::function<void()> onTick;
};

class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        h.app().setPassRate(1000); // 1 ms passes: fine enough to see each timer's phase
        form.load();
    }
    Harness h;
    TimerForm form{h.app()};
};

TEST_F(TimerTest, FiresEveryIntervalOnItsPhase) {
    h.runFor(350'000);
    EXPECT_EQ(form.ticks, (std::vector<int64_t>{100'000, 200'000, 300'000}));
}

TEST_F(TimerTest, AYieldInsideItsHandlerDoesNotReenterIt) {
    int depth = 0, deepest = 0;
    form.onTick = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        for (int i = 0; i < 250; ++i) h.app().doEvents(); // 250 ms inside the handler
        --depth;
    };
    h.runFor(1'000'000);
    EXPECT_EQ(deepest, 1);
    ASSERT_GE(form.ticks.size(), 2u);
    // Not re-entered, and the next tick is not a burst of the missed ones.
    for (size_t i = 1; i < form.ticks.size(); ++i)
        EXPECT_GE(form.ticks[i] - form.ticks[i - 1], 250'000);
}

TEST_F(TimerTest, AStallGivesOneEventNotACatchUp) {
    h.runFor(50'000);
    h.backend().clock().advance(1'000'000); // ten periods pass without a pump
    h.app().doEvents();
    h.app().doEvents();
    EXPECT_EQ(form.ticks.size(), 1u);
    h.runFor(100'000);
    EXPECT_EQ(form.ticks.size(), 2u);
    // The old phase would have put the second event at 1100 ms, sooner than a full interval after
    // the late one.
    EXPECT_EQ(form.ticks[1] - form.ticks[0], 100'000);
}

TEST_F(TimerTest, EnablingAnEnabledTimerKeepsItsPhase) {
    h.runFor(150'000);
    form.tick.setEnabled(true);
    h.runFor(100'000);
    // A restarted phase would have put the second tick at 250 ms, not 200.
    EXPECT_EQ(form.ticks, (std::vector<int64_t>{100'000, 200'000}));
}

TEST_F(TimerTest, EnablingADisabledTimerStartsAFullInterval) {
    h.runFor(150'000);
    form.tick.setEnabled(false);
    h.runFor(20'000);
    form.tick.setEnabled(true); // at 170 ms
    h.runFor(200'000);
    // 170 + 100 = 270: the 50 ms that had run before the disabling are not credited.
    EXPECT_EQ(form.ticks, (std::vector<int64_t>{100'000, 270'000, 370'000}));
}

TEST_F(TimerTest, DisablingInsideItsHandlerIsAtOnce) {
    form.onTick = [&] {
        form.tick.setEnabled(false);
        for (int i = 0; i < 300; ++i) h.app().doEvents();
    };
    h.runFor(1'000'000);
    EXPECT_EQ(form.ticks.size(), 1u);
    EXPECT_FALSE(form.tick.Enabled());
}

TEST_F(TimerTest, UnloadingTheFormStopsItsTimersAndLoadRestoresThem) {
    h.runFor(150'000);
    form.unload();
    h.runFor(500'000);
    EXPECT_EQ(form.ticks.size(), 1u);
    form.load();
    EXPECT_TRUE(form.tick.Enabled());
    h.runFor(100'000);
    EXPECT_EQ(form.ticks.size(), 2u);
}

TEST_F(TimerTest, FiresInsideANestedPumpOfAnotherHandler) {
    // A long procedure of another event (a clip wait) yields; the timer still ticks in it.
    Timer other{form, "other"};
    other.setInterval(50);
    int inside = 0;
    other.onTimer = [&] {
        // Disables itself first so that it runs once; a second run would overwrite inside.
        other.setEnabled(false);
        const size_t before = form.ticks.size();
        for (int i = 0; i < 400; ++i) h.app().doEvents();
        inside = static_cast<int>(form.ticks.size() - before);
    };
    h.runFor(500'000);
    // other fires at 50 ms and pumps 400 passes of 1 ms, to about 450 ms, which takes in the ticks
    // at 100, 200, 300 and 400 ms.
    EXPECT_EQ(inside, 4);
}

} // namespace
} // namespace plat

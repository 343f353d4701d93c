// A random crew flies mission after mission on the default drive for tens of thousands of
// virtual seconds: presses, dials, keys, scrolls, replies, joystick moves and clicks anywhere, on
// whatever is in front. The run must end without a fault; the sanitized build makes any
// memory error, leak or undefined behaviour on the way one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "frame/program.h"
#include "platform/headless/harness.h"
#include "platform/toolkit/control.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/scroll_bar.h"
#include "platform/toolkit/spin_button.h"
#include "platform/toolkit/text_box.h"

namespace {

// The harness seeds, the gaps and the actions all come from one generator started here, so a run
// can be repeated. Adding or removing a single draw shifts everything drawn after it.
constexpr uint32_t kSeed = 20261226;
constexpr int kActions = 4000;
constexpr int64_t kMaxGapMicros = 10'000'000; // between two actions: 5 s on average
// At 5 s a gap the whole action budget takes about 4000 * 5 = 20,000 s, half of this limit, so one
// long mission has room to use it up.
constexpr int64_t kMissionLimitMicros = int64_t{40'000} * 1'000'000;

// Words a crew might type, the vocabulary's own among them.
const std::vector<std::string> kReplies = {"go",
                                           "roger",
                                           "nogo",
                                           "copy",
                                           "help",
                                           "houston",
                                           "nominal",
                                           "what",
                                           "",
                                           "abort",
                                           std::string(60, 'x'),
                                           "\x01\x7f\xff",
                                           "exit"};
const std::vector<int> kKeys = {13, 27, 9, 8, 32, 37, 38, 39, 40, 65, 112, 255};

// Holds references only, and its queued callback holds `this`: the harness and the generator must
// outlive the crew, and the harness must not run once the crew is gone.
class RandomCrew {
public:
    RandomCrew(plat::Harness& h, std::mt19937& rng) : h_(h), rng_(rng) {}

    // A chain with one action waiting at a time: the next is booked only after the current one has
    // returned and been counted.
    void scheduleNext() {
        h_.at(h_.now() + pick(kMaxGapMicros), [this] {
            act();
            ++actions;
            scheduleNext();
        });
    }

    int actions = 0;

private:
    // The distribution includes both ends, hence n - 1: pick(100) gives 0 to 99. n must be at
    // least 1, so callers rule out empty lists first.
    int64_t pick(int64_t n) { return std::uniform_int_distribution<int64_t>(0, n - 1)(rng_); }

    // Every control a player can see now, front form first.
    std::vector<plat::Control*> shown() {
        // Collected afresh for each action, because the one before may have changed what is on the
        // screen.
        std::vector<plat::Control*> out;
        plat::Desktop& desk = h_.app().desktop();
        for (const std::string& name : desk.visibleOrder())
            if (plat::Form* f = desk.findForm(name))
                for (plat::Control* c : f->controls())
                    if (c->shownOnScreen()) out.push_back(c);
        return out;
    }
    template <typename T> T* shownOf() {
        std::vector<T*> out;
        for (plat::Control* c : shown())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        // Null when no control of this kind is shown; act() then does nothing, but the turn still
        // counts as an action.
        return out.empty() ? nullptr : out[static_cast<size_t>(pick(std::ssize(out)))];
    }
    plat::Control* anyShown() {
        const auto all = shown();
        return all.empty() ? nullptr : all[static_cast<size_t>(pick(std::ssize(all)))];
    }
    static std::string formOf(const plat::Control& c) { return c.form().name(); }

    void act() {
        // The bounds below are cumulative, so a share is the distance from the bound before: 40 in
        // 100 for clicks, 52 - 40 = 12 for spins, and the 9 rolls from 91 to 99 for the last
        // branch.
        const int64_t roll = pick(100);
        if (roll < 40) {
            if (plat::Control* c = anyShown()) h_.click(formOf(*c), c->name(), c->index());
        } else if (roll < 52) {
            if (auto* s = shownOf<plat::SpinButton>())
                h_.spin(formOf(*s), s->name(), pick(2) == 0, s->index());
        } else if (roll < 58) {
            if (auto* t = shownOf<plat::TextBox>())
                h_.type(formOf(*t), t->name(),
                        kReplies[static_cast<size_t>(pick(std::ssize(kReplies)))] + "\r",
                        t->index());
        } else if (roll < 68) {
            h_.key(pick(4) == 0 ? static_cast<int>(1 + pick(255))
                                : kKeys[static_cast<size_t>(pick(std::ssize(kKeys)))]);
        } else if (roll < 74) {
            // The + 1 lets the value reach Max: for 0 to 10, pick(11) gives 0 to 10. With Min
            // equal to Max, pick(1) can only give 0.
            if (auto* b = shownOf<plat::VScrollBar>())
                h_.setScroll(formOf(*b), b->name(), b->index(),
                             static_cast<int>(b->Min() + pick(b->Max() - b->Min() + 1)));
        } else if (roll < 78) {
            h_.setJoystick(static_cast<uint32_t>(pick(65536)), static_cast<uint32_t>(pick(65536)),
                           static_cast<uint32_t>(pick(16)));
        } else if (roll < 83) {
            if (plat::Control* c = anyShown()) h_.doubleClick(formOf(*c), c->name(), c->index());
        } else if (roll < 86) {
            h_.doubleClickForm("BackDrop");
        } else if (roll < 90) {
            h_.dismissMessageBox();
        } else if (roll < 91) {
            h_.closeWindow();
        } else {
            h_.clickAt(static_cast<int>(pick(640)), static_cast<int>(pick(480)));
        }
    }

    plat::Harness& h_;
    std::mt19937& rng_;
};

TEST(RandomCrewSoak, MissionAfterMissionEndsWithoutAFault) {
    const char* drive = std::getenv("TAUREL_SOAK_DRIVE");
    if (!drive || !*drive) GTEST_SKIP() << "TAUREL_SOAK_DRIVE names no default drive";
    std::mt19937 rng(kSeed);
    int actions = 0, missions = 0;
    int64_t virtualMicros = 0;
    while (actions < kActions) {
        // The declaration order matters: crew and program are destroyed before the harness they
        // were built on.
        plat::Harness h(static_cast<uint32_t>(rng()));
        h.backend().drives().setDrive('C', std::string(drive) + "/drive-c");
        h.backend().drives().setDrive('D', std::string(drive) + "/drive-d");
        Program program(h.app(), "D:");
        RandomCrew crew(h, rng);
        // The first action has to be queued before the run, since each later one is booked by its
        // predecessor.
        crew.scheduleNext();
        const int before = actions;
        h.run([&] { program.run(); }, kMissionLimitMicros,
              [&] { return before + crew.actions >= kActions; });
        // The crew counts from 0 in each mission, so 2500 earlier actions and 1500 of its own make
        // the 4000.
        actions = before + crew.actions;
        virtualMicros += h.now();
        ++missions;
    }
    // Exact equality holds only if the stop condition is seen before another action runs.
    EXPECT_EQ(actions, kActions);
    EXPECT_GT(virtualMicros, int64_t{10'000} * 1'000'000) << "tens of thousands of seconds";
    std::printf("soak: %d actions, %d missions, %.0f virtual seconds\n", actions, missions,
                static_cast<double>(virtualMicros) / 1e6);
}

} // namespace

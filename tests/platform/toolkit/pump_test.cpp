/*
 * Checks that a call to doEvents moves virtual time on by one pass, runs the pass hooks and
 * delivers queued input. The harness tests build on this: timed and conditional actions fire
 * during passes, and run and runUntil report whether a condition, a limit or the program's own end
 * came first. The last test covers the trace entry left by a missing picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

// 625000 / 100 is 6250 microseconds a pass, a second divided by 160.
TEST(Pump, HundredPassesAt160ASecondTake625Milliseconds) {
    Harness h;
    for (int i = 0; i < 100; ++i) h.app().doEvents();
    EXPECT_EQ(h.now(), 625'000);
}

TEST(Pump, APassRateOfItsOwnPacesALoop) {
    Harness h;
    h.app().setPassRate(100);
    for (int i = 0; i < 50; ++i) h.app().doEvents();
    EXPECT_EQ(h.now(), 500'000);
}

TEST(Pump, PassHooksRunEveryPassAndCanBeRemoved) {
    Harness h;
    int calls = 0;
    const int id = h.app().addPassHook([&] { ++calls; });
    h.app().doEvents();
    h.app().doEvents();
    h.app().removePassHook(id);
    h.app().doEvents();
    EXPECT_EQ(calls, 2);
}

// Posted events wait in the display; the press and release at (5,5) become one Form_Click when the
// next pass takes them up.
TEST(Pump, QueuedInputIsDeliveredAtTheNextPass) {
    Harness h;
    struct F : Form {
        using Form::Form;
        void Form_Click() override { ++clicks; }
        int clicks = 0;
    } f{h.app(), "f"};
    f.Show();
    InputEvent e;
    e.x = e.y = 5;
    e.kind = InputEvent::Kind::MouseDown;
    h.backend().display().post(e);
    e.kind = InputEvent::Kind::MouseUp;
    h.backend().display().post(e);
    EXPECT_EQ(f.clicks, 0);
    h.app().doEvents();
    EXPECT_EQ(f.clicks, 1);
}

// Actions fire at the first pass at or after their time, by time and not by order of registration:
// with passes of 6250 microseconds, 10000 is met at 12500 and 20000 at 25000. The counter
// condition stays true from the fifth pass on, yet its action runs once.
TEST(Harness, AtAndWhenFireOnceInOrder) {
    Harness h;
    std::vector<std::string> log;
    int counter = 0;
    h.at(20'000, [&] { log.push_back("at 20ms " + std::to_string(h.now())); });
    h.at(10'000, [&] { log.push_back("at 10ms " + std::to_string(h.now())); });
    h.app().addPassHook([&] { ++counter; });
    h.when([&] { return counter >= 5; }, [&] { log.push_back("when"); });
    h.runFor(100'000);
    EXPECT_EQ(log, (std::vector<std::string>{"at 10ms 12500", "at 20ms 25000", "when"}));
}

TEST(Harness, RunStopsAProgramThatLoopsForever) {
    Harness h;
    bool flag = false;
    h.at(1'000'000, [&] { flag = true; });
    // The loop has no exit of its own; the condition that comes true at 1 second ends it long
    // before the 10 second limit.
    const auto stopped = h.run(
        [&] {
            for (;;) h.app().doEvents();
        },
        10'000'000, [&] { return flag; });
    EXPECT_EQ(stopped, Harness::Outcome::Stopped);
    EXPECT_GE(h.now(), 1'000'000);
    EXPECT_LT(h.now(), 1'100'000);

    const auto limited = h.run(
        [&] {
            for (;;) h.app().doEvents();
        },
        2'000'000);
    EXPECT_EQ(limited, Harness::Outcome::LimitReached);

    // A program that calls end() itself is reported apart from one that was stopped or ran into
    // the limit.
    const auto ended = h.run(
        [&] {
            h.app().doEvents();
            h.app().end();
        },
        2'000'000);
    EXPECT_EQ(ended, Harness::Outcome::Ended);
}

TEST(Harness, RunUntilReportsWhetherTheConditionCame) {
    Harness h;
    EXPECT_TRUE(h.runUntil([&] { return h.now() >= 50'000; }, 1'000'000));
    EXPECT_FALSE(h.runUntil([] { return false; }, 100'000));
}

TEST(Application, MissingPicturesAreNullAndTraced) {
    Harness h;
    EXPECT_EQ(h.app().loadPicture("D:\\PANELS\\none.bmp"), nullptr);
    // Guards the back() below, which must not be called on an empty list.
    ASSERT_FALSE(h.backend().trace().entries().empty());
    EXPECT_EQ(h.backend().trace().entries().back().what, "picture missing D:\\PANELS\\none.bmp");
}

} // namespace
} // namespace plat

// The pump presents a frame only when the desktop changed, at most 60 a second, and no change
// that a control or a form makes is left off the screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

constexpr Pixel kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u;

// A screen that wants frames, as the real one does, and keeps the last it was shown.
class CountingDisplay final : public Display {
public:
    void present(const Surface& desktop) override {
        ++presents;
        last = desktop;
    }
    void pollInput(std::vector<InputEvent>&) override {}
    int presents = 0;
    Surface last;
};

class PanelForm : public Form {
public:
    explicit PanelForm(Application& app) : Form(app, "frmPanel") {
        setScaleMode(kScalePixels);
        setWindowState(kWindowMaximized);
        Lamp.Move(10, 10, 1, 1);
        Lamp.setPicture(std::make_shared<const Surface>(20, 20, kRed));
        Clock.Move(100, 10, 200, 30);
        Clock.setCaption("-360");
        Screen.Move(10, 100, 200, 100);
        Screen.setScaleMode(kScalePixels);
        Needle.Move(5, 5, 1, 1);
        Needle.setPicture(std::make_shared<const Surface>(8, 8, kGreen));
        Entry.Move(300, 100, 100, 20);
        Fuel.Move(300, 200, 100, 20);
        Fuel.setMax(100);
        Fuel.setValue(40);
        endDesign();
    }
    Image Lamp{*this, "Lamp"};
    Label Clock{*this, "Clock"};
    PictureBox Screen{*this, "Screen"};
    // Sits inside Screen and not directly on the form, so Screen must be declared first.
    Image Needle{Screen, "Needle"};
    TextBox Entry{*this, "Entry"};
    Gauge Fuel{*this, "Fuel"};
};

// Declaration order matters here: backend and display feed shown, app is built on shown and form
// on app. The constructor then shows the form, so the first pump has a frame to present.
class PresentTest : public ::testing::Test {
protected:
    PresentTest() { form.Show(); }

    // A tenth of a second of passes.
    void pump() {
        // 16 passes at 160 a second, 6.25 ms each.
        for (int i = 0; i < 16; ++i) app.doEvents();
    }

    HeadlessBackend backend;
    CountingDisplay display;
    // The headless services with a screen of our own.
    Platform& b = backend.platform();
    // Everything but the display comes from the backend, so time still runs on the headless clock.
    Platform shown{b.clock,        display,  b.mixer,    b.processes, b.joystick,
                   b.messageBoxes, b.drives, b.pictures, b.random,    b.trace};
    Application app{shown};
    PanelForm form{app};
};

// The first pump presents the newly shown form once. Ten more, a second of virtual time, add no
// frame although all 11 * 16 = 176 passes run.
TEST_F(PresentTest, AnUnchangedDesktopIsNotPresentedAgain) {
    pump();
    ASSERT_EQ(display.presents, 1);
    for (int second = 0; second < 10; ++second) pump();
    EXPECT_EQ(display.presents, 1);
    EXPECT_EQ(app.passes(), 11 * 16);

    // Properties set again to what they are, as the run loop does on every pass: nothing is
    // even composited again.
    const uint64_t changes = app.desktop().changes();
    for (int i = 0; i < 50; ++i) {
        form.Clock.setCaption("-360");
        form.Lamp.setVisible(true);
        form.Lamp.Move(10, 10);
        form.Lamp.setPicture(form.Lamp.Picture());
        // 40.2 must count as the 40 already set.
        form.Fuel.setValue(40.2);
        form.Fuel.setMax(100);
        app.doEvents();
    }
    EXPECT_EQ(display.presents, 1);
    // Stricter than the count of frames: a write that marked the desktop as changed would show
    // here even if the pixels came out the same and no frame was sent.
    EXPECT_EQ(app.desktop().changes(), changes);
}

// The entries run in order on one form and lean on each other: "shown" undoes "hidden", and
// "cleared" wipes what "drawn on" and "blitted on" left. An entry must alter the picture its
// predecessor left, or no new frame comes; "gauge range" does so by taking 60 from a scale of 100
// to one of 200.
TEST_F(PresentTest, EveryChangeReachesTheScreen) {
    const auto other = std::make_shared<const Surface>(20, 20, kGreen);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"caption", [&] { form.Clock.setCaption("-359"); }},
        {"picture", [&] { form.Lamp.setPicture(other); }},
        {"hidden", [&] { form.Lamp.setVisible(false); }},
        {"shown", [&] { form.Lamp.setVisible(true); }},
        {"moved", [&] { form.Lamp.Move(40, 40); }},
        {"child moved", [&] { form.Needle.Move(50, 20); }},
        {"drawn on", [&] { form.Screen.Line(0, 0, 150, 90, kRed); }},
        {"blitted on", [&] { form.Screen.surface().set(3, 3, kGreen); }},
        {"cleared", [&] { form.Screen.Cls(); }},
        {"form drawn on", [&] { form.surface().set(500, 400, kRed); }},
        {"focus", [&] { form.Entry.SetFocus(); }},
        {"typed", [&] { form.Entry.setText("GO"); }},
        {"gauge value", [&] { form.Fuel.setValue(60); }},
        {"gauge range", [&] { form.Fuel.setMax(200); }},
        {"form hidden", [&] { form.Hide(); }},
        {"form shown", [&] { form.Show(); }},
    };
    // Presents the frame due from showing the form, so that the count is settled before the first
    // change.
    pump();
    for (const auto& [what, change] : changes) {
        const int before = display.presents;
        change();
        pump();
        // Exactly one more: a change spread over two frames fails just as one that is never shown.
        EXPECT_EQ(display.presents, before + 1) << what;
        // Compares the last frame with a composite taken now, so a frame sent before the change
        // was fully drawn is caught.
        EXPECT_EQ(display.last.pixels(), app.composite().pixels()) << what << " is on screen";
    }
}

// No pass runs between the two writes, so the pump meets a desktop that looks as it did in the
// last frame.
TEST_F(PresentTest, AChangeUndoneWithinAFrameIsNotPresented) {
    pump();
    form.Lamp.setVisible(false);
    form.Lamp.setVisible(true);
    pump();
    EXPECT_EQ(display.presents, 1);
}

TEST_F(PresentTest, ADesktopChangingOnEveryPassIsPresentedAtMost60TimesASecond) {
    pump();
    const int before = display.presents;
    // 160 passes make one second of virtual time, with a new caption on each.
    for (int pass = 0; pass < 160; ++pass) {
        form.Clock.setCaption(std::to_string(pass));
        app.doEvents();
    }
    // A sixtieth of a second is 16.67 ms and a pass 6.25 ms. If a frame waits its full time after
    // the last one, it goes out on the third pass, 18.75 ms on, which makes about 53 a second;
    // hence a floor of 50 and not 60.
    EXPECT_LE(display.presents - before, 60);
    EXPECT_GE(display.presents - before, 50) << "every frame slot that had a change shows it";
}

} // namespace
} // namespace plat

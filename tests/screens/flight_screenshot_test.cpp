// The flight screen as the player sees it: the view out of the window with its stars and target,
// the console's read-outs and buttons. With TAUREL_SCREENSHOT_DIR set, each mode is also written
// there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "art/flight_screen.h"
#include "tests/screens/flight_fixture.h"

namespace {

using flight_test::FlightFixture;
using flight_test::kSecond;

struct FlightScreenshot : FlightFixture {
    void save(const std::string& name) {
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/flight-" + name + ".png"));
        }
    }
    // Pixels of `colour` inside the desktop rectangle.
    int count(const plat::Surface& shot, const plat::Rect& r, plat::Pixel colour) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += shot.get(x, y) == colour;
        return n;
    }
    // Pixels that differ from the console picture behind the control: what the control adds.
    int ink(const plat::Surface& shot, const plat::Control& c) {
        const plat::Rect r = c.desktopRectPx();
        const plat::Rect form = screen().Picture4.desktopRectPx();
        const plat::Surface& console = screen().Picture4.surface();
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                n += shot.get(x, y) != console.get(x - form.x, y - form.y);
        return n;
    }
};

TEST_F(FlightScreenshot, TheApproachLooksOutOfTheWindowAtTheTarget) {
    openDocking(2);
    h.runFor(kSecond); // the approach's first ticks
    screen().Timer1.setEnabled(false);
    screen().TargetSpriteX = 150;
    screen().TargetSpriteY = 50;
    prog->S.DriftX = 0;
    prog->S.DriftY = 0;
    prog->S.ClosingRate = -1;
    screen().Timer1_Timer();
    const plat::Surface& shot = h.app().composite();
    save("docking");

    const plat::Rect view = screen().picBackground.desktopRectPx();
    EXPECT_EQ(view.w, 640);
    EXPECT_GT(count(shot, view, flight_test::kStar), 50) << "stars through the window";
    EXPECT_GT(count(shot, view, flight_test::kTargetColour), 1000) << "the target craft";
    // The read-outs are written in green in their wells, and every button has its face.
    EXPECT_GT(ink(shot, screen().closerate), 20);
    EXPECT_GT(ink(shot, screen().distance), 20);
    EXPECT_EQ(screen().distance.Caption(), "120");
    for (int k = 0; k < 3; ++k) EXPECT_GT(ink(shot, screen().Image1(k)), 100) << "button " << k;
    for (int k = 0; k < 2; ++k) EXPECT_GT(ink(shot, screen().Command2(k)), 100) << "thrust " << k;
    EXPECT_GT(ink(shot, screen().auxcon(0)), 100) << "the pad";
    // Nothing of the console lies outside the screen.
    for (const plat::Control* c : screen().controls()) {
        if (!c->shownOnScreen()) continue;
        const plat::Rect r = c->desktopRectPx();
        const plat::Rect form = screen().Picture4.desktopRectPx();
        EXPECT_LE(r.x + r.w, form.x + 640) << c->name();
        EXPECT_LE(r.y + r.h, form.y + 480) << c->name();
    }
}

TEST_F(FlightScreenshot, TheStarFinderShowsTheFieldThroughTheSight) {
    openStarFinder(80);
    h.runFor(kSecond / 2);
    const plat::Surface& shot = h.app().composite();
    save("star-finder");
    const plat::Rect view = screen().picBackground.desktopRectPx();
    EXPECT_GT(count(shot, view, flight_test::kStar), 50);
    EXPECT_GT(ink(shot, screen().closerate), 20);
}

TEST_F(FlightScreenshot, TheLandingViewIsNotCoveredByTheEmptyMessageBox) {
    prog->S.MissionPhase = 6;
    prog->S.ConsoleView = 7;
    screen().load();
    screen().Timer2.setEnabled(false);
    screen().Timer2_Timer();
    const plat::Surface& shot = h.app().composite();
    save("landing");

    EXPECT_TRUE(screen().splattextbox.Visible()) << "shown in the landing mode";
    // Pixels inside the box that are not the view's own.
    const auto covered = [&](const plat::Surface& on) {
        const plat::Rect box = screen().splattextbox.desktopRectPx();
        const plat::Rect view = screen().picBackground.desktopRectPx();
        const plat::Surface& drawn = screen().picBackground.surface();
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                n += on.get(x, y) != drawn.get(x - view.x, y - view.y);
        return n;
    };
    EXPECT_EQ(covered(shot), 0) << "the wireframe shows through where the box lies";
    // Written a message, the box shows it.
    screen().splattextbox.setText("CONTACT");
    EXPECT_GT(covered(h.app().composite()), 20);
}

TEST_F(FlightScreenshot, ThePadLightsTheArrowPressed) {
    openDocking(8);
    h.runFor(kSecond / 5);
    screen().Timer1.setEnabled(false);
    h.click("docking", "auxjoy", kPadLeft);
    save("pad-left");
    const plat::Surface& shot = h.app().composite();
    const plat::Rect pad = screen().auxcon(0).desktopRectPx();
    const art::PadKey key = art::padKey(kPadLeft);
    EXPECT_GT(count(shot, {pad.x + key.x, pad.y + key.y, key.w, key.h}, 0xFF40F070u), 20);
}

TEST_F(FlightScreenshot, TheConsoleLegendsAndButtonsSitClearInTheirSockets) {
    openDocking(2);
    h.runFor(kSecond / 5);
    screen().Timer1.setEnabled(false);
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(screen().Command2(k).shownOnScreen());
    const plat::Surface& console = screen().Picture4.surface();
    const plat::Pixel panel = console.get(art::kReadoutLeft - 8, art::kDistanceTop - 10);
    const plat::Pixel wellInk = console.get(art::kReadoutLeft + 100, art::kDistanceTop + 12);
    ASSERT_NE(panel, wellInk);

    // The legends left of each read-out end at least 3 pixels before the well's rim.
    for (int top : {art::kCloseRateTop, art::kDistanceTop}) {
        const int rim = art::kReadoutLeft - 7;
        int lastInk = -1;
        for (int x = 0; x < rim; ++x)
            for (int y = top; y < top + 24; ++y)
                if (console.get(x, y) != panel) lastInk = x;
        EXPECT_GT(lastInk, 30) << "a legend is drawn beside the well at " << top;
        EXPECT_LE(lastInk, rim - 4) << "the legend touches the well at " << top;
    }
    // FWD and REV stand wholly inside the dark socket of their row.
    const plat::Rect form = screen().Picture4.desktopRectPx();
    for (int k = 0; k < 2; ++k) {
        const plat::Rect r = screen().Command2(k).desktopRectPx();
        int outside = 0;
        for (int y = r.y - form.y; y < r.y - form.y + r.h; ++y)
            for (int x = r.x - form.x; x < r.x - form.x + r.w; ++x)
                outside += console.get(x, y) != wellInk;
        EXPECT_EQ(outside, 0) << "button " << k << " overhangs its socket";
    }
}

} // namespace

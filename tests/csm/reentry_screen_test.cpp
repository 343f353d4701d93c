// The re-entry screen as the crew reads it during entry: each caption stands clear of the
// corridor band, of every attitude ellipse and marker the screen draws, and of the other
// captions, and its longest text fits its label. With TAUREL_SCREENSHOT_DIR set the screen in
// flight is also written there as a PNG to look at (over the drive TAUREL_SCREENSHOT_DRIVE
// names, when it is set: the default drive gives the real background).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics/text.h"
#include "tests/csm/console_fixture.h"

namespace {

struct Box {
    int x, y, w, h;
    bool meets(const Box& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

struct ReentryScreen : csm_test::ConsoleFixture {
    void SetUp() override {
        ConsoleFixture::SetUp();
        if (const char* drive = std::getenv("TAUREL_SCREENSHOT_DRIVE"))
            h.backend().drives().setDrive('D', drive);
        MissionState& S = prog->S;
        S.MissionPhase = 11;
        S.RunState = 1;
        prog->frmLunar.load();
        prog->frmLunar.showPanel(2);
        prog->frmTime.TopperOn(3);
    }
    frmLunarForm& csm() { return prog->frmLunar; }
    // Pixels inside the screen.
    static Box boxOf(const plat::Control& c) {
        return {c.leftPx(), c.topPx(), c.widthPx(), c.heightPx()};
    }
    // The captions and the longest text each shows in flight.
    struct Caption {
        plat::Label* label;
        std::string longest;
    };
    std::vector<Caption> captions() {
        frmLunarForm& f = csm();
        return {{&f.Glable, f.Glable.Caption()},    {&f.Geez, "10.05"},
                {&f.clable, f.clable.Caption()},    {&f.reentval, "You DIED"},
                {&f.Temp(0), f.Temp(0).Caption()},  {&f.Temp(1), "2800"},
                {&f.reentlab, f.reentlab.Caption()}};
    }
};

// Whether any pixel of `b` lies on the outline of the ellipse in (l, t, r, bottom), widened by
// `pen` pixels either side.
bool onEllipse(const Box& b, double l, double t, double r, double bottom, double pen) {
    const double cx = (l + r) / 2, cy = (t + bottom) / 2;
    const double a = std::abs(r - l) / 2, bb = std::abs(bottom - t) / 2;
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
            // Distance to the outline, approximated along the radius through the point.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double k = std::sqrt((dx * dx) / (a * a) + (dy * dy) / (bb * bb));
            const double rad = std::sqrt(dx * dx + dy * dy);
            if (k == 0) continue;
            if (std::abs(rad - rad / k) <= pen) return true;
        }
    return false;
}

TEST_F(ReentryScreen, EveryCaptionStandsClearOfTheCorridorTheEllipsesAndTheMarkers) {
    const MissionState& S = prog->S;
    const Box band{S.TargetEllipseLeft, S.TargetEllipseTop,
                   S.TargetEllipseRight - S.TargetEllipseLeft,
                   S.TargetEllipseBottom - S.TargetEllipseTop};
    const std::vector<Caption> all = captions();
    for (size_t i = 0; i < all.size(); ++i) {
        const plat::Label& l = *all[i].label;
        const Box b = boxOf(l);
        SCOPED_TRACE(l.name() + " \"" + all[i].longest + "\" width " +
                     std::to_string(plat::textWidth(all[i].longest, l.font())));
        EXPECT_FALSE(all[i].longest.empty()) << "a caption of its own";
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.w, csm().ReentryScreen.widthPx());
        EXPECT_LE(b.y + b.h, csm().ReentryScreen.heightPx());
        // The longest text, laid out in the label, fits it whole.
        plat::Label& shown = *all[i].label;
        const std::string caption = shown.Caption();
        shown.setCaption(all[i].longest);
        const std::vector<std::string> lines = shown.layoutLines();
        shown.setCaption(caption);
        EXPECT_LE(static_cast<int>(lines.size()) * plat::lineHeight(l.font()), b.h)
            << lines.size() << " lines";
        for (const std::string& line : lines)
            EXPECT_LE(plat::textWidth(line, l.font()), b.w) << "\"" << line << "\" fits";
        if (&shown != &csm().reentlab) {
            EXPECT_EQ(lines.size(), 1u) << "one line";
        }
        EXPECT_FALSE(b.meets(band)) << "over the corridor band";
        EXPECT_FALSE(onEllipse(b, S.TargetEllipseLeft, S.TargetEllipseTop, S.TargetEllipseRight,
                               S.TargetEllipseBottom, 2));
        for (int a = 0; a < 20; ++a) {
            const int offset = S.ReentryEllipseOffsets.get(a);
            EXPECT_FALSE(onEllipse(b, S.AttitudeEllipseLeft, S.AttitudeEllipseTop + offset,
                                   S.AttitudeEllipseRight, S.AttitudeEllipseBottom - offset, 3))
                << "over the ellipse of attitude " << a;
            const Box marker{S.ReentryMarkerX.get(a) - 1, S.ReentryMarkerY.get(a) - 25, 3, 26};
            EXPECT_FALSE(b.meets(marker)) << "over the marker of attitude " << a;
        }
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(b.meets(boxOf(*all[j].label))) << "over " << all[j].label->name();
    }
}

TEST_F(ReentryScreen, TheCaptionsStartAsTheConsoleLoads) {
    EXPECT_EQ(csm().Geez.Caption(), "0.0");
    EXPECT_EQ(csm().Temp(0).Caption(), "Temp");
    EXPECT_EQ(csm().reentlab.Caption(), "Entry Corridor Error");
    EXPECT_TRUE(csm().reentlab.Visible());
}

TEST_F(ReentryScreen, InFlightTheScreenShowsTheReadOutsOverItsDrawing) {
    MissionState& S = prog->S;
    S.CSMMainPowerOn = -1;
    csm().pressSwitch(2, 18); // page 7
    ASSERT_TRUE(csm().ReentryScreen.Visible());
    S.ConsoleView = 2;
    S.IMUOn = 1;
    S.CSMPanel2Switches.set(4, 6);
    S.ReentryAttitude = 17; // three presses up wrap it to 0, out of the corridor
    for (int i = 0; i < 3; ++i) csm().REButton_Click(1);
    for (int i = 0; i < 12; ++i) prog->systems.REENTRY();
    h.app().composite();
    if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(h.screenshot(std::string(dir) + "/csm-reentry-screen.png"));
    }
    EXPECT_NE(csm().Geez.Caption(), "0.0");
    EXPECT_NE(csm().Temp(1).Caption(), "");
    EXPECT_EQ(S.RunState, 1);
}

} // namespace

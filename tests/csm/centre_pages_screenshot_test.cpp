// The CSM centre pages on the loaded console, as the player reads them: each page in front on
// panel 2 with its live values, every row name and heading printed and uncovered, every value
// whole in its label. With TAUREL_SCREENSHOT_DIR set, each page (and the attitude ball) is also
// written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/centre_pages.h"
#include "art/csm_layout.h"
#include "frame/startup_tables.h"
#include "platform/graphics/text.h"
#include "platform/toolkit/text_layout.h"
#include "tests/csm/console_fixture.h"

namespace {

// Prepares the loaded console with panel 2 in front. A test calls show, which leaves one page
// visible, gives it mission values through fill and returns the finished screen.
struct CentrePageView : csm_test::ConsoleFixture {
    frmLunarForm& csm() { return prog->frmLunar; }
    MissionState& S() { return prog->S; }

    void SetUp() override {
        ConsoleFixture::SetUp();
        S().MissionPhase = 2;
        csm().load();
        // Hiding the other two panels leaves panel 2 uncovered, and ConsoleView is set to match.
        csm().Picture1.setVisible(false);
        csm().Picture2.setVisible(true);
        csm().Picture3.setVisible(false);
        S().ConsoleView = 2;
        S().RunState = 1;
        prog->frmTime.TopperOn(3);
    }

    plat::PictureBox& page(std::string_view name) {
        // The name must belong to a picture box on the form, because the result of the cast is
        // dereferenced at once.
        return *dynamic_cast<plat::PictureBox*>(csm().findControl(std::string(name)));
    }

    // Fills the page as the mission would, in flight with the SPS armed.
    void fill(std::string_view name) {
        Systems& sys = prog->systems;
        // These three pages draw on the same switches and gauges, so they share one set of values
        // and differ only in the page number chosen at the end.
        if (name == "spsdisplay" || name == "ECSdisplay" || name == "CSD") {
            // All gauges are set to full first and single ones lowered afterwards; in the other
            // order this loop would overwrite the low values.
            for (int i = 0; i <= 11; ++i) csm().gCSM3(i).setValue(100);
            csm().gCSM3(6).setValue(12); // oxygen low: three rows warn
            csm().gCSM3(1).setValue(8);  // fuel cell 2 off
            csm().gCSM1(3).setValue(80);
            S().CSMPanel2Switches.set(22, 6);
            S().CSMPanel1Switches.set(9, 6);
            S().CSMPanel3Switches.set(1, 6);
            S().PrimeStation = S().PrimeStationRequired = 2;
            S().SecondStation = 5;
            S().SecondStationRequired = 5;
            S().PrimeComputerOn = S().BackupComputerOn = 1;
            S().StageStates = {0, 0, 0, 1, 2};
            S().SPSTemperatures[3] = 412;
            // The page number has to be in place before UpdateDataRadar runs, since that call
            // fills in the chosen page.
            S().CSMDisplayPage = name == "spsdisplay" ? 3 : name == "ECSdisplay" ? 5 : 8;
            sys.UpdateDataRadar();
        } else if (name == "gimbalAngles") {
            // The captions are written straight into the labels, so this page shows sample texts
            // and not computed values.
            const char* captions[] = {"1.69", "YES", "LOCKED", "0.27", "YES", "NO GO", "2", "2"};
            for (int i = 0; i < 8; ++i) csm().GimbAData(i).setCaption(captions[i]);
        } else if (name == "RadarScrn") {
            S().CSMPanel2Switches.set(12, 6);
            S().CSMPanel2Switches.set(22, 6);
            S().RadarTargetPresent = -1;
            // Calling the timer handler directly moves the mission on by five ticks without
            // waiting for a clock.
            for (int i = 0; i < 5; ++i) prog->frmTime.masterTimer_Timer();
        } else if (name == "Update") {
            // The tables are filled before Update_Update, so the page has data to draw on.
            fillStartupTables(S());
            S().ChecklistIndex = 21;
            // The carriage returns separate three lines, which makes this a test of a label's
            // height as well as its width.
            S().RemarksText = "S-IVB CUTOFF\rORBIT INSERTION\rEXTERNAL CAMERA AVAILABLE";
            sys.Update_Update();
        }
    }

    const plat::Surface& show(std::string_view name) {
        // Shows the wanted page and hides all the others in one pass, so a page left over from
        // before cannot cover it.
        for (std::string_view p : art::drawnCentrePages()) page(p).setVisible(p == name);
        fill(name);
        return h.app().composite();
    }
};

struct CentrePageShot : CentrePageView, ::testing::WithParamInterface<std::string_view> {};

TEST_P(CentrePageShot, NamesAreReadableAndValuesWhole) {
    const std::string_view name = GetParam();
    const plat::Surface& shot = show(name);
    if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(h.screenshot(std::string(dir) + "/csm-page-" + std::string(name) + ".png"));
    }
    // The page is drawn a second time on its own, without controls, as the reference for what the
    // screen should show.
    const plat::Surface picture = art::drawCentrePage(name);
    const plat::Rect at = page(name).desktopRectPx();

    // A box of the page picture: ink of `colour`, and the screen shows it as drawn.
    auto printed = [&](const art::PixelRect& box, plat::Pixel colour, const std::string& what) {
        // Two counts are needed. A name that was never drawn would match the screen perfectly, so
        // the ink count proves that it exists, and the difference count proves that nothing lies
        // over it.
        int ink = 0, differing = 0;
        for (int y = box.y; y < box.bottom(); ++y)
            for (int x = box.x; x < box.right(); ++x) {
                // Only pixels of exactly this colour count as ink; softened edges of the letters
                // do not.
                ink += picture.get(x, y) == colour;
                differing += shot.get(at.x + x, at.y + y) != picture.get(x, y);
            }
        EXPECT_GT(ink, 10) << what << " has no ink";
        EXPECT_EQ(differing, 0) << what << " is covered";
    };
    // The list holds the row names of all pages, so those of other pages are passed over.
    for (const art::PageRowName& n : art::centrePageRowNames())
        if (n.page == name) printed(art::rowNameBox(n), art::kPageName, std::string(n.text));
    for (const art::PageHeading& hd : art::centrePageHeadings())
        if (hd.page == name) printed(art::headingBox(hd), art::kPageHeading, std::string(hd.text));

    // Every label on the page shows its caption whole: no line wider than the label, no lines
    // lost below it.
    for (const art::ControlPlace& p : art::csmLayout()) {
        // Only controls held directly by this page are examined.
        if (p.container != name) continue;
        const auto* l =
            dynamic_cast<const plat::Label*>(csm().findControl(std::string(p.name), p.index));
        // The cast gives null for controls that are not labels, and hidden labels are left out
        // because the player cannot see them.
        if (l == nullptr || !l->Visible()) continue;
        const plat::FontSpec font{l->FontSize(), l->FontBold()};
        const plat::Rect r = l->desktopRectPx();
        // The caption is first split at its own line breaks and then wrapped to the label's width,
        // measured in the label's own font. A line that is still too wide after that would be cut
        // off.
        const auto lines =
            plat::wrapLines(plat::splitLines(l->Caption()), r.w,
                            [&](const std::string& s) { return plat::textWidth(s, font); });
        for (const std::string& line : lines)
            EXPECT_LE(plat::textWidth(line, font), r.w) << p.name << "(" << p.index << ") " << line;
        // The lines are stacked at the font's line height, so three lines of 14 pixels need a
        // label at least 42 high.
        EXPECT_LE(static_cast<int>(lines.size()) * plat::lineHeight(font), r.h)
            << p.name << "(" << p.index << ") \"" << l->Caption() << "\"";
        // A label may touch the page's right or bottom edge exactly, hence the comparison with <=
        // on the far sides.
        EXPECT_TRUE(r.x >= at.x && r.x + r.w <= at.x + at.w && r.y >= at.y &&
                    r.y + r.h <= at.y + at.h)
            << p.name << "(" << p.index << ") lies off its page";
    }
}

// The page name becomes part of the test name, so a failure says directly which page is wrong.
INSTANTIATE_TEST_SUITE_P(Pages, CentrePageShot, ::testing::ValuesIn(art::drawnCentrePages()),
                         [](const auto& page) { return std::string(page.param); });

TEST_F(CentrePageView, TheBallTurnsOnPanelOne) {
    // SetUp puts panel 2 in front, so the ball's own panel has to be brought back first.
    csm().Picture1.setVisible(true);
    csm().Picture2.setVisible(false);
    S().ConsoleView = 1;
    S().EightBallSpinning = 1;
    const plat::Rect ball = csm().imgCSM1gimble.desktopRectPx();
    plat::Picture shown = csm().imgCSM1gimble.Picture();
    int changed = 0;
    for (int second = 1; second <= 12; ++second) {
        prog->frmTime.masterTimer_Timer();
        const plat::Surface& shot = h.app().composite();
        // The frame is looked up after the tick, so the screen is compared with the frame number
        // the timer has just set.
        const plat::Surface& frame = *prog->frmTime.gimble(S().EightBallFrame).Picture();
        int same = 0;
        for (int y = 0; y < ball.h; ++y)
            for (int x = 0; x < ball.w; ++x)
                same += shot.get(ball.x + x, ball.y + y) == frame.get(x, y);
        // Every pixel of the ball must match; one covered pixel makes the count fall short of
        // width times height.
        EXPECT_EQ(same, ball.w * ball.h) << "second " << second;
        // Each picture is compared with that of the second before, so a tick that leaves the ball
        // still lowers the final count.
        changed += csm().imgCSM1gimble.Picture() != shown;
        shown = csm().imgCSM1gimble.Picture();
        const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR");
        // One picture is enough to look at, so only the fourth second is saved.
        if (second == 4 && dir != nullptr) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/csm-ball.png"));
        }
    }
    // Together the two checks ask for a full turn: the frame number is back at 0 and the picture
    // changed on each of the twelve ticks, the last being the step from the end of the cycle to
    // its start.
    EXPECT_EQ(S().EightBallFrame, 0) << "twelve frames in twelve seconds";
    EXPECT_EQ(changed, 12) << "a new frame every second";
}

} // namespace

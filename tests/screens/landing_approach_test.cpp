// The landing approach on the flight screen: the tick's sink under the throttle, the zoom and
// the hand-over to the touchdown screen, the area bounds, the steering advice, the throttle
// read-out, the joystick poll and the outcomes handed back to the timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/draw.h"
#include "tests/screens/flight_fixture.h"

namespace {

using flight_test::StubCloseIn;

// The touchdown screen's stand-in: ends at once, lost or not, on the pad or not.
class TouchdownStub : public StubCloseIn {
public:
    // The program reference goes to the base and is also kept here, because Form_Load writes the
    // landing result into its state.
    explicit TouchdownStub(Program& prog) : StubCloseIn(prog, "Apland"), prog_(prog) {}
    void Form_Load() override {
        // The base load runs first and the pad result is added after it. LandedOnPad is written
        // only when pad is set, so the 0 left by reopen() otherwise stands.
        StubCloseIn::Form_Load();
        if (pad) prog_.S.LandedOnPad = -1;
    }
    // Set by a test before the tick that hands over. reopen() does not clear it, nor lose, so a
    // table that varies them has to set both in each case.
    bool pad = false;

private:
    // Not owned; the fixture's program has to outlive the stub.
    Program& prog_;
};

// Adds a countable touchdown screen to the flight fixture. Tests place the window and altitude by
// hand, call Timer2_Timer() themselves and read the outcome from the mission state.
struct LandingApproach : flight_test::FlightFixture {
    std::unique_ptr<TouchdownStub> touchdown;

    void SetUp() override {
        flight_test::FlightFixture::SetUp();
        touchdown = std::make_unique<TouchdownStub>(*prog);
        // The screen asks for its close-in window by number: 9 gives the touchdown stub, 10 the LM
        // docking stub and any other number the CSM one. The pointers stay owned by the fixture,
        // and touchdown is looked up at the time of the call.
        prog->docking.closeInScreen = [this](int16_t window) -> plat::Form* {
            if (window != 9) return window == 10 ? dock2LM.get() : dock2CSM.get();
            return touchdown.get();
        };
        // The player and both success clips are put in place so that a landing on the pad can
        // start them; the hand-over test counts those starts.
        const std::string player = driveD.file("avi/clipshow.exe", "");
        for (const char* clip : {"avi/success/shot19a.avi", "avi/success/shot19c.avi"})
            driveD.file(clip, "");
        h.backend().processes().addProgram(player, 0);
    }

    // A fresh approach for the next case of a table: the screen unloaded, the results cleared.
    dockingForm& reopen() {
        // UnloadAllowed is raised just for the unload and lowered again before the next load. The
        // clock goes to -360, which the tables read as "no outcome yet", and the stub's show count
        // and unload permission are cleared so that each case counts its own hand-over.
        MissionState& S = prog->S;
        S.UnloadAllowed = -1;
        screen().unload();
        S.UnloadAllowed = 0;
        S.MissionClock = -360;
        S.LMLanded = S.LandedOnTarget = S.LandingSiteBelow = S.CrewLost = S.LandedOnPad = 0;
        S.DriftX = S.DriftY = 0;
        touchdown->shows = 0;
        touchdown->unloadAllowed = 0;
        touchdown->unload();
        return open();
    }

    // The approach as the LM console starts it, its tick then driven by the test.
    dockingForm& open() {
        // Phase and view are set before load(), which sets the screen up for the landing. Timer2
        // is switched off afterwards, so altitude and position change only when a test calls the
        // tick. The master timer is left running so that a hand-over has a clock to stop.
        prog->S.MissionPhase = 6;
        prog->S.ConsoleView = 7;
        prog->S.LandingPending = -1;
        prog->frmTime.masterTimer.setEnabled(true);
        screen().load();
        screen().Timer2.setEnabled(false);
        return screen();
    }

    // Places the window so that the LM flies over terrain column `column` and row `row` at the
    // first zoom.
    void over(int column, int row) {
        // The view point lies 16 columns and 24 rows into the window at the first zoom, so
        // over(150, 250) gives GridX 134 and GridY 226, well inside the area bounds. Zero closing
        // rate and sideways drift keep the window there during the tick. DriftY is left alone,
        // since it drives the vertical rate.
        screen().GridX = static_cast<int16_t>(column - 16);
        screen().GridY = static_cast<int16_t>(row - 24);
        prog->S.ClosingRate = 0;
        prog->S.DriftX = 0;
    }
};

// Throttle 50 is the balance point: five ticks leave the altitude untouched. The fifth tick shows
// 4 in the time label.
TEST_F(LandingApproach, TheSetUpStartsLevelAtTwelveHundredWithTheThrottleAtFifty) {
    dockingForm& d = open();
    EXPECT_EQ(prog->S.LandingThrottle, 50);
    EXPECT_EQ(d.ApproachAltitude, 1200);
    for (int k = 0; k < 5; ++k) d.Timer2_Timer();
    EXPECT_EQ(d.ApproachAltitude, 1200);
    EXPECT_EQ(d.labeltime.Caption(), "4");
}

TEST_F(LandingApproach, AtFortyFiveTheSinkGrowsEverySecond) {
    dockingForm& d = open();
    over(150, 250);
    // The new throttle shows one tick late, because the throttle band is worked out at the end of
    // a tick. The successive drops are 0, 24, 49 and 74, so the sink itself grows by about 25 a
    // tick.
    d.VScroll1.setValue(45);
    std::vector<int> altitudes;
    for (int k = 0; k < 4; ++k) {
        d.Timer2_Timer();
        altitudes.push_back(d.ApproachAltitude);
    }
    EXPECT_EQ(altitudes, (std::vector<int>{1200, 1176, 1127, 1053}));
}

TEST_F(LandingApproach, OneVerticalPulseInASecond) {
    struct Case {
        int drift;
        int rate;
    };
    // A DriftY of -1 is an upward pulse and +1 a downward one. The two results, 87 and -86, differ
    // by one in size, so a change to the rounding shows up here. The tick uses the pulse up by
    // setting DriftY back to 0.
    for (const Case& c : {Case{-1, 87}, {1, -86}}) {
        dockingForm& d = reopen();
        over(150, 250);
        d.SinkTrend = 0;
        prog->S.DriftY = c.drift;
        d.Timer2_Timer();
        EXPECT_EQ(d.VerticalRate, c.rate) << c.drift;
        EXPECT_EQ(d.SinkTrend, 0) << "the throttle band clears it at the end of the tick";
        EXPECT_EQ(prog->S.DriftY, 0);
    }
}

TEST_F(LandingApproach, TheThrottleReadOutAsATable) {
    dockingForm& d = open();
    struct Case {
        int value, h, t, u;
    };
    // dockThrust(2), (1) and (0) hold hundreds, tens and units, with leading zeros drawn: 9
    // appears as 0, 0, 9. The digit pictures are those of the time screen.
    for (const Case& c : {Case{100, 1, 0, 0}, {50, 0, 5, 0}, {9, 0, 0, 9}, {0, 0, 0, 0}}) {
        d.VScroll1.setValue(c.value);
        EXPECT_EQ(prog->S.LandingThrottle, c.value);
        EXPECT_EQ(d.dockThrust(2).Picture(), prog->frmTime.imgdnum(c.h).Picture()) << c.value;
        EXPECT_EQ(d.dockThrust(1).Picture(), prog->frmTime.imgdnum(c.t).Picture()) << c.value;
        EXPECT_EQ(d.dockThrust(0).Picture(), prog->frmTime.imgdnum(c.u).Picture()) << c.value;
    }
    // The keyboard moves it too.
    d.VScroll1.setValue(50);
    // Key 34, Page Down, raises the throttle by 5 and key 33, Page Up, lowers it by 5: 50 goes to
    // 55, then two presses bring it to 45.
    h.key(34);
    EXPECT_EQ(prog->S.LandingThrottle, 55);
    h.key(33);
    h.key(33);
    EXPECT_EQ(prog->S.LandingThrottle, 45);
}

TEST_F(LandingApproach, TheZoomFollowsTheAltitudeAndBelowFiveHundredTheTouchdownTakesOver) {
    struct Case {
        int altitude, step;
        bool handover;
    };
    // Each boundary is tried from both sides: step 1 down to 1000, step 2 down to 750, step 4
    // below that. There is no step 3. At 500 the approach still flies on; at 499 the same tick
    // hands over.
    for (const Case& c : {Case{1000, 1, false},
                          {999, 2, false},
                          {750, 2, false},
                          {749, 4, false},
                          {500, 4, false},
                          {499, 4, true}}) {
        dockingForm& d = reopen();
        // Keeps the window inside the terrain area, so that a clock change can come only from the
        // hand-over. With the throttle at 50 the altitude set next is the one the tick judges.
        over(150, 250);
        d.ApproachAltitude = static_cast<int16_t>(c.altitude);
        d.Timer2_Timer();
        EXPECT_EQ(d.ZoomStep, c.step) << c.altitude;
        EXPECT_EQ(touchdown->shows, c.handover ? 1 : 0) << c.altitude;
        EXPECT_EQ(prog->S.MissionClock, c.handover ? 1670 : -360) << c.altitude;
    }
}

TEST_F(LandingApproach, TheHandOverStopsTheClockAndHandsBackTheOutcome) {
    struct Case {
        bool overSite, lose, pad;
        int16_t clock, landed, onTarget;
    };
    // A survived touchdown sets the clock to 1670 and a lost crew to 1660. LandedOnTarget is set
    // in the row with both the site below and the pad reached; in the last row the loss overrides
    // both.
    for (const Case& c : {Case{true, false, true, 1670, -1, -1},
                          {true, false, false, 1670, -1, 0},
                          {false, false, false, 1670, -1, 0},
                          {true, true, true, 1660, 0, 0}}) {
        dockingForm& d = reopen();
        touchdown->lose = c.lose;
        touchdown->pad = c.pad;
        // The backend keeps its list of starts across cases, so each case compares against its own
        // starting count.
        const size_t startsBefore = h.backend().processes().starts().size();
        // At zoom step 4 the LM's view point lies over terrain row Y + 18, column X + 16.
        d.GridX = static_cast<int16_t>(kSiteColumn - 16 - (c.overSite ? 0 : 5));
        // The offset is 18 rows here, not the 24 used by over(), because altitude 480 puts the
        // tick at zoom step 4 before it hands over. Five columns to the side are enough to miss
        // the site.
        d.GridY = static_cast<int16_t>(kSiteRow - 18);
        prog->S.ClosingRate = 0;
        d.ApproachAltitude = 480;
        d.Timer2_Timer();
        EXPECT_EQ(touchdown->shows, 1);
        // The stub recorded these while it was shown: the clock stood still and the flight screen
        // was hidden. After the tick the master timer has to be running again.
        EXPECT_FALSE(touchdown->masterTimerRanDuring);
        EXPECT_FALSE(touchdown->flightScreenShownDuring);
        EXPECT_EQ(touchdown->unloadAllowed, -1);
        EXPECT_EQ(prog->S.LandingSiteBelow, c.overSite ? -1 : 0);
        EXPECT_EQ(prog->S.MissionClock, c.clock);
        EXPECT_EQ(prog->S.LMLanded, c.landed);
        EXPECT_EQ(prog->S.LandedOnTarget, c.onTarget);
        // The values from here to the timer checks are the same for a landing and a loss, so the
        // timeline resumes from one state either way.
        EXPECT_EQ(prog->S.MissionPhase, 7);
        EXPECT_EQ(prog->S.StageTick, 5);
        EXPECT_EQ(prog->S.LandingPending, 0);
        EXPECT_EQ(prog->S.DockingScreenClosing, -1);
        EXPECT_TRUE(prog->frmTime.masterTimer.Enabled());
        EXPECT_FALSE(d.Visible());
        EXPECT_FALSE(d.Timer2.Enabled());
        // Both clips start after a landing on the pad. A lost crew gets none, even with the pad
        // flag set.
        const bool clips = c.pad && !c.lose;
        EXPECT_EQ(h.backend().processes().starts().size() - startsBefore, clips ? 2u : 0u);
    }
}

TEST_F(LandingApproach, LeavingTheTerrainAreaFailsTheApproach) {
    struct Case {
        int gridX, gridY;
        bool fails;
    };
    // These are window positions, not view points as in over(). The limits are inclusive: GridX 33
    // to 267 and GridY 33 to 367 still fly, and one step beyond fails with clock 1660.
    for (const Case& c : {Case{33, 200, false},
                          {267, 200, false},
                          {32, 200, true},
                          {268, 200, true},
                          {150, 33, false},
                          {150, 367, false},
                          {150, 32, true},
                          {150, 368, true}}) {
        dockingForm& d = reopen();
        d.GridX = static_cast<int16_t>(c.gridX);
        d.GridY = static_cast<int16_t>(c.gridY);
        prog->S.ClosingRate = 0;
        d.Timer2_Timer();
        EXPECT_EQ(prog->S.MissionClock, c.fails ? 1660 : -360) << c.gridX << "," << c.gridY;
        // At 1200 the altitude is far above the hand-over, so leaving the area ends the approach
        // without the touchdown screen.
        EXPECT_EQ(touchdown->shows, 0);
        EXPECT_EQ(d.Timer2.Enabled(), false);
    }
}

TEST_F(LandingApproach, TheSteeringAdviceAndTheRangeFromTheGridCorner) {
    struct Case {
        int column, row;
        const char* text;
    };
    // One screen serves the whole table, because the last row's text is checked again on the
    // following tick.
    dockingForm& d = open();
    for (const Case& c :
         {Case{133, 93, " "}, {133, 100, "Fwd "}, {120, 80, "Rev Starboard"}, {140, 93, " Port"}}) {
        // The advice points back to column 133, row 93. A higher row gives Fwd, a lower one Rev; a
        // lower column gives Starboard, a higher one Port. A space always joins the two parts, so
        // on target the text is " " and not empty.
        over(c.column, c.row);
        d.Timer2_Timer();
        EXPECT_EQ(d.SteeringText, c.text) << c.column << "," << c.row;
    }
    // The next tick shows it, with the range measured from row 0, column 0, height 0.
    d.Timer2_Timer();
    EXPECT_EQ(d.Text3.Text(), " Port");
    // Cells are 33 apart. For column 140, row 93 at height 1200 the sides are 4620, 3069 and 1200,
    // and the caption is the length cut to a whole number, 5674.
    const double range =
        std::sqrt(1200.0 * 1200 + (93 * 33.0) * (93 * 33.0) + (140 * 33.0) * (140 * 33.0));
    EXPECT_EQ(d.distance.Caption(), std::to_string(static_cast<int>(range)));
}

TEST_F(LandingApproach, TheJoystickPulsesWhileAButtonIsHeld) {
    prog->S.JoystickThresholdsOn = 1;
    struct Case {
        uint32_t x, y, buttons;
        int driftX, driftY, rate;
    };
    constexpr uint32_t kMid = 32768, kHighX = 50000, kHighY = 50000, kLow = 0;
    // Button 1 pulses the drift on either axis; button 2 changes the closing rate on the vertical
    // axis alone, from -6 to -7 when pushed up. Both held do both. A diagonal, or a stick without
    // a button, does nothing.
    for (const Case& c : {Case{kHighX, kMid, 1, 1, 0, -6},
                          {kLow, kMid, 1, -1, 0, -6},
                          {kMid, kLow, 1, 0, -1, -6},
                          {kMid, kHighY, 1, 0, 1, -6},
                          {kMid, kLow, 2, 0, 0, -7},
                          {kMid, kHighY, 2, 0, 0, -5},
                          {kHighX, kMid, 2, 0, 0, -6},
                          {kHighX, kHighY, 1, 0, 0, -6},
                          {kMid, kLow, 3, 0, -1, -7},
                          {kHighX, kMid, 0, 0, 0, -6}}) {
        // The stick is centred before the screen loads, so the case's deflection is seen only by
        // the direct poll below.
        h.setJoystick(kMid, kMid, 0);
        dockingForm& d = reopen();
        h.setJoystick(c.x, c.y, c.buttons);
        d.joyPolling();
        EXPECT_EQ(prog->S.DriftX, c.driftX) << c.x << "," << c.y << "," << c.buttons;
        EXPECT_EQ(prog->S.DriftY, c.driftY) << c.x << "," << c.y << "," << c.buttons;
        EXPECT_EQ(prog->S.ClosingRate, c.rate) << c.x << "," << c.y << "," << c.buttons;
        // Both velocities follow from the counts, pulse or not: a rate of -7 gives 231 forward,
        // and the untouched -6 gives 198.
        EXPECT_FLOAT_EQ(d.LateralVelocity, 33.0f * c.driftX);
        EXPECT_FLOAT_EQ(d.ForwardVelocity, -33.0f * c.rate);
    }
}

TEST_F(LandingApproach, TheRedrawSpreadsItsJoystickPollsOverTheTick) {
    prog->S.JoystickThresholdsOn = 1;
    h.setJoystick(32768, 32768, 0);
    dockingForm& d = open();
    over(kSiteColumn, kSiteRow + 60);
    // Read before the tick, because the redraw changes the pump's pace while it polls and has to
    // restore it.
    const int rate = h.app().passRate();
    const int64_t start = h.now();
    // A short press to the right with button 1, late in the second.
    h.at(start + 600'000, [&] { h.setJoystick(60000, 32768, 1); });
    // The press lasts 150,000 microseconds, about 6 polls at 41 a second. The bounds of 3 and 10
    // leave room for shifted polls but fail if they bunch at the start of the tick.
    h.at(start + 750'000, [&] { h.setJoystick(32768, 32768, 0); });
    d.Timer2_Timer();
    const int64_t took = h.now() - start;
    EXPECT_GT(took, 800'000) << "the polls fill most of the second";
    EXPECT_LT(took, 1'000'000) << "and are done before the next tick";
    EXPECT_GE(prog->S.DriftX, 3);
    EXPECT_LE(prog->S.DriftX, 10) << "about 41 polls a second";
    EXPECT_EQ(h.app().passRate(), rate) << "the pump's pace is given back";
}

TEST_F(LandingApproach, WithoutAJoystickThePollChangesNothing) {
    dockingForm& d = open();
    // One poll is one pass of the application, stick or no stick, so other events are still
    // served.
    const int64_t before = h.app().passes();
    d.joyPolling();
    EXPECT_EQ(h.app().passes(), before + 1) << "it still yields";
    EXPECT_EQ(prog->S.DriftX, 0);
    EXPECT_EQ(prog->S.ClosingRate, -6);
}

} // namespace

namespace {

// Rolling hills 0..20 with a flat pad around the site, in the file's text format.
std::string hillsFile() {
    std::string text;
    for (int r = 0; r < kTerrainRows; ++r) {
        for (int c = 0; c < kTerrainColumns; ++c) {
            // The sum stays between 1 and 17, so the clamp to 0..20 never alters a height. The
            // terrain is the same on every run, which lets the test recompute a cell.
            double v =
                9 + 5 * std::sin(r / 11.0) * std::cos(c / 9.0) + 3 * std::sin((r + c) / 17.0);
            // Cells less than 6 away from the site are levelled to 3.
            if (std::hypot(r - kSiteRow, c - kSiteColumn) < 6) v = 3;
            // The comma goes before each value but the first, so no row ends in one; each row, the
            // last included, ends in CR LF.
            if (c) text += ',';
            text += std::to_string(std::clamp(static_cast<int>(std::lround(v)), 0, 20));
        }
        text += "\r\n";
    }
    return text;
}

TEST_F(LandingApproach, TheWireframeShowsTheTerrainAtEveryZoom) {
    // The file has to be there before open(), since loading the screen reads the heights.
    driveD.file("landsite/terrain.dat", hillsFile());
    dockingForm& d = open();
    // The same formula at row 10, column 10 gives about 13.52, which rounds to 14.
    EXPECT_EQ(
        d.TerrainHeights.height(10, 10),
        std::clamp(static_cast<int>(std::lround(9 + 5 * std::sin(10 / 11.0) * std::cos(10 / 9.0) +
                                                3 * std::sin(20 / 17.0))),
                   0, 20));
    // One altitude for each zoom step: 1200 gives 1, 800 gives 2 and 600 gives 4. All stay above
    // the hand-over at 500.
    for (int altitude : {1200, 800, 600}) {
        // A little short of the site, to port of it.
        d.GridX = static_cast<int16_t>(kSiteColumn - 16 - 3);
        // At the first zoom this puts the LM 12 rows short of the site and 3 columns beside it.
        // Zero closing rate holds it there through both ticks.
        d.GridY = static_cast<int16_t>(kSiteRow - 24 + 12);
        prog->S.ClosingRate = 0;
        d.ApproachAltitude = static_cast<int16_t>(altitude);
        d.Timer2_Timer();
        d.Timer2_Timer();
        // The LM's own segment is yellow wherever it lies; green and grey rows fill the view.
        const plat::Surface& view = d.picBackground.surface();
        int yellow = 0, rows = 0, red = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const plat::Pixel p = view.get(x, y);
                yellow += p == plat::qbColor(14);
                // The terrain rows come in dark green, grey and bright green, counted together.
                // Bright red, 12, marks the site.
                rows += p == plat::qbColor(2) || p == plat::qbColor(8) || p == plat::qbColor(10);
                red += p == plat::qbColor(12);
            }
        EXPECT_GT(yellow, 10) << altitude;
        EXPECT_GT(rows, 3000) << altitude;
        EXPECT_GT(red, 0) << altitude << ": the site lies in view";
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/landing-approach-" +
                                     std::to_string(altitude) + ".png"));
        }
    }
}

} // namespace

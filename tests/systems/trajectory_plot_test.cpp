// The LM trajectory plot: the points of its three curves, one segment a second on the plot box,
// the stop after segment 69, and a later start that draws nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/graphics/draw.h"
#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

// Starts each test with the flat descent ready to draw: the LM view in front, AscentCheck called
// with the landing pending to make the points, then the running flag raised so that DataCurves
// draws. Each DataCurves call stands for one second.
struct Plot : SystemsFixture {
    void SetUp() override {
        S.ConsoleView = 6;
        S.LandingPending = -1;
        sys.AscentCheck();
        S.PathPlotRunning = -1;
    }
    const plat::Surface& box() {
        return static_cast<const plat::PictureBox&>(lm.CurveBox).surface();
    }
    // Counts the pixels that differ from the box's background, so 0 means a wiped or untouched
    // plot.
    int inked() {
        int n = 0;
        for (int y = 0; y < box().height(); ++y)
            for (int x = 0; x < box().width(); ++x) n += box().get(x, y) != lm.CurveBox.BackColor();
        return n;
    }
    // The plot's colour at the middle of the segment from point n of a curve.
    plat::Pixel colourAt(const std::array<float, 71>& xs, const std::array<float, 71>& ys, int n) {
        // Reads point n + 1 as well, so n may be at most 69 in these arrays of 71. The midpoint is
        // truncated to a whole pixel.
        return box().get(static_cast<int>((xs[n] + xs[n + 1]) / 2),
                         static_cast<int>((ys[n] + ys[n + 1]) / 2));
    }
};

// The points run from 1 to 70; element 0 is not checked. X grows by 2.139 a point, so point 70
// lies at 70 * 2.139 = 149.73. Y counts downwards in the box, which is why a larger Y means a
// lower curve.
TEST_F(Plot, TheCurvesHaveTheirSeventyPoints) {
    EXPECT_NEAR(S.NominalPathX[1], 2.139, 1e-4);
    EXPECT_NEAR(S.NominalPathY[1], 33.0571, 1e-4);
    EXPECT_NEAR(S.FlownPathY[1], 33.0577, 1e-4);
    EXPECT_NEAR(S.NominalPathX[2], 4.278, 1e-4);
    EXPECT_NEAR(S.NominalPathY[2], 33.2283, 1e-4);
    EXPECT_NEAR(S.BaselineX[70], 149.73, 1e-3);
    for (int i = 1; i <= 70; ++i) {
        EXPECT_EQ(S.BaselineY[i], 33.0f) << i;
        EXPECT_EQ(S.FlownPathX[i], S.NominalPathX[i]) << i;
        EXPECT_GT(S.FlownPathY[i], S.NominalPathY[i]) << "the flown curve lies lower, " << i;
    }
}

TEST_F(Plot, EachSecondDrawsOneSegmentOfEachCurveInItsColour) {
    // Forty calls draw segments 1 to 40. Segment 30 must therefore be inked and segment 45 still
    // blank, with the plot running on.
    for (int n = 1; n <= 40; ++n) sys.DataCurves();
    EXPECT_EQ(S.PathPlotRunning, -1);
    const plat::Pixel cyan = plat::qbColor(3), yellow = plat::qbColor(6), green = plat::qbColor(2);
    EXPECT_EQ(colourAt(S.BaselineX, S.BaselineY, 30), cyan);
    // Where the two trajectories run close, the flown one, drawn last, lies over the nominal.
    const int x = static_cast<int>(S.NominalPathX[40]);
    // The scan goes down one pixel column at point 40, starting at y 40 to stay clear of the
    // baseline at 33. Meeting yellow before green shows the nominal curve above the flown one, and
    // the last green must reach the flown point itself.
    int firstYellow = -1, firstGreen = -1, lastGreen = -1;
    for (int y = 40; y < box().height(); ++y) {
        const plat::Pixel p = box().get(x, y);
        if (p == yellow && firstYellow < 0) firstYellow = y;
        if (p == green) {
            if (firstGreen < 0) firstGreen = y;
            lastGreen = y;
        }
    }
    ASSERT_GE(firstYellow, 0);
    ASSERT_GE(firstGreen, 0);
    EXPECT_LT(firstYellow, firstGreen);
    EXPECT_GE(lastGreen, static_cast<int>(S.FlownPathY[40]));
    // Nothing is drawn beyond the last segment so far.
    EXPECT_EQ(colourAt(S.BaselineX, S.BaselineY, 45), lm.CurveBox.BackColor());
}

TEST_F(Plot, ThePlotEndsAfterSegmentSixtyNine) {
    // Both sides of the end are checked: after 68 calls the flag is still -1, and the 69th call
    // draws the last segment, from point 69 to point 70, and clears it.
    for (int n = 1; n <= 68; ++n) sys.DataCurves();
    EXPECT_EQ(S.PathPlotRunning, -1);
    sys.DataCurves();
    EXPECT_EQ(S.PathPlotRunning, 0);
    EXPECT_EQ(colourAt(S.BaselineX, S.BaselineY, 69), plat::qbColor(3));
}

// The segment count survives AscentCheck: the points are made again and the flag is raised, yet
// the next DataCurves call clears the flag and draws nothing. The 69 calls at the start are needed
// to bring the count to its end.
TEST_F(Plot, ASecondStartDrawsNothingAndStopsAtOnce) {
    for (int n = 1; n <= 69; ++n) sys.DataCurves();
    S.LandingPending = 0;
    sys.AscentCheck(); // the lift-off call: the box is wiped and the points made again
    EXPECT_EQ(inked(), 0);
    EXPECT_NEAR(S.NominalPathY[2], 33.2283, 1e-4);
    S.PathPlotRunning = -1;
    sys.DataCurves();
    EXPECT_EQ(S.PathPlotRunning, 0);
    EXPECT_EQ(inked(), 0);
}

// The setting moved off its assignment would bring a new shape in the curved mode. Here the mode
// is left alone, so shape 3 stays, and the second nominal point has the same height, 33.2283, as
// in the descent.
TEST_F(Plot, WithoutTheCurvedModeTheLiftOffKeepsTheFlatCurvesWhateverTheSettings) {
    sys.PathDeviationShape = 3;
    S.EnteredGimbalSet = 2; // off its assignment
    S.LandingPending = 0;
    sys.AscentCheck();
    EXPECT_EQ(sys.PathDeviationShape, 3) << "no new shape is drawn";
    EXPECT_NEAR(S.NominalPathY[2], 33.2283, 1e-4);
    EXPECT_EQ(S.FlownPathX[10], S.NominalPathX[10]);
    EXPECT_GT(S.FlownPathY[10], S.NominalPathY[10]);

    S.CurvedPathMode = 1;
    S.LandingPending = -1;
    sys.AscentCheck();
    EXPECT_EQ(S.CurvedPathMode, 0) << "the descent's call puts the plot back to flat";
    EXPECT_NEAR(S.NominalPathY[2], 33.2283, 1e-4);
}

// The lift-off call in the curved mode, with every burn setting on its assignment.
struct CurvedPlot : Plot {
    void SetUp() override {
        // The base set-up runs first, while the mode is still flat, so the arrays already hold the
        // descent's points. Each test then makes its own AscentCheck call to get the climb.
        Plot::SetUp();
        S.LandingPending = 0;
        S.CurvedPathMode = 1;
    }
};

// Point 10 of the nominal climb is at X 21.39. Shape 3 puts the flown point at 1.2 times that
// (25.668), shape 4 at 0.75 times (16.0425) and shape 5 at 0.6 times (12.834). Shape 11 keeps the
// X and differs in height alone.
struct ShapeCase {
    int16_t shape;
    float flownX, flownY; // point 10
};

struct FlownShapes : CurvedPlot, ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FlownShapes, PlotTheClimbWithTheFlownCurveInItsShape) {
    const ShapeCase& c = GetParam();
    sys.PathDeviationShape = c.shape;
    sys.AscentCheck();
    EXPECT_EQ(sys.PathDeviationShape, c.shape) << "settings as assigned: no new shape";
    EXPECT_NEAR(S.NominalPathX[10], 21.39, 1e-4);
    EXPECT_NEAR(S.NominalPathY[10], 103.0228, 1e-3);
    EXPECT_EQ(S.BaselineY[10], 33.0f);
    EXPECT_NEAR(S.FlownPathX[10], c.flownX, 1e-3);
    EXPECT_NEAR(S.FlownPathY[10], c.flownY, 1e-3);
    for (int i = 2; i <= 70; ++i)
        EXPECT_LT(S.NominalPathY[i], S.NominalPathY[i - 1]) << "the climb rises, " << i;
}

INSTANTIATE_TEST_SUITE_P(Point10, FlownShapes,
                         ::testing::Values(ShapeCase{3, 25.668f, 133.1760f},
                                           ShapeCase{4, 16.0425f, 141.2224f},
                                           ShapeCase{5, 12.834f, 127.5806f},
                                           ShapeCase{11, 21.39f, 90.6123f}),
                         [](const auto& p) { return "Shape" + std::to_string(p.param.shape); });

TEST_F(CurvedPlot, WithoutAShapeTheFlownPointsStayAsTheyWere) {
    // The copy holds the flown heights of the flat descent. They must come through unchanged while
    // the nominal curve beside them becomes the climb.
    const std::array<float, 71> flownY = S.FlownPathY;
    sys.AscentCheck();
    EXPECT_EQ(S.FlownPathY, flownY);
    EXPECT_NEAR(S.NominalPathY[10], 103.0228, 1e-3);
}

TEST_F(CurvedPlot, ASettingOffItsAssignmentDrawsANewShape) {
    // Which shape comes up is not pinned, so the checks are ones that each of the shapes 1 to 11
    // has to meet. Y counts downwards, so a last point with a smaller Y than the first is a higher
    // one.
    S.DurationSetting = 45;
    sys.AscentCheck();
    EXPECT_GE(sys.PathDeviationShape, 1);
    EXPECT_LE(sys.PathDeviationShape, 11);
    EXPECT_NE(S.FlownPathY[10], S.NominalPathY[10]);
    EXPECT_LT(S.FlownPathY[70], S.FlownPathY[1]) << "every shape climbs at first";
}

// The pixel tested last, (43, 57), is the middle of segment 20 of the flat descent. That curve
// drops by 0.0571 at point 1 and four times as much at point 2; carried on as a square, it gives
// about 55.8 at point 20 and 58.2 at point 21.
TEST_F(CurvedPlot, TheTickDrawsTheClimbNotTheDescent) {
    sys.PathDeviationShape = 3;
    sys.AscentCheck();
    for (int n = 1; n <= 69; ++n) sys.DataCurves();
    EXPECT_EQ(S.PathPlotRunning, 0);
    // A slanting line of width 2 may pass beside the midpoint's own pixel.
    const auto nearSegment = [&](const std::array<float, 71>& xs, const std::array<float, 71>& ys,
                                 int n, plat::Pixel colour) {
        const int x = static_cast<int>((xs[n] + xs[n + 1]) / 2);
        const int y = static_cast<int>((ys[n] + ys[n + 1]) / 2);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (box().get(x + dx, y + dy) == colour) return true;
        return false;
    };
    for (int n : {20, 40}) { // the flown curve starts below the box
        EXPECT_TRUE(nearSegment(S.NominalPathX, S.NominalPathY, n, plat::qbColor(6))) << n;
        EXPECT_TRUE(nearSegment(S.FlownPathX, S.FlownPathY, n, plat::qbColor(2))) << n;
    }
    EXPECT_EQ(colourAt(S.BaselineX, S.BaselineY, 20), plat::qbColor(3));
    // Where the flat descent would have run there is nothing.
    EXPECT_EQ(box().get(43, 57), lm.CurveBox.BackColor());
}

TEST_F(SystemsFixture, ThePointsAreMadeWithTheLMAwayAndTheTickDrawsOnlyOnTheLM) {
    S.ConsoleView = 2;
    S.LandingPending = -1;
    // This diagonal is a marker through (10, 10): it must outlast an AscentCheck made from a CSM
    // view, although the points are still computed.
    lm.CurveBox.Line(0, 0, 50, 50, 0xFFFFFFFFu);
    sys.AscentCheck();
    EXPECT_NEAR(S.NominalPathY[1], 33.0571, 1e-4);
    EXPECT_EQ(lm.CurveBox.Point(10, 10), 0xFFFFFFFFu) << "the LM's plot is not the CSM's to wipe";

    S.RunState = 1;
    S.PathPlotRunning = -1;
    // The first tick comes on a CSM view and must leave the LM box alone. The second, on view 4,
    // still draws segment 1, so the tick spent away did not use it up. The probed X, 3.139, lies
    // between points 1 and 2.
    prog.frmTime.masterTimer_Timer();
    EXPECT_EQ(lm.CurveBox.Point(S.BaselineX[1] + 1, 33), lm.CurveBox.BackColor());
    S.ConsoleView = 4;
    prog.frmTime.masterTimer_Timer();
    EXPECT_NE(lm.CurveBox.Point(S.BaselineX[1] + 1, 33), lm.CurveBox.BackColor());
}

} // namespace

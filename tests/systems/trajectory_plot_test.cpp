// The LM trajectory plot: the points of its three curves, one segment a second on the plot box,
// the stop after segment 69, and a later start that draws nothing.
#include <gtest/gtest.h>

#include "platform/graphics/draw.h"
#include "tests/systems/systems_fixture.h"

namespace {

using systems_test::SystemsFixture;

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
    int inked() {
        int n = 0;
        for (int y = 0; y < box().height(); ++y)
            for (int x = 0; x < box().width(); ++x) n += box().get(x, y) != lm.CurveBox.BackColor();
        return n;
    }
    // The plot's colour at the middle of the segment from point n of a curve.
    plat::Pixel colourAt(const std::array<float, 71>& xs, const std::array<float, 71>& ys, int n) {
        return box().get(static_cast<int>((xs[n] + xs[n + 1]) / 2),
                         static_cast<int>((ys[n] + ys[n + 1]) / 2));
    }
};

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
    for (int n = 1; n <= 40; ++n) sys.DataCurves();
    EXPECT_EQ(S.PathPlotRunning, -1);
    const plat::Pixel cyan = plat::qbColor(3), yellow = plat::qbColor(6), green = plat::qbColor(2);
    EXPECT_EQ(colourAt(S.BaselineX, S.BaselineY, 30), cyan);
    // Where the two trajectories run close, the flown one, drawn last, lies over the nominal.
    const int x = static_cast<int>(S.NominalPathX[40]);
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
    for (int n = 1; n <= 68; ++n) sys.DataCurves();
    EXPECT_EQ(S.PathPlotRunning, -1);
    sys.DataCurves();
    EXPECT_EQ(S.PathPlotRunning, 0);
    EXPECT_EQ(colourAt(S.BaselineX, S.BaselineY, 69), plat::qbColor(3));
}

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

TEST_F(SystemsFixture, ThePointsAreMadeWithTheLMAwayAndTheTickDrawsOnlyOnTheLM) {
    S.ConsoleView = 2;
    S.LandingPending = -1;
    lm.CurveBox.Line(0, 0, 50, 50, 0xFFFFFFFFu);
    sys.AscentCheck();
    EXPECT_NEAR(S.NominalPathY[1], 33.0571, 1e-4);
    EXPECT_EQ(lm.CurveBox.Point(10, 10), 0xFFFFFFFFu) << "the LM's plot is not the CSM's to wipe";

    S.RunState = 1;
    S.PathPlotRunning = -1;
    prog.frmTime.masterTimer_Timer();
    EXPECT_EQ(lm.CurveBox.Point(S.BaselineX[1] + 1, 33), lm.CurveBox.BackColor());
    S.ConsoleView = 4;
    prog.frmTime.masterTimer_Timer();
    EXPECT_NE(lm.CurveBox.Point(S.BaselineX[1] + 1, 33), lm.CurveBox.BackColor());
}

} // namespace

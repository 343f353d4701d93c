// The LM trajectory plot of the powered descent: a reference line, the nominal trajectory and
// the flown one just below it, one segment of each a second.
#include <cstdint>

#include "frame/console_front.h"
#include "systems/systems.h"

namespace {

constexpr int kPoints = 70;
constexpr int kPenWidth = 2;

} // namespace

void Systems::AscentCheck() {
    MissionState& S = S_;
    if (S.LandingPending == -1) S.CurvedPathMode = 0;
    front_.clearTrajectoryPlot();
    for (int i = 1; i <= kPoints; ++i) {
        // Worked out in double, as the constants are; each point is kept as a float.
        const double s = 9.3 * i;
        const double squared = 0.002 * s * s;
        const float x = static_cast<float>(0.23 * s);
        S.BaselineX[i] = S.NominalPathX[i] = S.FlownPathX[i] = x;
        S.BaselineY[i] = 33.0f;
        S.NominalPathY[i] = static_cast<float>(0.33 * (squared + 100.0));
        S.FlownPathY[i] = static_cast<float>(0.33 * (1.01 * squared + 100.0));
    }
}

void Systems::DataCurves() {
    MissionState& S = S_;
    if (PlotSegment < INT16_MAX) ++PlotSegment;
    const int n = PlotSegment;
    // A plot started again past its last point stops at once and draws nothing.
    if (n + 1 > kPoints) {
        S.PathPlotRunning = 0;
        return;
    }
    front_.drawPlotSegment(PlotCurve::Reference, kPenWidth, S.BaselineX[n], S.BaselineY[n],
                           S.BaselineX[n + 1], S.BaselineY[n + 1]);
    front_.drawPlotSegment(PlotCurve::Nominal, kPenWidth, S.NominalPathX[n], S.NominalPathY[n],
                           S.NominalPathX[n + 1], S.NominalPathY[n + 1]);
    front_.drawPlotSegment(PlotCurve::Flown, kPenWidth, S.FlownPathX[n], S.FlownPathY[n],
                           S.FlownPathX[n + 1], S.FlownPathY[n + 1]);
    if (n > kPoints - 2) S.PathPlotRunning = 0;
}

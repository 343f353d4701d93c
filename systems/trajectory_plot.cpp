// The LM trajectory plot of the powered descent: a reference line, the nominal trajectory and
// the flown one just below it, one segment of each a second. In its curved mode the plot shows
// the climb instead, with one of eleven flown shapes.
#include <array>
#include <cmath>
#include <cstdint>

#include "frame/console_front.h"
#include "platform/platform.h"
#include "systems/systems.h"

namespace {

constexpr int kPoints = 70;
constexpr int kPenWidth = 2;
constexpr int kShapes = 11;

double cubeRootPlusRoot(double s) {
    return std::cbrt(s) + std::sqrt(s);
}

// The curved mode's flown trajectory: x as a part of the nominal x, y from s.
struct FlownShape {
    double xPart;
    double (*y)(double s);
};
const std::array<FlownShape, kShapes> kFlownShapes{{
    {1.01, [](double s) { return 500 - 13.25 * (std::pow(s, 1 / 2.98) + std::sqrt(s)); }},
    {0.8, [](double s) { return 500 - 13.25 * (std::pow(s, 1 / 3.2) + std::sqrt(s)); }},
    {1.2, [](double s) { return 500 - 10 * std::sqrt(s); }},
    {0.75,
     [](double s) {
         return 500 - 50 * std::sin(2 * s / 400) * std::pow(s, 0.25) - std::pow(1.1, 0.1 * s);
     }},
    {0.6, [](double s) { return 500 - 8 * (std::cbrt(s) + std::sqrt(s * std::cos(1 / s))); }},
    {0.9, [](double s) { return 500 - 13.25 * cubeRootPlusRoot(s) - std::pow(2, 0.002 * s); }},
    {0.9, [](double s) { return 500 - 13.25 * cubeRootPlusRoot(s) - std::pow(2, 0.02 * s); }},
    {0.9, [](double s) { return 500 - 13.25 * cubeRootPlusRoot(s) + std::pow(2, 0.01 * s); }},
    {0.9, [](double s) { return 500 - 16 * cubeRootPlusRoot(s) + std::pow(2, 0.02 * s); }},
    {1.2, [](double s) { return 500 - 16 * cubeRootPlusRoot(s) + std::pow(2, 0.005 * s); }},
    {1.0,
     [](double s) {
         return 500 - 18.8 * (std::pow(s, 0.2) + std::sqrt(s)) + std::pow(1.1, 0.1 * s);
     }},
}};

} // namespace

void Systems::AscentCheck() {
    MissionState& S = S_;
    if (S.LandingPending == -1) S.CurvedPathMode = 0;
    front_.clearTrajectoryPlot();
    const bool curved = S.CurvedPathMode != 0;
    // A lift-off with any burn setting off the one assigned flies a shape of its own.
    if (curved &&
        (S.EnteredGimbalSet != S.AssignedGimbalSet || S.ThrottleSetting != S.AssignedThrustLevel ||
         S.DurationSetting != S.AssignedDurationPick)) {
        plat::Random& rnd = platform_.random;
        rnd.Randomize(platform_.clock.secondsSinceMidnight());
        PathDeviationShape = static_cast<int16_t>(static_cast<int>(kShapes * rnd.Rnd()) + 1);
    }
    const FlownShape* shape = PathDeviationShape >= 1 && PathDeviationShape <= kShapes
                                  ? &kFlownShapes[static_cast<size_t>(PathDeviationShape - 1)]
                                  : nullptr;
    for (int i = 1; i <= kPoints; ++i) {
        // Worked out in double, as the constants are; each point is kept as a float.
        const double s = 9.3 * i;
        const double x = 0.23 * s;
        S.BaselineX[i] = S.NominalPathX[i] = static_cast<float>(x);
        S.BaselineY[i] = 33.0f;
        if (!curved) {
            const double squared = 0.002 * s * s;
            S.FlownPathX[i] = static_cast<float>(x);
            S.NominalPathY[i] = static_cast<float>(0.33 * (squared + 100.0));
            S.FlownPathY[i] = static_cast<float>(0.33 * (1.01 * squared + 100.0));
            continue;
        }
        S.NominalPathY[i] = static_cast<float>(0.33 * (500 - 13.25 * cubeRootPlusRoot(s)));
        // Without a shape the flown points stay as they were.
        if (shape == nullptr) continue;
        S.FlownPathX[i] = static_cast<float>(shape->xPart * x);
        S.FlownPathY[i] = static_cast<float>(0.33 * shape->y(s));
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

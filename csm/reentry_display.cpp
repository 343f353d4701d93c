// The re-entry attitude display of panel 2: two buttons step the capsule's attitude, drawn as an
// ellipse against the corridor's target ellipse. Crew presses cost re-entry RCS.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "csm/frmLunar.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "platform/graphics/draw.h"

namespace {

constexpr int kAttitudes = 20;
constexpr int kMarkerLength = 25;
constexpr int kRcsGauge = 4;     // gCSM1(4)
constexpr int kRcsLowLevel = 40; // below it the RCS caution lamp blinks
constexpr int kRcsLamp = 7;      // CSMPanel2Lights(7)
constexpr int16_t kBlinking = 1;
constexpr int kPressesPerGaugeStep = 10; // the count runs 0..10, so every eleventh press
constexpr double kRcsPerPress = 0.1;

constexpr const char* kBackground = "\\panels\\radarCSM\\rentscrn.bmp";
constexpr const char* kThrusterSound = "\\sfx\\rcstrst.wav";
constexpr const char* kCautionSound = "\\sfx\\C&WTEST.wav";

// Whole units left: floored, and held inside 16 bits however long the crew presses on empty.
int16_t wholeUnits(double accumulator) {
    const double floored = std::floor(accumulator);
    return static_cast<int16_t>(
        std::clamp(floored, static_cast<double>(std::numeric_limits<int16_t>::min()),
                   static_cast<double>(std::numeric_limits<int16_t>::max())));
}

void drawMarker(plat::PictureBox& screen, const MissionState& S, int index) {
    const int x = S.ReentryMarkerX.get(index), y = S.ReentryMarkerY.get(index);
    screen.Line(x, y, x, y - kMarkerLength, plat::qbColor(12));
}

void pen(plat::PictureBox& screen, int colour, int width) {
    screen.setForeColor(plat::qbColor(colour));
    screen.setDrawWidth(width);
}

} // namespace

void frmLunarForm::REButton_Click(int16_t Index) {
    if (Index != 0 && Index != 1) return;
    MissionState& S = prog_.S;
    const bool crew = S.CrewReentryInput != 0;

    ReentryPressCount = ReentryPressCount >= kPressesPerGaugeStep ? 0 : ReentryPressCount + 1;
    if (!ReentryAccumulatorLoaded) {
        ReentryRCSAccumulator = S.ReentryRCSUnits;
        ReentryAccumulatorLoaded = true;
    }
    if (crew) {
        ReentryRCSAccumulator -= kRcsPerPress;
        S.ReentryRCSUnits = wholeUnits(ReentryRCSAccumulator);
    }

    const int before = std::clamp<int>(S.ReentryAttitude, 0, kAttitudes - 1);
    drawMarker(ReentryScreen, S, before);
    pen(ReentryScreen, 2, 3);
    ReentryScreen.Ellipse(S.AttitudeEllipseLeft, S.AttitudeEllipseTop, S.AttitudeEllipseRight,
                          S.AttitudeEllipseBottom);

    if (crew) {
        // Out of RCS: the capsule no longer answers, the marker and circle stay drawn.
        if (S.ReentryRCSUnits <= 0) return;
        playSound(S, prog_.sound, S.AssetDrive + kThrusterSound, 3, kPlayOnce);
        S.ReentryRCSFuel -= static_cast<float>(kRcsPerPress);
    }
    plat::Gauge& rcs = gCSM1(kRcsGauge);
    if (crew && rcs.Value() >= 1 && ReentryPressCount == 0) rcs.setValue(rcs.Value() - 1);
    if (rcs.Value() < kRcsLowLevel) {
        S.CSMPanel2Lights[kRcsLamp] = kBlinking;
        playSound(S, prog_.sound, S.AssetDrive + kCautionSound, 3, kPlayOnce);
    }

    // Without the background file the last background is put back, so the old drawing goes
    // all the same.
    if (!ReentryScreen.loadPicture(S.AssetDrive + kBackground))
        ReentryScreen.setPicture(ReentryScreen.Picture());

    if (crew) REButton(Index).setVisible(false);
    int attitude = S.ReentryAttitude + (Index == 0 ? -1 : 1);
    if (attitude < 0) attitude = kAttitudes - 1;
    if (attitude > kAttitudes - 1) attitude = 0;
    S.ReentryAttitude = static_cast<int16_t>(attitude);
    const int offset = S.ReentryEllipseOffsets.get(attitude);

    const int capsule = attitude <= 9 ? attitude : kAttitudes - 1 - attitude;
    csmtilt.setPicture(prog_.frmTime.CSMbaby(capsule).Picture());
    app().doEvents();

    pen(ReentryScreen, 15, 5);
    ReentryScreen.Ellipse(S.AttitudeEllipseLeft, S.AttitudeEllipseTop + offset,
                          S.AttitudeEllipseRight, S.AttitudeEllipseBottom - offset);
    pen(ReentryScreen, 1, 3);
    ReentryScreen.Ellipse(S.TargetEllipseLeft, S.TargetEllipseTop, S.TargetEllipseRight,
                          S.TargetEllipseBottom);
    drawMarker(ReentryScreen, S, attitude);

    REButton(Index).setVisible(true);
    ReentryScreen.setForeColor(plat::qbColor(2));
    app().doEvents();
}

void frmLunarForm::QuilsEllipseFix(int16_t Index) {
    if (Index == 0 || Index == 1) REButton_Click(Index);
}

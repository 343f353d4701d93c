// The picture sequences of the console displays: the CSM external camera and its noise, the LM
// window camera, the attitude ball, and the trajectory dot's error after wrong gimbal rates.
#include <cstdint>
#include <limits>
#include <string>

#include "frame/console_front.h"
#include "platform/platform.h"
#include "systems/systems.h"

namespace {

// The external camera's view by mission phase, as a cell of CameraPictures: the Earth, the
// stars, the Moon. Phases 0 and 11 choose for themselves; the others show nothing new.
struct PhaseView {
    int16_t phase;
    int cell;
};
constexpr int kEarth = 16, kStars = 17, kMoon = 18;
constexpr PhaseView kPhaseViews[] = {
    {1, kEarth}, {2, kEarth}, {4, kStars}, {10, kStars}, {5, kMoon}, {8, kMoon}, {9, kMoon},
};
constexpr int16_t kPadPhase = 0, kReentryPhase = 11;
// The pad views are cells 1..14, shown in turn.
constexpr int16_t kPadViews = 14;

// The LM window camera's two sequences: a file prefix and the frames it has; the frame after
// the last wipes the display.
struct WindowSequence {
    int16_t phase;
    int16_t MissionState::*enabled;
    const char* prefix;
    int16_t frames;
    bool endsTheCamera;
};
constexpr WindowSequence kWindowSequences[] = {
    {6, &MissionState::LMLandingCameraOn, "\\panels\\lmcamera\\landing\\landcam", 6, false},
    {7, &MissionState::LMLiftoffCameraOn, "\\panels\\lmcamera\\liftoff\\", 9, true},
};

constexpr int16_t kBallFrames = 12;

template <class T> void countUp(T& counter) {
    if (counter < std::numeric_limits<T>::max()) ++counter;
}

} // namespace

void Systems::CAMERA() {
    MissionState& S = S_;
    if (!front_.csmPanel(2)) return;
    int cell = -1;
    if (S.MissionPhase == kPadPhase) {
        if (S.MissionClock > 0) {
            cell = kEarth;
        } else {
            if (++PadCameraIndex > kPadViews) PadCameraIndex = 1;
            cell = PadCameraIndex;
        }
    } else if (S.MissionPhase == kReentryPhase) {
        if (S.ReentryActive == 0) {
            cell = kEarth;
        } else {
            // One draw in five leaves the picture as it is.
            const int r = static_cast<int>(5 * platform_.random.Rnd()) + 1;
            if (r <= 4) front_.loadCameraPicture(S.AssetDrive + S.ReentryViewPictures.get(r - 1));
            return;
        }
    } else {
        for (const PhaseView& v : kPhaseViews)
            if (v.phase == S.MissionPhase) cell = v.cell;
    }
    if (cell >= 0) front_.loadCameraPicture(S.AssetDrive + S.CameraPictures.get(cell));
}

void Systems::CameraViews() {
    const MissionState& S = S_;
    countUp(SnowFrame);
    std::string path;
    if (S.ReentryFramesOn == 0) {
        if (SnowFrame > 2) SnowFrame = 0;
        path = S.CSMSnowPictures.get(SnowFrame);
    } else if (S.ReentryFramesOn == 1) {
        if (SnowFrame > 3) SnowFrame = 0;
        path = S.ReentryFramePictures.get(SnowFrame);
    } else {
        return;
    }
    // These paths carry their drive; a missing picture leaves the last one.
    front_.showCameraPicture(pictures_.load(path));
}

void Systems::lmCamera() {
    MissionState& S = S_;
    if (!front_.lm()) return;
    countUp(WindowCameraFrame);
    front_.clearLMRadarDisplay();
    for (const WindowSequence& q : kWindowSequences) {
        if (S.MissionPhase != q.phase || S.*q.enabled == 0) continue;
        if (WindowCameraFrame == 1) WindowCameraFolder = S.AssetDrive + q.prefix;
        if (WindowCameraFrame >= 1 && WindowCameraFrame <= q.frames) {
            front_.loadLMRadarDisplay(WindowCameraFolder + std::to_string(WindowCameraFrame) +
                                      ".bmp");
        } else if (WindowCameraFrame == q.frames + 1) {
            front_.clearLMRadarDisplay();
            if (q.endsTheCamera) S.LMCameraRunning = 0;
        }
        return;
    }
}

void Systems::update8() {
    MissionState& S = S_;
    if (front_.flightScreen()) return;
    if (++S.EightBallFrame >= kBallFrames) S.EightBallFrame = 0;
    // Only the balls of the first panels turn; elsewhere the frame moves on unseen.
    if (front_.csmPanel(1) || front_.lmPanel(1)) front_.showBall(S.EightBallFrame);
}

void Systems::gimbalError() {
    MissionState& S = S_;
    if (front_.flightScreen()) return;
    plat::Random& rnd = platform_.random;
    const auto draw = [&] {
        rnd.Randomize(platform_.clock.secondsSinceMidnight());
        return static_cast<int16_t>(4 - (1 + static_cast<int>(6 * rnd.Rnd())));
    };
    S.GimbalErrorTop = draw();
    S.GimbalErrorLeft = draw();
}

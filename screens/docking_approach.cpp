// The docking approach: each tick closes the range by the closing rate, drifts the target with
// the field, picks the target's frame by range and, at contact, decides between the close-in
// screen, a crash and a miss; the result goes back to the timeline as a clock value.
#include "frame/program.h"
#include "platform/legacy/numeric.h"
#include "platform/legacy/text.h"
#include "screens/docking.h"

namespace {

// Target frames by range (after this tick's change); a range in no band keeps the frame.
struct FrameBand {
    int16_t low, high, frame;
};
constexpr FrameBand kFrameBands[] = {
    {132, 140, 18}, {122, 130, 17}, {112, 120, 16}, {102, 110, 15}, {92, 100, 14}, {82, 90, 13},
    {72, 80, 12},   {62, 70, 11},   {52, 60, 10},   {42, 50, 9},    {32, 40, 8},
};

// Where the target must lie at contact, both ends included.
struct ContactWindow {
    int32_t xLow, xHigh, yLow, yHigh;
};
constexpr ContactWindow kLmOnStageWindow{-35, 235, -160, 90}; // phase 2
constexpr ContactWindow kCsmWindow{-84, 183, -226, 49};       // phase 7 and above

// Closing rates at contact: -2..0 docks; -3 and faster is too fast.
constexpr int16_t kGoodRateLow = -2, kGoodRateHigh = 0;

// The clock values the timeline takes the result up at.
struct HandBack {
    int16_t firstPhase, lastPhase, docked, lost;
};
constexpr HandBack kHandBacks[] = {{2, 6, 615, 565}, {7, 9, 2185, 2175}};

constexpr int16_t kRcsPulseLimit = 150;
constexpr int32_t kNoTarget = 999;

} // namespace

void dockingForm::Timer1_Timer() {
    MissionState& S = prog_.S;
    if (S.DockingRCSPulses >= kRcsPulseLimit) Check_For_Crash(kNoTarget, kNoTarget);
    if (ApproachStarted == 0) {
        TargetSpriteX = 499;
        TargetSpriteY = 50;
        S.DriftX = 2;
        S.DriftY = 1;
        ApproachStarted = -1;
    }
    S.AmbienceLoop = 4;
    closerate.setCaption(plat::CStr(int32_t{S.ClosingRate}));
    distance.setCaption(plat::CStr(int32_t{DockingRange}));
    UpdateBackground();
    if (DockingRange <= 0) {
        MissedPass = 1;
        plat::storeInt16(S.ClosingRate, -static_cast<double>(S.ClosingRate));
        distance.setCaption("missed");
    }
    if (MissedPass == 1 && (TargetSpriteX > 500 || TargetSpriteX < -300 ||
                            (TargetSpriteY > 200 && TargetSpriteY < 320)))
        MissedPass = 0;
    plat::addInt16(DockingRange, S.ClosingRate);
    for (const FrameBand& b : kFrameBands)
        if (DockingRange >= b.low && DockingRange <= b.high) TargetFrame = b.frame;
    if (DockingRange >= -1 && DockingRange <= 1) {
        Check_For_Crash(TargetSpriteX, TargetSpriteY);
        return;
    }

    if (TargetFrame >= 6 && TargetFrame <= 18) {
        const auto f = static_cast<size_t>(TargetFrame);
        const bool lmOnStage = S.MissionPhase == 2;
        PicImage.loadPicture(lmOnStage ? S4BFramePaths[f] : CSMFramePaths[f]);
        PicMask.loadPicture(lmOnStage ? S4BMaskPaths[f] : CSMMaskPaths[f]);
    }
    const int64_t x = int64_t{TargetSpriteX} - S.DriftX;
    if (x >= INT32_MIN && x <= INT32_MAX) TargetSpriteX = static_cast<int32_t>(x);
    plat::storeInt16(TargetSpriteY, static_cast<double>(TargetSpriteY) - S.DriftY);
    wrapToField(TargetSpriteX, TargetSpriteY);
    composeWindow(MissedPass != 1);
    resetPad();
    joystickSteers(true);
}

void dockingForm::Check_For_Crash(int32_t xtoken, int32_t ytoken) {
    MissionState& S = prog_.S;
    plat::Form* closeIn = nullptr;
    if (xtoken != kNoTarget || ytoken != kNoTarget) {
        S.AmbienceLoop = 999;
        const ContactWindow* w = S.MissionPhase == 2   ? &kLmOnStageWindow
                                 : S.MissionPhase >= 7 ? &kCsmWindow
                                                       : nullptr;
        if (w == nullptr) return;
        const bool inside =
            xtoken >= w->xLow && xtoken <= w->xHigh && ytoken >= w->yLow && ytoken <= w->yHigh;
        const bool good = S.ClosingRate >= kGoodRateLow && S.ClosingRate <= kGoodRateHigh;
        const bool fast = S.ClosingRate < kGoodRateLow;
        if (inside && good) {
            prog_.frmTime.masterTimer.setEnabled(false);
            Timer1.setEnabled(false);
            Hide();
            const int16_t window = S.MissionPhase == 2 ? 10 : 11;
            prog_.app.trace(std::string("docking contact, close-in screen ") +
                            (window == 10 ? "Dock2LM" : "Dock2CSM"));
            if (closeInScreen) closeIn = closeInScreen(window);
            if (closeIn != nullptr) closeIn->Show();
        } else if (inside && fast && w == &kLmOnStageWindow) {
            prog_.frmTime.PlayAVI("death\\shot33.avi", 3);
            distance.setCaption("crashed");
            Timer1.setEnabled(false);
            S.ClosingRate = 0;
            S.CrewLost = -1;
        } else {
            // Outside the window, too fast for the CSM's window, or the range opening again
            // after a miss: the approach goes on.
            distance.setCaption("missed");
            return;
        }
    }
    if (closeIn != nullptr) {
        S.UnloadAllowed = -1;
        closeIn->unload();
        S.UnloadAllowed = 0;
    }
    prog_.frmTime.masterTimer.setEnabled(true);
    Hide();
    handBack();
    Hide();
}

void dockingForm::handBack() {
    MissionState& S = prog_.S;
    for (const HandBack& h : kHandBacks) {
        if (S.MissionPhase < h.firstPhase || S.MissionPhase > h.lastPhase) continue;
        const int16_t value = S.CrewLost == -1 ? h.lost : h.docked;
        if (S.MissionClock != value) prog_.app.trace("docking hands back " + std::to_string(value));
        S.MissionClock = value;
        S.StageTick = 5;
        S.DockingScreenClosing = -1;
        S.DockingPending = 0;
    }
}

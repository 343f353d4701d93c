// The mission's run loop: the start of the run, one pass after another while the mission runs,
// and the end of the mission with its verdict.
#include <array>
#include <cmath>

#include "frame/play_sound.h"
#include "frame/program.h"
#include "frame/run_loop_pacing.h"

namespace {

// Where the LM console's load puts its panels (Left, Top in twips).
constexpr double kLMRestLeft[] = {30, -60, -50};
constexpr double kLMRestTop[] = {-120, -60, -30};

struct ShakeStep {
    int16_t value;   // PanelShake
    double vertical; // twips either side of the rest Top
    double horizontal;
};
constexpr ShakeStep kShakes[] = {{1, 50, 0}, {2, 0, 10}, {3, 25, 0}};

const ShakeStep* shakeOf(int16_t value) {
    for (const ShakeStep& s : kShakes)
        if (s.value == value) return &s;
    return nullptr;
}

int randomDigit(plat::Random& rnd) {
    return static_cast<int>(10 * rnd.Rnd());
}

} // namespace

void frmTimeForm::Main() {
    startRun();
    while (prog_.S.RunState == 1) pass();
    endOfMission();
}

void frmTimeForm::startRun() {
    MissionState& S = prog_.S;
    plat::Application& app = prog_.app;
    frmLunarForm& csm = prog_.frmLunar;

    app.setPassRate(kRunLoopPassRate);
    app.doEvents();
    S.ClockDisplayOn = -1;
    S.OmniBandOn = -1;
    S.OnPad = -1;
    S.ClockOnHold = 0;
    S.HoldReason = 999;
    S.ClockRunning = 1;
    S.RunState = 1;
    S.StageTick = 5;
    S.BurnRetries = 0;
    masterTimer.setEnabled(true);
    S.ReentryFramesOn = 0;

    plat::PictureBox* csmPanels[] = {&csm.Picture1, &csm.Picture2, &csm.Picture3};
    for (int v = 1; v <= 3; ++v) {
        restLeft_[v] = std::round(csmPanels[v - 1]->Left());
        restTop_[v] = std::round(csmPanels[v - 1]->Top());
    }
    for (int v = 4; v <= 6; ++v) {
        restLeft_[v] = kLMRestLeft[v - 4];
        restTop_[v] = kLMRestTop[v - 4];
    }

    prog_.front.showBall(0);
    prog_.systems.launchrates();

    prog_.BackDrop.BackText.setCaption("Please Standby...");
    app.doEvents();
    TopperOn(3);

    // The attitude rates start from a fixed lead digit, the rest drawn in place order.
    plat::Random& rnd = app.platform().random;
    std::array<int16_t, 4> pitch{4, 4, 0, 0}, yaw{0, 0, 0, 0}, roll{5, 0, 0, 0};
    for (int i = 2; i <= 3; ++i) pitch[i] = static_cast<int16_t>(randomDigit(rnd));
    for (int i = 1; i <= 3; ++i) yaw[i] = static_cast<int16_t>(randomDigit(rnd));
    for (int i = 1; i <= 3; ++i) roll[i] = static_cast<int16_t>(randomDigit(rnd));
    prog_.front.showReadout(Readout::PitchRate, pitch);
    prog_.front.showReadout(Readout::YawRate, yaw);
    prog_.front.showReadout(Readout::RollRate, roll);

    // Switched on without the press protocol: no click, no awaited-switch bookkeeping.
    struct StartSwitch {
        int panel;
        int index;
    };
    static constexpr StartSwitch kStartSwitches[] = {{2, 34}, {2, 28}, {3, 16}, {3, 8}, {3, 15}};
    for (const StartSwitch& sw : kStartSwitches) {
        if (sw.panel == 2) {
            csm.imgCSM2bf(sw.index).loadPicture(S.CSMPanel2OnPictures.get(sw.index));
            S.CSMPanel2Switches.set(sw.index, 6);
        } else {
            csm.imgCSM3bf(sw.index).loadPicture(S.CSMPanel3OnPictures.get(sw.index));
            S.CSMPanel3Switches.set(sw.index, 6);
        }
    }

    ShowPic(1);
}

void frmTimeForm::pass() {
    MissionState& S = prog_.S;
    Systems& sys = prog_.systems;

    panelShake();

    if (S.AltitudeCountOn == 1) sys.altitude();
    if (prog_.timeline.LMAscentCountOn == -1) sys.lmUP();
    if (prog_.timeline.LMDescentCountOn == -1) sys.lmDown();
    if (S.VelocityCountOn == 1) sys.velocity();

    if (S.StageTick == 5 && S.ClockOnHold != 0)
        holdPrompt();
    else {
        if (S.ClockOnHold == 0) holdPrompted_ = false;
        dispatch();
    }

    // A flight screen or a clip may have set its own pace inside the last pass.
    if (prog_.app.passRate() != kRunLoopPassRate) prog_.app.setPassRate(kRunLoopPassRate);
    prog_.app.doEvents();

    if (S.RunState == 1 && !prog_.front.flightScreen()) refresh();
}

void frmTimeForm::panelShake() {
    MissionState& S = prog_.S;
    plat::PictureBox* const inFront = prog_.front.panel();
    if (inFront == nullptr) {
        if (prog_.front.flightScreen()) S.PanelShake = 0;
        return;
    }
    plat::Control& pic = *inFront;
    const double restLeft = restLeft_[S.ConsoleView];
    const double restTop = restTop_[S.ConsoleView];
    const double sign = shakeSign_ == 0 ? 1 : -1;
    const ShakeStep* shake = shakeOf(S.PanelShake);

    bool moved = false;
    if (shake && shake->vertical != 0) {
        pic.setTop(restTop + sign * shake->vertical);
        moved = true;
    } else if (pic.Top() != restTop) {
        pic.setTop(restTop);
    }
    if (shake && shake->horizontal != 0) {
        pic.setLeft(restLeft + sign * shake->horizontal);
        moved = true;
    } else if (pic.Left() != restLeft) {
        pic.setLeft(restLeft);
    }
    if (moved) shakeSign_ = static_cast<int16_t>(1 - shakeSign_);
}

// Decision: the first prompt of a hold comes at once, then one every five master ticks, so that
// the crew has time to set the switch each prompt names.
void frmTimeForm::holdPrompt() {
    const int32_t ticks = prog_.S.TickCount;
    if (holdPrompted_ && ticks - lastPromptTick_ < kHoldPromptTicks) return;
    holdPrompted_ = true;
    lastPromptTick_ = ticks;
    prog_.timeline.MainAlternate();
}

void frmTimeForm::dispatch() {
    MissionState& S = prog_.S;
    if (S.StageTick != 5 || S.MissionClock == lastDispatched_) return;
    lastDispatched_ = S.MissionClock;
    prog_.systems.Update_Update();
    // A value reached while an abort is announced counts as dispatched: its step is lost.
    if (S.AbortPending != 0) return;
    if (const Timeline::Script script = Timeline::scriptOf(S.MissionClock))
        (prog_.timeline.*script)();
    else
        prog_.timeline.countdownStep(S.MissionClock);
}

void frmTimeForm::refresh() {
    MissionState& S = prog_.S;
    Systems& sys = prog_.systems;
    if (prog_.front.csm()) {
        sys.UpdateBatt();
        sys.UpdateEngines();
        if (prog_.front.csmPanel(2) && S.ExternalCameraAvailable == 0 &&
            S.CSMPanel2Switches.get(21) == 6)
            sys.CameraViews();
    }
    sys.updateWarn();
    sys.updateGauge();
}

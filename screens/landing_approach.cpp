// The flight screen's landing approach: the LM flies over a wireframe of the landing-site
// terrain, one tick a second, until below 500 the touchdown screen takes over; the outcome then
// goes back to the timeline as a clock value (1660 a failed approach, 1670 a landing).
#include <cmath>

#include "frame/play_sound.h"
#include "frame/program.h"
#include "platform/legacy/numeric.h"
#include "platform/legacy/text.h"
#include "screens/docking.h"

namespace {

constexpr const char* kTerrainFile = "\\landsite\\terrain.dat";
constexpr const char* kSweepSound = "\\sfx\\55sfx27.wav";
constexpr const char* kRcsThrust = "\\sfx\\rcstrst.wav";
constexpr int16_t kTouchdownWindow = 9;
constexpr int16_t kFailedClock = 1660, kLandedClock = 1670;
// The window must stay this far inside the terrain.
constexpr int16_t kGridXLow = 32, kGridXHigh = 268, kGridYLow = 32, kGridYHigh = 368;
constexpr int kThrottleKeyStep = 5;
constexpr int16_t kKeyPageUp = 33, kKeyPageDown = 34;

// The landing outcomes: what each sets before the common tail.
struct Outcome {
    int16_t result;
    bool clips;     // the two success clips, before anything else
    int16_t landed; // LMLanded (0: untouched)
    int16_t onTarget;
    bool enableFirst; // the master timer before the unload (else after the flags)
};
// Results 1 and 2 have no row, so collision ignores them. Result 0 leaves LMLanded and
// LandedOnTarget as they were; only 4 sets both to -1.
constexpr Outcome kOutcomes[] = {
    {0, false, 0, 0, false},
    {3, false, -1, 0, true},
    {4, true, -1, -1, false},
    {5, false, -1, 0, false},
};

// The drifts are wide cells that only a very long hold could fill.
void pulse(int32_t& drift, int by) {
    // At either end of the int32 range the pulse is dropped, since adding it would be signed
    // overflow.
    if ((by > 0 && drift < INT32_MAX) || (by < 0 && drift > INT32_MIN)) drift += by;
}

std::string number(double v) {
    return plat::CStr(v);
}

} // namespace

void dockingForm::loadYvals() {
    const auto host = prog_.app.platform().drives.resolve(prog_.S.AssetDrive + kTerrainFile);
    const int read = loadTerrainFile(host, TerrainHeights);
    prog_.app.trace("terrain " + std::to_string(read) + " values");
}

void dockingForm::blueLine(int16_t whatLine) {
    wireframe.setRowColours(whatLine);
}

void dockingForm::disScreen() {
    MissionState& S = prog_.S;
    const Wireframe::Hooks hooks{[this] { joyPolling(); }, [this] { prog_.app.doEvents(); },
                                 [&S] { return S.DockingScreenClosing != 0; }};
    plat::Application& app = prog_.app;
    const int outerPassRate = app.passRate();
    app.setPassRate(kLandingDrawPassRate);
    const bool drawn = wireframe.draw(picBackground.surface(), ViewHeights, ViewMarks, ZoomStep,
                                      ZoomFactor, hooks);
    // The outer rate is put back before the test below, so an abandoned drawing does not leave the
    // pump at the landing pace.
    app.setPassRate(outerPassRate);
    if (!drawn) return;
    for (int k = 0; k < 4; ++k) auxjoy(k).setEnabled(true);
    for (int k = 0; k < 2; ++k) Command2(k).setEnabled(true);
    playSound(S, prog_.sound, S.AssetDrive + kSweepSound, 3, kPlayOnce);
}

void dockingForm::VScroll1_Change() {
    MissionState& S = prog_.S;
    S.LandingThrottle = static_cast<int16_t>(VScroll1.Value());
    const int v = S.LandingThrottle;
    // Splits the value into digits: 75 gives 5, 7 and 0, while 100 first gives a tens value of 10,
    // which becomes 0 with a hundred of 1.
    const int u = v % 10;
    int t = (v - u) / 10, h = 0;
    if (t >= 10) {
        t -= 10;
        h = 1;
    }
    const int digits[] = {u, t, h};
    for (int k = 0; k < 3; ++k)
        dockThrust(k).setPicture(prog_.frmTime.imgdnum(digits[k]).Picture());
}

bool dockingForm::landingThrottleKey(int16_t KeyCode) {
    if (KeyCode == kKeyPageDown)
        VScroll1.setValue(VScroll1.Value() + kThrottleKeyStep);
    else if (KeyCode == kKeyPageUp)
        VScroll1.setValue(VScroll1.Value() - kThrottleKeyStep);
    else
        return false;
    return true;
}

// Runs once from landstuff and again at each poll during the drawing, so a held button adds one
// pulse per poll. With neither button down, a tilted stick merely lights the pad.
void dockingForm::joyPolling() {
    MissionState& S = prog_.S;
    ReadJoystick(0, JoyReading);
    prog_.app.doEvents();
    const int16_t direction = joystickDirection(JoyReading);
    if (direction != kPadNone) JoyControl(direction);
    auto thrust = [&] { playSound(S, prog_.sound, S.AssetDrive + kRcsThrust, 3, kPlayOnce); };
    if (JoyReading.Buttons[1] != 0 && direction != kPadNone) {
        thrust();
        switch (direction) {
        case kPadUp:
            // Up makes DriftY negative, which here is no move over the ground: Timer2_Timer turns
            // it into less sink, then clears it.
            pulse(S.DriftY, -1);
            break;
        case kPadRight:
            pulse(S.DriftX, 1);
            break;
        case kPadDown:
            pulse(S.DriftY, 1);
            break;
        case kPadLeft:
            pulse(S.DriftX, -1);
            break;
        default:
            break;
        }
        LateralVelocity = static_cast<float>(33.0 * S.DriftX);
        JoyControl(direction);
    }
    if (JoyReading.Buttons[2] != 0 && (direction == kPadUp || direction == kPadDown)) {
        thrust();
        // Up lowers the closing rate, so GridY falls and the LM goes forward. The velocity has the
        // opposite sign: a rate of -2 gives 66.
        plat::addInt16(S.ClosingRate, direction == kPadUp ? -1 : 1);
        ForwardVelocity = static_cast<float>(-33 * S.ClosingRate);
    }
}

// The order matters: move the grid corner, show the read-outs, let landstuff judge the new
// position, draw, then apply the throttle. The true altitude and steering advice shown therefore
// come from the preceding tick.
void dockingForm::Timer2_Timer() {
    MissionState& S = prog_.S;
    // 1, 2
    plat::addInt16(GridY, S.ClosingRate);
    plat::addInt16(GridX, S.DriftX);
    // ZoomFactor is 0 until landstuff has run once, so 1 is used to avoid dividing by zero. At
    // factor 2 the LM's row is GridY + 8 + 24 / 2, or 20 rows on from the corner.
    const double z = ZoomFactor == 0 ? 1 : ZoomFactor;
    GroundY = static_cast<float>((GridY + ZoomOffset + 24 / z) * kCellUnits);
    GroundX = static_cast<float>((GridX + ZoomOffset + 16 / z) * kCellUnits);
    // 3: from the corner of the grid, in floating point throughout.
    const double a = ApproachAltitude;
    const float range = static_cast<float>(
        std::sqrt(a * a + double(GroundY) * GroundY + double(GroundX) * GroundX));
    const double rate = range == 0 ? 0
                                   : (double(GroundX) * LateralVelocity +
                                      double(GroundY) * ForwardVelocity + a * VerticalRate) /
                                         range;
    // 4
    Text1.setText("True Alt = " + plat::CStr(int32_t{TrueAltitude}));
    Text2.setText("Your X " + plat::CStr(int32_t{GridX} + 16));
    Text3.setText(SteeringText);
    Text4.setText("Your Y " + plat::CStr(int32_t{GridY} + 24));
    Text5.setText("Fwd Vel = " + plat::CStr(ForwardVelocity));
    Text6.setText("Lat Vel = " + plat::CStr(LateralVelocity));
    distance.setCaption(number(plat::Int(range)));
    closerate.setCaption(number(plat::Int(rate)));
    labeltime.setCaption(plat::CStr(int32_t{ApproachSeconds}));
    plat::addInt16(ApproachSeconds, 1);
    // 5 .. 9
    landstuff();
    // landstuff may have ended the approach, or events during its poll may have closed the screen;
    // going on would draw and enable controls on a hidden form.
    if (S.DockingScreenClosing != 0) {
        Timer2.setEnabled(false);
        return;
    }
    disScreen();
    if (S.DockingScreenClosing != 0) {
        Timer2.setEnabled(false);
        return;
    }
    resetPad();
    // 10: the sink or climb under the throttle; the change shows in the next tick's step.
    const float k = static_cast<float>(13 + 13 * (2.0 * S.LandingThrottle / 100));
    // The factor k runs from 13 at throttle 0 to 39 at 100. At 40 it is 23.4, so a trend of 1
    // without drift gives a vertical rate of -23, a sink.
    plat::storeInt16(SinkTrend, SinkTrend + 2.75 * S.DriftY);
    plat::storeInt16(VerticalRate,
                     -plat::Int(double(k * static_cast<float>(SinkTrend)) + 8.25 * S.DriftY));
    // The pulses count once; if kept, they would push the trend again at every tick.
    S.DriftY = 0;
    plat::addInt16(ApproachAltitude, VerticalRate);
    // Up to 45 the trend grows by 1 a tick, so the sink quickens while the throttle stays low; 46
    // to 54 clears it, and higher settings build a climb likewise. A trend of the other sign is
    // dropped first, so a reversal starts from 0.
    if (S.LandingThrottle <= 45) {
        if (SinkTrend < 0) SinkTrend = 0;
        plat::addInt16(SinkTrend, 1);
    } else if (S.LandingThrottle <= 54) {
        SinkTrend = 0;
    } else {
        if (SinkTrend > 0) SinkTrend = 0;
        plat::addInt16(SinkTrend, -1);
    }
}

void dockingForm::landstuff() {
    MissionState& S = prog_.S;
    // 1, 2, 3
    const ZoomRow& zoom = zoomFor(ApproachAltitude);
    ZoomLevel = zoom.level;
    ZoomStep = zoom.step;
    ZoomOffset = zoom.offset;
    ZoomFactor = static_cast<int16_t>(zoom.factor);
    if (zoom.handover) HandoverDue = true;
    blueLine(ZoomLevel);
    resampleView(TerrainHeights, GridX, GridY, zoom, ViewHeights, ViewMarks);
    // 4, 5
    plat::storeInt16(TerrainHeight, double(ViewHeights[kLanderViewRow][kLanderViewColumn]) /
                                        zoom.factor * kHeightStepUnits);
    // The view height includes what resampling adds: terrain 10 at step 2 is stored as 26, and 26
    // / 2 * 15.6 makes 202.8 to take off the approach altitude.
    plat::storeInt16(TrueAltitude, double(ApproachAltitude) - TerrainHeight);
    // Worked out again because the zoom may have changed since Timer2_Timer used the old one.
    GroundY = static_cast<float>((GridY + ZoomOffset + 24.0 / zoom.factor) * kCellUnits);
    GroundX = static_cast<float>((GridX + ZoomOffset + 16.0 / zoom.factor) * kCellUnits);
    // 6
    joyPolling();
    if (S.DockingScreenClosing != 0) return;
    // 7
    const double c = GroundX / kCellUnits, r = GroundY / kCellUnits;
    // 16 and 24 divide evenly by each zoom factor, so positions are whole cells and the equal case
    // can be met. Columns grow to starboard and rows grow astern, so the words name the way to the
    // site.
    const char* lateral = c < kSiteColumn ? "Starboard" : c == kSiteColumn ? "" : "Port";
    const char* foreAft = r < kSiteRow ? "Rev" : r == kSiteRow ? "" : "Fwd";
    SteeringText = std::string(foreAft) + " " + lateral;
    // 8
    if (GridX >= kGridXHigh || GridX <= kGridXLow || GridY >= kGridYHigh || GridY <= kGridYLow) {
        // The limits themselves count as outside: GridX 33 goes on, 32 fails. An LM that leaves
        // the area in the tick that would hand over has failed.
        collision(0);
        return;
    }
    if (!HandoverDue) return;
    // 9: the hand-over.
    S.DriftY = 0;
    // At step 4 the points beside the LM hold the marks of both cells they lie between, so a mark
    // one cell away, also diagonally, counts as the site.
    for (int i = kLanderViewRow - 1; i <= kLanderViewRow + 1; ++i)
        for (int j = kLanderViewColumn - 1; j <= kLanderViewColumn + 1; ++j)
            if (ViewMarks[i][j] != 0) S.LandingSiteBelow = -1;
    for (int k = 0; k < 4; ++k) auxjoy(k).setEnabled(false);
    for (int k = 0; k < 2; ++k) Command2(k).setEnabled(false);
    Timer2.setEnabled(false);
    prog_.frmTime.masterTimer.setEnabled(false);
    Hide();
    S.DockingScreenClosing = -1;
    S.ApproachHandover = -1;
    prog_.app.trace("landing hand-over, close-in screen Apland");
    plat::Form* touchdown = closeInScreen ? closeInScreen(kTouchdownWindow) : nullptr;
    if (touchdown == nullptr) touchdown = &prog_.Apland;
    touchdown->Show();
    // These flags are read as soon as Show returns, so the touchdown screen must have finished by
    // then. A lost crew outranks the pad, and the pad outranks the site.
    const int16_t outcome = S.CrewLost != 0           ? 0
                            : S.LandedOnPad != 0      ? 4
                            : S.LandingSiteBelow != 0 ? 5
                                                      : 3;
    collision(outcome);
}

void dockingForm::collision(int16_t Result) {
    MissionState& S = prog_.S;
    const Outcome* o = nullptr;
    for (const Outcome& row : kOutcomes)
        if (row.result == Result) o = &row;
    if (o == nullptr) return;
    auto unloadTouchdown = [&] {
        // closeInScreen is asked a second time, so a replacement must return the form it gave at
        // the hand-over, or a different one would be unloaded.
        plat::Form* touchdown = closeInScreen ? closeInScreen(kTouchdownWindow) : nullptr;
        if (touchdown == nullptr) touchdown = &prog_.Apland;
        S.UnloadAllowed = -1;
        touchdown->unload();
        S.UnloadAllowed = 0;
    };
    auto masterTimerOn = [&] { prog_.frmTime.masterTimer.setEnabled(true); };
    if (o->clips) {
        prog_.frmTime.PlayAVI("success\\shot19a.avi", 3);
        prog_.frmTime.PlayAVI("success\\shot19c.avi", 3);
    }
    if (Result == 0) {
        unloadTouchdown();
        masterTimerOn();
    } else if (o->enableFirst) {
        masterTimerOn();
        unloadTouchdown();
    }
    if (o->landed != 0) {
        S.LMLanded = o->landed;
        S.LandedOnTarget = o->onTarget;
    }
    if (Result != 0 && !o->enableFirst) {
        masterTimerOn();
        unloadTouchdown();
    }
    S.PathPlotRunning = 0;
    Hide();
    S.MissionPhase = 7;
    // A failure at the area bounds comes here without a hand-over, so the flag that stops
    // Timer2_Timer has to be set here too.
    S.DockingScreenClosing = -1;
    S.MissionClock = Result == 0 ? kFailedClock : kLandedClock;
    S.StageTick = 5;
    S.LandingPending = 0;
    prog_.app.trace("landing outcome " + std::to_string(Result) + ", hands back " +
                    std::to_string(S.MissionClock));
}

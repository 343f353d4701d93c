// The pad, FWD and REV and the joystick: pulses on the drift and the closing rate, the lit pad,
// and the joystick's reading and direction.
#include "frame/play_sound.h"
#include "frame/program.h"
#include "platform/legacy/numeric.h"
#include "screens/docking.h"

namespace {

// What a pad arrow does: the drift it adds and the lit pad it shows.
struct PadArrow {
    int dx, dy;
    bool lateral; // left and right also set the landing's lateral velocity
};
constexpr PadArrow kPadArrows[] = {{0, -1, false}, {1, 0, true}, {0, 1, false}, {-1, 0, true}};

constexpr const char* kRcsThrust = "\\sfx\\rcstrst.wav";
constexpr const char* kUpDownThrust = "\\sfx\\updwnrcs.wav";

// Adds to a drift cell, which holds whatever it is given (it widens rather than overflows).
void addDrift(int32_t& cell, int delta) {
    if ((delta > 0 && cell < INT32_MAX) || (delta < 0 && cell > INT32_MIN)) cell += delta;
}

} // namespace

void dockingForm::auxjoy_Click(int16_t Index) {
    MissionState& S = prog_.S;
    if (Index < 0 || Index > 3) return;
    for (int k = 0; k < 4; ++k) auxjoy(k).setVisible(false);
    const PadArrow& a = kPadArrows[Index];
    addDrift(S.DriftX, a.dx);
    addDrift(S.DriftY, a.dy);
    auxcon(0).setPicture(auxcon(Index + 1).Picture());
    if (a.lateral) LateralVelocity = static_cast<float>(S.DriftX) * 33;
    if (S.DockingRCSPulses < INT32_MAX) ++S.DockingRCSPulses;
    const bool upDown = S.MissionPhase == 6 && (Index == kPadUp || Index == kPadDown);
    playSound(S, prog_.sound, S.AssetDrive + (upDown ? kUpDownThrust : kRcsThrust), 3, kPlayOnce);
}

void dockingForm::Command2_Click(int16_t Index) {
    MissionState& S = prog_.S;
    if (Index == 0)
        plat::addInt16(S.ClosingRate, -1);
    else if (Index == 1)
        plat::addInt16(S.ClosingRate, 1);
    else
        return;
    if (S.MissionPhase == 6) ForwardVelocity = static_cast<float>(S.ClosingRate) * -33;
    playSound(S, prog_.sound, S.AssetDrive + (S.MissionPhase == 6 ? kUpDownThrust : kRcsThrust), 3,
              kPlayOnce);
}

void dockingForm::JoyControl(int16_t Index) {
    for (int k = 0; k < 4; ++k) auxjoy(k).setVisible(false);
    if (Index >= 0 && Index <= 3) auxcon(0).setPicture(auxcon(Index + 1).Picture());
}

void dockingForm::resetPad() {
    for (int k = 0; k < 4; ++k) auxjoy(k).setVisible(true);
    auxcon(0).setPicture(auxcon(5).Picture());
}

int16_t dockingForm::ReadJoystick(int32_t joystick, JoyState& state) {
    MissionState& S = prog_.S;
    plat::Joystick& stick = prog_.app.platform().joystick;
    // The capabilities are asked for on every read (the guard is only ever cleared); only
    // whether the stick answers matters.
    plat::JoystickState reading;
    if (S.JoystickCapsRead != -1) {
        S.JoystickCapsRead = 0;
        if (joystick != 0) return plat::kJoystickUnplugged;
    }
    const int result = stick.read(reading);
    if (result != 0) return static_cast<int16_t>(result);
    state.XPos = static_cast<int32_t>(reading.x);
    state.YPos = static_cast<int32_t>(reading.y);
    state.ZPos = 0;
    state.ButtonBits = static_cast<int32_t>(reading.buttons);
    for (int k = 1; k <= 4; ++k)
        state.Buttons[static_cast<size_t>(k)] = (state.ButtonBits >> (k - 1) & 1) != 0 ? -1 : 0;
    return 0;
}

int16_t dockingForm::joystickDirection(const JoyState& state) const {
    const int h = state.XPos < JoystickLowX ? -1 : state.XPos > JoystickHighX ? 1 : 0;
    const int v = state.YPos < JoystickLowY ? -1 : state.YPos > JoystickHighY ? 1 : 0;
    const int s = h + v;
    if (s == 1) return h == 1 ? kPadRight : kPadDown;
    if (s == -1) return v == -1 ? kPadUp : kPadLeft;
    return kPadNone;
}

namespace {

// A joystick pulse: a direction held with a button moves the drift or the closing rate.
struct JoyPulse {
    int16_t direction;
    int button;
    int dx, dy, rate;
};
constexpr JoyPulse kJoyPulses[] = {
    {kPadRight, 1, 1, 0, 0}, {kPadLeft, 1, -1, 0, 0}, {kPadDown, 1, 0, 1, 0},
    {kPadUp, 1, 0, -1, 0},   {kPadDown, 2, 0, 0, 1},  {kPadUp, 2, 0, 0, -1},
};

} // namespace

// The ticks' joystick poll: every pulse plays the thruster, and none counts as an RCS pulse.
void dockingForm::joystickSteers(bool rateButton) {
    MissionState& S = prog_.S;
    ReadJoystick(0, JoyReading);
    const int16_t direction = joystickDirection(JoyReading);
    if (direction != kPadNone) JoyControl(direction);
    for (const JoyPulse& p : kJoyPulses) {
        if (p.button == 2 && !rateButton) continue;
        if (p.direction != direction || JoyReading.Buttons[static_cast<size_t>(p.button)] == 0)
            continue;
        playSound(S, prog_.sound, S.AssetDrive + kRcsThrust, 3, kPlayOnce);
        addDrift(S.DriftX, p.dx);
        addDrift(S.DriftY, p.dy);
        if (p.rate != 0) plat::addInt16(S.ClosingRate, p.rate);
        if (p.button == 1) JoyControl(direction);
    }
}

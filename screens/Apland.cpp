// The touchdown screen's form, its set-up, its run loop and its ways out.
#include "screens/Apland.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/program.h"
#include "platform/graphics/blit.h"
#include "platform/legacy/numeric.h"

namespace {

constexpr int kFormWidthPx = 621, kFormHeightPx = 478;
// A top of 1000 lies far below the form's 478 px height, so a box parked there is out of view
// without being hidden.
constexpr int kBoxTop = 385, kBoxParked = 1000;
// fromVbColor() takes the bytes as blue, green, red, so 0x0000C0 is a red and 0x800000 a blue.
constexpr plat::Pixel kLampDark = plat::fromVbColor(0x004000);
constexpr plat::Pixel kReadingRed = plat::fromVbColor(0x0000C0);
constexpr plat::Pixel kTitleBlue = plat::fromVbColor(0x800000);

// Keys the player flies with: the arrows fire the thrusters, Page Up and Page Down move the
// throttle (the bar's value grows downward, so Page Down gives more thrust).
constexpr int16_t kKeyPageUp = 33, kKeyPageDown = 34, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39,
                  kKeyDown = 40;
constexpr int kThrottleKeyStep = 10;
// The joystick: off centre by more than this on one axis only is a direction; button 2 moves
// the throttle this much a pass.
constexpr int32_t kStickCentre = 32768, kStickDeadZone = 16384;
constexpr int kThrottleStickStep = 2;

// A rectangle in the form's scale units, which the constructor sets to pixels before it places
// anything.
struct Place {
    int x, y, w, h;
};

void place(plat::Control& c, const Place& p) {
    c.Move(p.x, p.y, p.w, p.h);
}

void caption(plat::Label& l, const char* text, Place p, int alignment = plat::kAlignLeft) {
    l.setCaption(text);
    l.setAlignment(alignment);
    place(l, p);
}

} // namespace

// Builds the whole screen in code: artwork first, then each control's look, place and handler,
// with endDesign() as the closing step. Nothing of the landing itself is set here; Form_Load()
// does that on each load.
AplandForm::AplandForm(Program& prog)
    : plat::Form(prog.app, "Apland"), Label5(*this, "Label5"), Shape10(*this, "Shape10"),
      CMD_Exit(*this, "CMD_Exit"), Label6(*this, "Label6"), MainFuel(*this, "MainFuel"),
      RCSFuel(*this, "RCSFuel"), Readings(*this, "Readings"), Label3(*this, "Label3"),
      SSCommand1(*this, "SSCommand1"), VScroll1(*this, "VScroll1"), Label2(*this, "Label2"),
      Tst(*this, "Tst"), Label1(*this, "Label1"), Picture1(*this, "Picture1"),
      Picture2(*this, "Picture2"), JetX(*this, "JetX"), JetY(*this, "JetY"), prog_(prog) {
    setCaption("Taurel 9 Landing");
    setScaleMode(plat::kScalePixels);
    // The size is given at 15 units to the pixel: 9315 / 15 = 621 and 7170 / 15 = 478, the two
    // form constants above.
    setWidth(9315);
    setHeight(7170);
    setBackColor(plat::fromVbColor(0xC0C0C0));

    SnapShot = art::drawLunarScene();
    // The form gets its own copy of the scene, while SnapShot stays a member that copyBoxToForm()
    // measures against.
    setPicture(std::make_shared<const plat::Surface>(SnapShot));
    LM = art::drawLander();
    Ded = art::drawDescentStage();
    Rtt = art::drawAntenna();
    VMflames = art::drawMainFlames();
    Vflames = art::drawVerticalFlames();
    Hflames = art::drawSideFlames();
    Explosions = art::drawImpactFrames();
    for (plat::Surface& n : art::drawNoise())
        Noises.push_back(std::make_shared<const plat::Surface>(std::move(n)));

    caption(Label5, "Lunar Contact", {0, 382, 52, 30}, plat::kAlignCenter);
    Shape10.setShape(plat::ShapeKind::Circle);
    Shape10.setFillStyle(plat::kFillSolid);
    Shape10.setFillColor(kLampDark);
    Shape10.setBorderColor(plat::fromVbColor(0x000000));
    place(Shape10, {7, 415, 36, 29});
    CMD_Exit.setCaption("L M 3");
    place(CMD_Exit, {0, 454, 50, 23});
    CMD_Exit.onClick = [this] { CMD_Exit_Click(); };

    const std::array<std::pair<const char*, Place>, 6> titles{{
        {"FUEL", {58, 386, 38, 14}},
        {"RCS", {58, 407, 38, 14}},
        {"ALT", {138, 458, 48, 14}},
        {"TARGET", {180, 458, 60, 14}},
        {"LVEL", {50, 458, 48, 14}},
        {"DVEL", {94, 458, 48, 14}},
    }};
    for (int i = 0; i < 6; ++i) {
        plat::Label& l = Label6.add(i);
        caption(l, titles[i].first, titles[i].second,
                i < 2 ? plat::kAlignRight : plat::kAlignCenter);
        l.setForeColor(kTitleBlue);
        l.setFontBold(true);
    }
    for (plat::Gauge* g : {&MainFuel, &RCSFuel}) {
        g->setForeColor(plat::fromVbColor(0x00A000));
        g->setBackColor(plat::fromVbColor(0x202020));
    }
    // The gauge limits equal the amounts Form_Load() fills in, so both start full; change them
    // together.
    MainFuel.setMax(1200);
    RCSFuel.setMax(1000);
    place(MainFuel, {98, 385, 134, 15});
    place(RCSFuel, {98, 406, 134, 15});

    const std::array<std::pair<const char*, int>, 4> readings{
        {{"lvel", 52}, {"dvel", 96}, {"alt", 140}, {"target", 184}}};
    for (int i = 0; i < 4; ++i) {
        plat::Label& l = Readings.add(i);
        caption(l, readings[i].first, {readings[i].second, 441, 52, 16}, plat::kAlignCenter);
        l.setForeColor(kReadingRed);
        l.setFontSize(9.75);
        l.setFontBold(true);
    }

    caption(Label3, "RCS", {259, 392, 28, 14}, plat::kAlignCenter);
    Label3.setFontBold(true);
    // The order is up, right, down, left. Form_KeyDown() and pollJoystick() pass the same indices
    // 0 to 3 to SSCommand1_Click(), so a reordering here would turn the controls around.
    const std::array<Place, 4> cross{
        {{287, 385, 29, 29}, {315, 413, 29, 29}, {287, 441, 29, 29}, {259, 413, 29, 29}}};
    for (int i = 0; i < 4; ++i) place(SSCommand1.add(i), cross[i]);
    SSCommand1.onClick = [this](int Index) { SSCommand1_Click(Index); };

    VScroll1.setMin(0);
    VScroll1.setMax(500);
    VScroll1.setSmallChange(1);
    VScroll1.setLargeChange(5);
    // The value is set before the handlers are attached below, so VScroll1_Change() does not run
    // during set-up.
    VScroll1.setValue(50);
    place(VScroll1, {354, 384, 28, 86});
    VScroll1.onChange = [this] { VScroll1_Change(); };
    VScroll1.onScroll = [this] { VScroll1_Scroll(); };

    caption(Label2, "Main Engine", {388, 392, 80, 16}, plat::kAlignCenter);
    Label2.setFontBold(true);
    caption(Tst, "thrst", {390, 432, 76, 22}, plat::kAlignCenter);
    Tst.setForeColor(plat::fromVbColor(0x0000FF));
    Tst.setFontSize(12);
    Tst.setFontBold(true);
    caption(Label1, "", {473, 388, 15, 85}, plat::kAlignCenter);
    Label1.setFontBold(true);

    for (plat::PictureBox* box : {&Picture1, &Picture2}) {
        box->setScaleMode(plat::kScalePixels);
        box->setBackColor(plat::fromVbColor(0x000000));
    }
    place(Picture1, {490, kBoxTop, 127, 85});
    place(Picture2, {490, kBoxParked, 127, 85});

    // Both timers stay off after set-up; once enabled, each waits a full 100 ms before its first
    // event.
    for (plat::Timer* t : {&JetX, &JetY}) {
        t->setInterval(100);
        t->setEnabled(false);
    }
    JetX.onTimer = [this] { JetX_Timer(); };
    JetY.onTimer = [this] { JetY_Timer(); };
    setKeyPreview(true);
    endDesign();
}

// Runs the whole landing: it resets the state, shows the form and then stays in Main() until the
// loop ends, so the load does not return before the landing is over.
void AplandForm::Form_Load() {
    MissionState& S = prog_.S;
    // 1
    S.ApproachHandover = 0;
    setLeft((plat::Screen.Width - Width()) / 2);
    setTop((plat::Screen.Height - Height()) / 2);
    // 2
    prog_.frmTime.TopperOn(9);
    // 3, 4
    ZeroInit();
    // These follow ZeroInit(), which clears them. Running becomes -1, the old language's True, and
    // that lets the loop in Main() start.
    MainFuelLeft = 1200;
    RCSUnits = 1000;
    Running = -1;
    // 5
    CameraOffsetX = static_cast<float>((Picture1.Width() - LM.picture.width()) / 2.0);
    CameraOffsetY = static_cast<float>((Picture1.Height() - LM.picture.height()) / 2.0 - 2);
    // 6
    Label1.setCaption("C\ra\rm\re\rr\ra");
    // 7, 8
    outerPassRate_ = app().passRate();
    app().setPassRate(3 * kTouchdownPassRate);
    // The handlers are attached by now, so moving the bar from another value runs
    // VScroll1_Change() at once. This has to come after ZeroInit(), which clears the throttle
    // fields.
    VScroll1.setValue(250);
    Show();
    // 9
    PositionLander();
    PositionLandingSite();
    traceStart();
    if (beforeRun) beforeRun();
    Main();
    app().setPassRate(outerPassRate_);
}

void AplandForm::ZeroInit() {
    // The burst values and the procedures' kept values stay as they were.
    Running = ExitRequested = HardLanding = OnGround = Landed = 0;
    LanderX = LanderY = CameraOffsetX = CameraOffsetY = 0;
    TargetX = TargetY = 0;
    MainFuelLeft = RCSUnits = 0;
    VelX = VelY = StepX = StepY = 0;
    ThrottleValue = 0;
    ThrottleTerm = GravityTerm = GravityEffect = 0;
    EngineOn = FlameBand = 0;
    UpPulse = DownPulse = RightPulse = LeftPulse = 0;
    UpFlameOn = DownFlameOn = RightFlameOn = LeftFlameOn = 0;
    UpFlameFrame = DownFlameFrame = RightFlameFrame = LeftFlameFrame = 0;
    MainFuelEmpty = RCSEmpty = 0;
    LVelReading = AltReading = TargetReading = 0;
    DVelReading = 0;
    TouchdownCountdown = ThrottleCutPending = NoiseView = 0;
    Passes = 0;
    // The landing result lives in the shared mission state, so an earlier landing's value would
    // otherwise carry over.
    prog_.S.LandedOnPad = 0;
}

// Draws the start at random. The draws come in a fixed order, x, sideways speed, then downward
// speed, with the target's x after them, so adding or moving one changes every later value for the
// same seed.
void AplandForm::PositionLander() {
    plat::Platform& p = app().platform();
    p.random.Randomize(p.clock.secondsSinceMidnight());
    // Rnd() is at least 0 and below 1, so this gives whole positions from 56 to 535.
    LanderX = static_cast<float>(plat::Int(p.random.Rnd() * 480) + 56);
    LanderY = 20;
    const float r = p.random.Rnd();
    // Folds the draw around one half, so the drift is never negative and at most 0.25: 0.75 gives
    // 0.125 and 0.3 gives 0.15.
    VelX = r >= 0.5f ? (1 - r) / 2 : r / 2;
    VelY = p.random.Rnd() / 4;
}

void AplandForm::PositionLandingSite() {
    TargetX = static_cast<int16_t>(plat::Int(app().platform().random.Rnd() * 480) + 56);
    TargetY = 310;
    // The target is placed in either case; only its markers depend on the flag.
    if (prog_.S.LandingSiteBelow != 0) drawMarkers(surface());
    app().doEvents();
}

// The start is drawn at random; a crew script reads here what a player sees of it.
void AplandForm::traceStart() {
    char line[160];
    std::snprintf(line, sizeof line, "touchdown lander %.0f %.0f drift %.4f %.4f target %d %d%s",
                  LanderX, LanderY, VelX, VelY, TargetX, TargetY,
                  prog_.S.LandingSiteBelow != 0 ? "" : " unmarked");
    app().trace(line);
}

// Repeats pass() until something clears Running, then settles the outcome. The exit button, the
// hidden mouse press and the landing logic all stop the loop through that one flag, which is
// tested between passes, so a pass in progress is finished first.
void AplandForm::Main() {
    MissionState& S = prog_.S;
    while (Running != 0) pass();
    // A hard touchdown loses the crew whatever was clicked while it was being judged.
    if (HardLanding != 0) {
        // After the exit button neither the explosion nor the film is shown, yet the crew is still
        // marked lost below.
        if (ExitRequested == 0) {
            // The explosion is drawn only where the form can show it; a lander past either side
            // gets a film instead.
            if (LanderX >= 0 && LanderX <= kFormWidthPx) {
                ExplosionSub();
            } else {
                plat::Random& rnd = app().platform().random;
                // Int(Rnd() * 2) is 0 or 1, so each film has an even chance.
                const bool first = static_cast<int>(plat::Int(rnd.Rnd() * 2)) == 1;
                prog_.frmTime.PlayAVI(first ? "death\\shot21.avi" : "death\\shot22.avi", 3);
            }
            Picture2.setPicture(nullptr);
        }
        S.CrewLost = -1;
        // Fires VScroll1_Change() before returning, unless the bar already stands at 0.
        VScroll1.setValue(0);
    }
    // Also true after an exit in flight, where CMD_Exit_Click() set the flag without a hard
    // landing.
    if (S.CrewLost == -1) return;
    app().doEvents();
}

void AplandForm::pass() {
    ++Passes;
    // Read first, so a throttle change from the stick has reached VScroll1_Change() before the
    // lander is moved.
    pollJoystick();
    UpdateLanderPosition();
    Calculations();
    CalculateGravityEffect();
    UpdateReadings();
}

// Leaving before the lander is on the ground costs the crew; at rest it simply ends the loop.
// ExitRequested tells Main() to skip the explosion.
void AplandForm::CMD_Exit_Click() {
    if (OnGround != -1) prog_.S.CrewLost = -1;
    ExitRequested = -1;
    Running = 0;
}

// A Ctrl+Alt press on the scene while the LM stands on the ground stops the loop and hides the
// screen; the loop then ends as after the exit button at rest.
void AplandForm::Form_MouseDown(int Button, int Shift, float X, float Y) {
    // Ctrl is 2 and Alt is 4 in the Shift mask. The test is for equality, so holding Shift as well
    // gives 7 and does nothing.
    constexpr int kCtrlAlt = 6;
    if (Shift == kCtrlAlt && OnGround != 0) {
        Running = 0;
        Hide();
    }
}

void AplandForm::Form_Unload(int16_t& Cancel) {
    // A non-zero Cancel keeps the form loaded, so it can be unloaded only once the mission state
    // allows it.
    if (prog_.S.UnloadAllowed != -1) Cancel = 1;
}

void AplandForm::Form_KeyDown(int16_t& KeyCode, int Shift) {
    switch (KeyCode) {
    case kKeyUp:
        SSCommand1_Click(0);
        break;
    case kKeyRight:
        SSCommand1_Click(1);
        break;
    case kKeyDown:
        SSCommand1_Click(2);
        break;
    case kKeyLeft:
        SSCommand1_Click(3);
        break;
    case kKeyPageDown:
        // setValue() clamps to the bar's range: from 495 the step of 10 ends at 500.
        VScroll1.setValue(VScroll1.Value() + kThrottleKeyStep);
        break;
    case kKeyPageUp:
        VScroll1.setValue(VScroll1.Value() - kThrottleKeyStep);
        break;
    default:
        // Other keys leave with their code intact, for the control that has the focus.
        return;
    }
    // Swallows the key. The scroll bar acts on Up, Down, Page Up and Page Down itself, so with the
    // focus it would otherwise step a second time.
    KeyCode = 0;
}

void AplandForm::pollJoystick() {
    plat::JoystickState stick;
    // A non-zero result means no reading; joyFireHeld_ then keeps its last state.
    if (app().platform().joystick.read(stick) != 0) return;
    const int32_t dx = static_cast<int32_t>(stick.x) - kStickCentre;
    const int32_t dy = static_cast<int32_t>(stick.y) - kStickCentre;
    const bool sideways = std::abs(dx) > kStickDeadZone, upDown = std::abs(dy) > kStickDeadZone;
    int direction = -1;
    // Exactly one axis has to be off centre, so diagonals and the rest position both give -1. With
    // x at 60000 and y at 32768, dx is 27232, above the dead zone of 16384, and the direction is
    // 1, right.
    if (sideways != upDown) direction = upDown ? (dy < 0 ? 0 : 2) : (dx > 0 ? 1 : 3);
    const bool fire = (stick.buttons & 1u) != 0;
    // Button 1 acts on the press only: holding it gives one click until it is seen released.
    // Button 2 below has no such memory and moves the throttle on every pass while held.
    if (fire && !joyFireHeld_ && direction >= 0) SSCommand1_Click(direction);
    joyFireHeld_ = fire;
    if ((stick.buttons & 2u) != 0 && (direction == 0 || direction == 2))
        VScroll1.setValue(VScroll1.Value() +
                          (direction == 0 ? kThrottleStickStep : -kThrottleStickStep));
}

void AplandForm::drawSprite(plat::Surface& dst, const art::Sprite& sprite, double x, double y) {
    int32_t px = 0, py = 0;
    // A coordinate that cannot be converted to a 32-bit integer leaves the surface as it was.
    if (!plat::tryCLng(x, px) || !plat::tryCLng(y, py)) return;
    const int w = sprite.picture.width(), h = sprite.picture.height();
    // The mask clears the figure's pixels to black and keeps the rest, then the picture is OR-ed
    // in. This needs a mask that is black inside the figure and white outside, a picture that is
    // black outside it, and this order of the two calls.
    plat::bitBlt(dst, px, py, w, h, sprite.mask, 0, 0, plat::Rop::And);
    plat::bitBlt(dst, px, py, w, h, sprite.picture, 0, 0, plat::Rop::Paint);
}

void AplandForm::drawMarkers(plat::Surface& dst) {
    // The antenna stands 40 to the right of the descent stage and 15 above it, and is drawn first,
    // so the stage covers it where they overlap.
    drawSprite(dst, Rtt, TargetX + 40, TargetY - 15);
    drawSprite(dst, Ded, TargetX, TargetY);
}

void AplandForm::copyBoxToForm(double x, double y) {
    int32_t px = 0, py = 0;
    if (!plat::tryCLng(x, px) || !plat::tryCLng(y, py)) return;
    const plat::Surface& box = Picture1.surface();
    // The box goes back only over the scene it was cut from: near the ground it reaches below
    // the scene, and that part would paint a dark band over the panel's edge.
    const int h = std::min(box.height(), SnapShot.height() - py);
    if (h <= 0) return;
    plat::bitBlt(surface(), px, py, box.width(), h, box, 0, 0, plat::Rop::Copy);
}

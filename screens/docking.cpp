// The flight screen's window: its layout, the choice and set-up of a mode at each load, the
// unload guard and the three screen buttons.
#include "screens/docking.h"

#include <cmath>
#include <memory>

#include "art/flight_screen.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

constexpr plat::Pixel kReadoutGreen = 0xFF00E000u;
constexpr plat::Pixel kWorkBlue = 0xFF000040u;
constexpr double kTw = 15; // twips to a pixel

// Moves the surface into a shared const picture, so that a control holding it can't draw on it
// through this pointer.
plat::Picture picture(plat::Surface s) {
    return std::make_shared<const plat::Surface>(std::move(s));
}

// The two docking approaches: the star field behind the target and the target's frames.
struct DockingSetUp {
    int16_t phase;
    const char* field;
    const char* frameStem;
    const char* frameEnd;
    const char* maskStem;
    const char* maskEnd;
    // These point at the form's own path tables, which setUpDocking fills with 18 paths apiece.
    FramePaths dockingForm::*frames;
    FramePaths dockingForm::*masks;
};

// A new phase needs a row here and also a place in the phase tests of Form_Load and Image1_Click.
constexpr DockingSetUp kDockingSetUps[] = {
    {2, "\\docking\\csm4\\strfld2.bmp", "\\docking\\s4b\\s4b", ".bmp", "\\docking\\mask\\s4b",
     "m.bmp", &dockingForm::S4BFramePaths, &dockingForm::S4BMaskPaths},
    {8, "\\docking\\csm4\\strfld3.bmp", "\\docking\\CSM\\csm", ".bmp", "\\docking\\cMask\\cMask",
     ".bmp", &dockingForm::CSMFramePaths, &dockingForm::CSMMaskPaths},
};

constexpr const char* kStarField = "\\panels\\starfind\\strfld4.bmp";
constexpr const char* kSightWindow = "\\panels\\starfind\\strfndw.bmp";
constexpr const char* kSightMask = "\\panels\\starfind\\strfndm.bmp";
constexpr const char* kLandingScreen = "\\landsite\\lmScren.bmp";

// The sight of the star finder: where the locked star must lie.
struct SightWindow {
    int16_t xLow, xHigh;
};
// Two separate x ranges count as on target, both with the same y range and with their end values
// included.
constexpr SightWindow kSightX[] = {{500, 533}, {-295, -267}};
constexpr int16_t kSightYLow = 456, kSightYHigh = 486;

// The calibrated joystick limits, in the 0..65535 units of the stick.
constexpr int32_t kJoyLowX = 6200, kJoyHighX = 40000, kJoyLowY = 14250, kJoyHighY = 45251;

// Keys that stand in for the pad, the buttons and the screen buttons.
struct KeyAction {
    int16_t keyCode;
    enum Kind { Pad, Thrust, Screen } kind;
    int16_t index;
};
// Searched in order by Form_KeyDown. Codes 37 to 40 are the arrow keys and 32 is the space bar; a
// letter key reports its capital's code, so F works with or without Shift. L and space reach the
// same button.
constexpr KeyAction kKeys[] = {
    {38, KeyAction::Pad, kPadUp},   {39, KeyAction::Pad, kPadRight}, {40, KeyAction::Pad, kPadDown},
    {37, KeyAction::Pad, kPadLeft}, {'F', KeyAction::Thrust, 0},     {'R', KeyAction::Thrust, 1},
    {'P', KeyAction::Screen, 0},    {'D', KeyAction::Screen, 1},     {'L', KeyAction::Screen, 2},
    {32, KeyAction::Screen, 2},
};

// Rnd gives a value from 0 up to but not including 1, so the result runs from 0 to n - 1: with n =
// 500, a value of 0.5 gives 250.
int16_t drawBelow(plat::Random& rnd, int n) {
    return static_cast<int16_t>(std::floor(static_cast<double>(n) * rnd.Rnd()));
}

} // namespace

dockingForm::dockingForm(Program& prog)
    : plat::Form(prog.app, "docking"), Picture4(*this, "Picture4"),
      picBackground(Picture4, "picBackground"), auxcon(Picture4, "auxcon"),
      auxjoy(auxcon.add(0), "auxjoy"), Command2(Picture4, "Command2"), Image1(Picture4, "Image1"),
      closerate(Picture4, "closerate"), distance(Picture4, "distance"),
      dockThrust(Picture4, "dockThrust"), VScroll1(Picture4, "VScroll1"), Text1(Picture4, "Text1"),
      Text2(Picture4, "Text2"), Text3(Picture4, "Text3"), Text4(Picture4, "Text4"),
      Text5(Picture4, "Text5"), Text6(Picture4, "Text6"), labeltime(picBackground, "labeltime"),
      splattextbox(picBackground, "splattextbox"), starlock(Picture4, "starlock"),
      Timer1(*this, "Timer1"), Timer2(*this, "Timer2"), Timer3(*this, "Timer3"),
      picBGoriginal(*this, "picBGoriginal"), picWorkBG(*this, "picWorkBG"),
      picPitSprite(*this, "picPitSprite"), picPitMask(*this, "picPitMask"),
      PicImage(*this, "PicImage"), PicMask(*this, "PicMask"), PicWork(*this, "PicWork"),
      prog_(prog) {
    // Controls are laid out before handlers are bound, so setting the scroll bar's range can't
    // call into a half-built form.
    layOut();
    bindEvents();
    // Maps a window number to its close-in docking form, and other numbers to none. prog is held
    // by reference and so must outlive this form.
    closeInScreen = [&prog](int16_t window) -> plat::Form* {
        if (window == 10) return &prog.Dock2LM;
        if (window == 11) return &prog.Dock2CSM;
        return nullptr;
    };
    endDesign();
}

void dockingForm::layOut() {
    setCaption("Docking with the Lunar Module");
    setWidth(9600);
    setHeight(7140);
    setBackColor(plat::fromVbColor(0x000000));
    setKeyPreview(true);

    Picture4.Move(0, -15, 9600, 7200);
    Picture4.setBackColor(plat::fromVbColor(0x000000));
    Picture4.setPicture(picture(art::drawFlightConsole()));

    picBackground.Move(0, art::kViewTop * kTw, 640 * kTw, 346 * kTw);
    // This box's children, labeltime and splattextbox, are therefore placed in pixels, while those
    // of Picture4 are placed in twips.
    picBackground.setScaleMode(plat::kScalePixels);
    picBackground.setBackColor(plat::fromVbColor(0x000000));

    plat::PictureBox& pad = auxcon.add(0);
    pad.Move(art::kPadLeft * kTw, art::kPadTop * kTw, art::kPadWidth * kTw, art::kPadHeight * kTw);
    pad.setScaleMode(plat::kScalePixels);
    pad.setPicture(picture(art::drawPad(kPadNone)));
    for (int k = 0; k < 4; ++k) {
        const art::PadKey r = art::padKey(k);
        auxjoy.add(k).Move(r.x, r.y, r.w, r.h);
    }
    // The lit pads wait outside the visible area.
    for (int k = 1; k <= 5; ++k) {
        plat::PictureBox& store = auxcon.add(k);
        store.setVisible(false);
        store.setScaleMode(plat::kScalePixels);
        store.Move(0, 0, art::kPadWidth * kTw, art::kPadHeight * kTw);
        // Store k holds the pad with key k - 1 lit, so store 1 goes with key 0; store 5 holds the
        // unlit pad.
        store.setPicture(picture(art::drawPad(k == 5 ? kPadNone : k - 1)));
    }

    const char* thrustCaptions[] = {"FWD", "REV"};
    const double thrustLeft[] = {4110, 5295};
    for (int k = 0; k < 2; ++k) {
        plat::CommandButton& b = Command2.add(k);
        b.setCaption(thrustCaptions[k]);
        b.Move(thrustLeft[k], 6555, 1095, 375);
        b.setVisible(false);
    }
    const char* legends[] = {"PANEL CSM 2", "DOCK", "STAR FINDER"};
    for (int k = 0; k < 3; ++k) {
        plat::Image& b = Image1.add(k);
        b.setPicture(picture(art::drawScreenButton(legends[k])));
        // Steps of 58 pixels put the three buttons at 429, 487 and 545.
        b.Move((429 + 58 * k) * kTw, art::kButtonTop * kTw);
        b.setVisible(false);
    }

    for (plat::Label* l : {&closerate, &distance}) {
        l->setForeColor(kReadoutGreen);
        l->setBackStyle(plat::kBackTransparent);
        l->setFontSize(13.5);
        l->setAutoSize(true);
        l->setCaption("1000");
    }
    closerate.Move(art::kReadoutLeft * kTw, art::kCloseRateTop * kTw);
    distance.Move(art::kReadoutLeft * kTw, art::kDistanceTop * kTw);

    // Index 0 is the rightmost digit, the units, and index 2 the leftmost. setUpLandingApproach
    // counts on this order.
    const int thrustX[] = {531, 514, 501};
    for (int k = 0; k < 3; ++k) dockThrust.add(k).Move(thrustX[k] * kTw, art::kThrustTop * kTw);

    VScroll1.Move(6975, 6195, 270, 870);
    VScroll1.setMax(100);
    VScroll1.setLargeChange(10);

    plat::TextBox* texts[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    for (int k = 0; k < 6; ++k) {
        plat::TextBox& t = *texts[k];
        // A step of 1560 leaves 60 twips, or 4 pixels, between boxes 1500 wide.
        t.Move(150 + 1560.0 * k, 210, 1500, 300);
        t.setForeColor(kReadoutGreen);
        t.setBackColor(plat::fromVbColor(0x000000));
        t.setVisible(false);
    }
    labeltime.Move(590, 40, 40, 16);
    // VB colours keep red in the low byte, so this is red, not blue.
    labeltime.setForeColor(plat::fromVbColor(0x0000FF));
    labeltime.setBackStyle(plat::kBackTransparent);
    labeltime.setVisible(false);
    splattextbox.Move(170, 150, 300, 24);
    splattextbox.setForeColor(plat::fromVbColor(0x0000FF));
    splattextbox.setBackColor(plat::fromVbColor(0x000000));
    splattextbox.setVisible(false);
    starlock.setCaption("LOCK");
    starlock.Move(8880, 6345, 600, 375);
    starlock.setVisible(false);

    Timer1.setInterval(kDockingTickMs);
    Timer2.setInterval(kLandingTickMs);
    Timer3.setInterval(kStarFinderTickMs);
    // Intervals are set with the timers stopped; each mode's set-up later starts just its own.
    for (plat::Timer* t : {&Timer1, &Timer2, &Timer3}) t->setEnabled(false);

    // The working pictures are never shown.
    struct Store {
        plat::PictureBox& box;
        int w, h;
        plat::Pixel back;
    };
    const Store stores[] = {
        {picBGoriginal, 800, 600, 0xFF000000u}, {picWorkBG, 637, 324, kWorkBlue},
        {picPitSprite, 640, 347, 0xFF000000u},  {picPitMask, 640, 347, 0xFF000000u},
        {PicImage, 99, 94, 0xFF000000u},        {PicMask, 100, 96, 0xFFFFFFFFu},
        {PicWork, 139, 134, 0xFF000000u},
    };
    for (const Store& s : stores) {
        s.box.setVisible(false);
        s.box.setScaleMode(plat::kScalePixels);
        s.box.Move(0, 0, s.w * kTw, s.h * kTw);
        s.box.setBackColor(s.back);
    }
    picPitSprite.setPicture(picture(art::drawCockpitWindow(false)));
    picPitMask.setPicture(picture(art::drawCockpitWindow(true)));
    PicImage.setAutoSize(true);
    PicMask.setAutoSize(true);
    PicImage.setPicture(picture(art::drawFarTarget()));
    PicMask.setPicture(picture(art::drawFarTargetMask()));
}

void dockingForm::bindEvents() {
    Image1.onClick = [this](int i) { Image1_Click(static_cast<int16_t>(i)); };
    auxjoy.onClick = [this](int i) { auxjoy_Click(static_cast<int16_t>(i)); };
    Command2.onClick = [this](int i) { Command2_Click(static_cast<int16_t>(i)); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
}

// Chooses what the window is for on this load. Old timers stop and the view is hidden first, then
// one set-up fills in the state for its mode and starts its timer, and after that the window is
// shown. With no sighting pending and a phase outside 2, 6 and 8, the mode stays None and no timer
// is started.
void dockingForm::Form_Load() {
    MissionState& S = prog_.S;
    plat::Platform& platform = prog_.app.platform();

    platform.random.Randomize(platform.clock.secondsSinceMidnight());
    S.DockingScreenClosing = 0;
    for (plat::Timer* t : {&Timer1, &Timer2, &Timer3}) t->setEnabled(false);
    picBackground.setVisible(false);
    // A default view; the star finder and the landing approach load their own over it.
    picBackground.setPicture(picPitSprite.Picture());
    for (int k = 0; k < 3; ++k) Image1(k).setVisible(true);
    for (int k = 0; k < 2; ++k) Command2(k).setVisible(true);

    mode_ = FlightMode::None;
    // A pending star sighting wins over the mission phase.
    if (S.StarSightingPending != 0)
        setUpStarFinder();
    else if (S.MissionPhase == 2 || S.MissionPhase == 8)
        setUpDocking(S.MissionPhase);
    else if (S.MissionPhase == 6)
        setUpLandingApproach();

    loadJoystickLimits();

    picBackground.setVisible(true);
    prog_.frmTime.Center(*this);
    Show();
    prog_.frmTime.TopperOn(5);
    // Cleared again, so a closing request raised while the window was being shown is dropped.
    S.DockingScreenClosing = 0;
    if (mode_ == FlightMode::Landing) disScreen();
}

void dockingForm::setUpStarFinder() {
    MissionState& S = prog_.S;
    plat::Random& rnd = prog_.app.platform().random;
    mode_ = FlightMode::StarFinder;
    S.DriftX = 0;
    S.DriftY = 0;
    S.StarFinderOpened = -1;
    VScroll1.setVisible(false);
    picBGoriginal.loadPicture(S.AssetDrive + kStarField);
    Timer3.setEnabled(true);
    picBackground.loadPicture(S.AssetDrive + kSightWindow);
    picPitSprite.loadPicture(S.AssetDrive + kSightWindow);
    picPitMask.loadPicture(S.AssetDrive + kSightMask);
    starlock.setVisible(false);
    distance.setVisible(false);
    closerate.setVisible(false);
    for (int k = 0; k < 3; ++k) dockThrust(k).setVisible(false);
    // drawBelow gives 0 to 499, so the start lies between -1 and -500 and is never 0: a draw of
    // 249 gives -250. The next line does the same for -1 to -400.
    S.StarFieldStartX = static_cast<int16_t>(-(drawBelow(rnd, 500) + 1));
    S.StarFieldStartY = static_cast<int16_t>(-(drawBelow(rnd, 400) + 1));
    StarReadoutBias = drawBelow(rnd, 50);
}

void dockingForm::setUpDocking(int16_t phase) {
    MissionState& S = prog_.S;
    const DockingSetUp* set = nullptr;
    for (const DockingSetUp& d : kDockingSetUps)
        if (d.phase == phase) set = &d;
    // Returns before mode_ is set, so an unlisted phase leaves the mode at None and starts no
    // timer.
    if (set == nullptr) return;
    mode_ = FlightMode::Docking;
    VScroll1.setVisible(false);
    starlock.setVisible(false);
    S.DriftX = 0;
    S.DriftY = 0;
    S.ClosingRate = 0;
    DockingRange = 120;
    picBGoriginal.loadPicture(S.AssetDrive + set->field);
    // Entry 0 of both tables is left untouched, since frames count from 1. For phase 2, n = 7
    // gives \docking\s4b\s4b7.bmp and the mask \docking\mask\s4b7m.bmp after the drive.
    for (int n = 1; n <= 18; ++n) {
        const std::string k = std::to_string(n);
        (this->*set->frames)[static_cast<size_t>(n)] =
            S.AssetDrive + set->frameStem + k + set->frameEnd;
        (this->*set->masks)[static_cast<size_t>(n)] =
            S.AssetDrive + set->maskStem + k + set->maskEnd;
    }
    Timer1.setEnabled(true);
    for (plat::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) t->setVisible(false);
    labeltime.setVisible(false);
    splattextbox.setVisible(false);
    distance.setVisible(true);
    closerate.setVisible(true);
    for (int k = 0; k < 3; ++k) dockThrust(k).setVisible(false);
}

// The landing approach's start. Its tick, terrain and throttle come with the landing approach:
// the terrain is read where marked, and Timer2 and VScroll1 get their handlers there.
void dockingForm::setUpLandingApproach() {
    MissionState& S = prog_.S;
    plat::Random& rnd = prog_.app.platform().random;
    mode_ = FlightMode::Landing;
    VScroll1.setVisible(true);
    starlock.setVisible(false);
    S.DriftX = 0;
    S.DriftY = 0;
    S.ClosingRate = 0;
    picBackground.loadPicture(S.AssetDrive + kLandingScreen);
    ForwardVelocity = -200;
    ApproachAltitude = 1200;
    // The digits set further down show this same starting value, so the two must be changed
    // together.
    VScroll1.setValue(50);
    // GridX starts somewhere from 50 to 149 and GridY from 225 to 324.
    GridX = static_cast<int16_t>(drawBelow(rnd, 100) + 50);
    GridY = static_cast<int16_t>(drawBelow(rnd, 100) + 225);
    MeshShift = 0;
    MeshLeft = 47;
    MeshTop = 60;
    ClipToView = -1;
    ZoomFactor = 1;
    for (plat::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) t->setVisible(true);
    labeltime.setVisible(true);
    splattextbox.setVisible(true);
    ClipLeft = 50;
    ClipTop = 80;
    ClipRight = 575;
    ClipBottom = 320;
    // Loaded before Timer2 starts, so no landing tick can run ahead of it.
    loadYvals();
    Timer2.setEnabled(true);
    S.ApproachFlown = -1;
    ApproachAltitude = 1200;
    S.DriftX = 0;
    S.DriftY = 0;
    // These values replace the ones set above: -33 * -6 makes ForwardVelocity 198 in place of
    // -200.
    S.ClosingRate = -6;
    ForwardVelocity = static_cast<float>(-33 * S.ClosingRate);
    distance.setVisible(true);
    closerate.setVisible(true);
    const int digits[] = {0, 5, 0}; // the throttle's start, 050
    for (int k = 0; k < 3; ++k) {
        // Turns the order round to suit dockThrust, whose index 0 is the units: k = 1 shows the 5.
        dockThrust(k).setPicture(prog_.frmTime.imgdnum(digits[2 - k]).Picture());
        dockThrust(k).setVisible(true);
    }
}

void dockingForm::loadJoystickLimits() {
    // Tests for 1, unlike flags such as CSMLMDocked, which use -1. With any other value the limits
    // stay as they were.
    if (prog_.S.JoystickThresholdsOn != 1) return;
    JoystickHighX = kJoyHighX;
    JoystickLowX = kJoyLowX;
    JoystickLowY = kJoyLowY;
    JoystickHighY = kJoyHighY;
}

bool dockingForm::starInSight() const {
    // Works on the last recorded star position: (510, 470) is in sight, while (540, 470) and (510,
    // 490) are not.
    if (StarLastY < kSightYLow || StarLastY > kSightYHigh) return false;
    for (const SightWindow& w : kSightX)
        if (StarLastX >= w.xLow && StarLastX <= w.xHigh) return true;
    return false;
}

void dockingForm::Image1_Click(int16_t Index) {
    MissionState& S = prog_.S;
    switch (Index) {
    case 0: // PANEL CSM 2
        // Leaving needs a docking or a star lock; without either the press changes no console. The
        // request is left in the mission state, and the window isn't closed here.
        if (S.CSMLMDocked == -1 || S.StarLocked == -1) {
            S.TransferRequested = -1;
            S.CurrentConsole = 3;
            S.DockingScreenClosing = -1;
            // Phases 7 and 8 go to console 2, the rest to console 1.
            S.NextConsole = (S.MissionPhase == 8 || S.MissionPhase == 7) ? 2 : 1;
        }
        break;
    case 1: // DOCK
        if (S.MissionPhase == 2 || S.MissionPhase == 8) S.CSMLMDocked = -1;
        break;
    case 2: // STAR FINDER: a lock only on the finder's own screen, never on a stale position
        if (mode_ == FlightMode::StarFinder && starInSight()) {
            playSound(S, prog_.sound, S.AssetDrive + "\\sfx\\119sfx81.wav", 3, kPlayOnce);
            playSound(S, prog_.sound, S.AssetDrive + "\\warnings\\starlock.wav", 4, kPlayOnce);
            S.StarLocked = -1;
            prog_.app.trace("star locked");
        }
        break;
    default:
        break;
    }
    // Runs after every button. A lock taken in case 2 is used up within the same click: StarLocked
    // returns to 0, StarLockDone keeps the result, and the sighting is no longer pending, so the
    // next load goes by mission phase unless a new sighting is asked for.
    if (S.StarLocked != 0) {
        S.StarLocked = 0;
        S.StarSightingPending = 0;
        StarLockDone = -1;
    }
}

// Keys act through the same click handlers as the mouse and need their button to be visible, so a
// hidden one can't be worked from the keyboard. During landing the throttle keys get first call. A
// key that isn't in the table passes on unchanged.
void dockingForm::Form_KeyDown(int16_t& KeyCode, int Shift) {
    if (mode_ == FlightMode::Landing && landingThrottleKey(KeyCode)) {
        KeyCode = 0;
        return;
    }
    for (const KeyAction& k : kKeys) {
        if (k.keyCode != KeyCode) continue;
        switch (k.kind) {
        case KeyAction::Pad:
            // As the pad: one pulse until the next tick shows the click areas again.
            if (auxjoy(k.index).Visible() && auxcon(0).Visible()) auxjoy_Click(k.index);
            break;
        case KeyAction::Thrust:
            if (Command2(k.index).Visible() && Command2(k.index).Enabled()) Command2_Click(k.index);
            break;
        case KeyAction::Screen:
            if (Image1(k.index).Visible()) Image1_Click(k.index);
            break;
        }
        // Zero swallows the key, even when its button was hidden, so the control with the focus
        // doesn't act on it too.
        KeyCode = 0;
        return;
    }
}

// The request is dropped whether or not the unload goes ahead.
void dockingForm::Form_Unload(int16_t& Cancel) {
    // Needs exactly -1; any other value keeps the window open.
    if (prog_.S.UnloadAllowed != -1) Cancel = 1;
    prog_.S.StarSightingPending = 0;
}

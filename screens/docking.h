#pragma once
// The flight screen: one borderless window in four modes, chosen at each load. In star-finder
// mode the crew drifts a star field behind a sight and locks a star; in the two docking modes
// the crew flies towards a target craft seen through the cockpit window; in the landing mode the
// LM flies over the landing-site terrain. The pad, FWD and REV and the joystick steer every mode.
//
// Two lifetimes: the fields below (the form-level values and the ticks' statics) last the whole
// run; the controls go back to their design at every load.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/toolkit/controls.h"
#include "screens/landing_view.h"
#include "screens/message_text_box.h"
#include "screens/terrain_file.h"
#include "screens/wireframe.h"

class Program;

// The joystick's position record followed by its unpacked buttons (-1 pressed, 0 not).
struct JoyState {
    int32_t XPos = 0, YPos = 0, ZPos = 0;
    int32_t ButtonBits = 0;           // bit 0 button 1 .. bit 3 button 4
    std::array<int16_t, 5> Buttons{}; // 1..4
};

// Direction codes of the pad and the joystick.
enum PadDirection : int16_t { kPadUp = 0, kPadRight = 1, kPadDown = 2, kPadLeft = 3, kPadNone = 4 };

// The mode the last load chose; only the star finder's own load may lock a star.
enum class FlightMode { None, StarFinder, Docking, Landing };

// Tick periods of the modes, in ms. They pace the screen: an approach from the start range at a
// closing rate of one a tick takes about seven seconds; the sighting's allowance counts twenty
// star-finder ticks to a second.
inline constexpr int kDockingTickMs = 55;
inline constexpr int kLandingTickMs = 1000;
// The pump's pace while the landing view is redrawn: its 72 yields then spread over most of the
// tick, so the drawing's 41 joystick polls come about 41 a second, as the stick was read when
// the drawing filled the second, and a short press on the stick gives a few pulses whenever
// it comes instead of a burst in the first half of the second and nothing in the second.
inline constexpr int kLandingDrawPassRate = 80;
inline constexpr int kStarFinderTickMs = 50;

// The target frames and masks of a docking approach, 1..18.
using FramePaths = std::array<std::string, 19>;

class dockingForm : public plat::Form {
public:
    explicit dockingForm(Program& prog);

    // --- Controls ---------------------------------------------------------------------------
    plat::PictureBox Picture4;      // the cockpit console, the visible surface
    plat::PictureBox picBackground; // the view, 640 x 346 pixels
    plat::ControlArray<plat::PictureBox>
        auxcon;                             // 0 the pad shown; 1..4 lit up/right/down/left; 5 none
    plat::ControlArray<plat::Image> auxjoy; // click areas on the pad: up, right, down, left
    plat::ControlArray<plat::CommandButton> Command2; // FWD, REV
    plat::ControlArray<plat::Image> Image1;           // PANEL CSM 2, DOCK, STAR FINDER
    plat::Label closerate;
    plat::Label distance;
    plat::ControlArray<plat::Image> dockThrust; // THRUST digits, 2 leftmost
    plat::VScrollBar VScroll1;                  // the landing throttle
    plat::TextBox Text1, Text2, Text3, Text4, Text5, Text6;
    plat::Label labeltime;
    MessageTextBox splattextbox;
    plat::CommandButton starlock;
    plat::Timer Timer1; // the docking tick
    plat::Timer Timer2; // the landing tick
    plat::Timer Timer3; // the star-finder tick
    // Working pictures, never shown.
    plat::PictureBox picBGoriginal; // the star field (or terrain screen) the scroller reads
    plat::PictureBox picWorkBG;     // each frame is composed here, 637 x 324
    plat::PictureBox picPitSprite;  // the cockpit window and its mask, 640 x 347
    plat::PictureBox picPitMask;
    plat::PictureBox PicImage; // the current target frame and its mask, sized to their pictures
    plat::PictureBox PicMask;
    plat::PictureBox PicWork;

    // --- Events -----------------------------------------------------------------------------
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void Form_MouseDown(int Button, int Shift, float X, float Y) override {}
    // The keyboard stands in for the pad and the buttons: the arrows, F and R (FWD, REV), P, D
    // and L (PANEL CSM 2, DOCK, STAR FINDER).
    void Form_KeyDown(int16_t& KeyCode, int Shift) override;
    void Image1_Click(int16_t Index);
    void auxjoy_Click(int16_t Index);
    void Command2_Click(int16_t Index);
    void Timer1_Timer();
    void Timer3_Timer();

    // --- The manual controls ----------------------------------------------------------------
    // Reads joystick 0 into `state`: 0, or the system's error code with the position untouched.
    int16_t ReadJoystick(int32_t joystick, JoyState& state);
    // The direction of a reading under the form's joystick limits.
    int16_t joystickDirection(const JoyState& state) const;
    // Lights the pad for a direction and hides its click areas until the next tick.
    void JoyControl(int16_t Index);
    // What every tick does with the pad: click areas back, no arrow lit.
    void resetPad();

    // --- The landing approach (screens/landing_approach.cpp) --------------------------------
    // The landing tick, once a second: move over the terrain, read-outs, the approach step, the
    // wireframe, the sink under the throttle.
    void Timer2_Timer();
    // Zoom, resampling, height above the terrain, steering advice, area bounds, hand-over.
    void landstuff();
    // The outcome of the approach (0 failed, 3 landed off the site, 4 on the pad, 5 on the site
    // off the pad): the landing flags and the hand-back to the timeline.
    void collision(int16_t Result);
    // Reads the terrain file into TerrainHeights and marks the site.
    void loadYvals();
    void blueLine(int16_t whatLine);
    // Redraws the wireframe; the pad and FWD/REV come back and the sweep sounds when it ends.
    void disScreen();
    // The landing mode's joystick poll: pulses while button 1 or 2 is held.
    void joyPolling();
    // The landing throttle and its three-digit read-out.
    void VScroll1_Change();
    // Page Down and Page Up move the landing throttle; true when the key was one of them.
    bool landingThrottleKey(int16_t KeyCode);

    // --- Scrolling and the contact test -----------------------------------------------------
    void UpdateBackground();
    // A second compositing routine, its position step and a timed wait, which no screen calls
    // (screens/sprite_move.cpp): the target over the star field at the window's own offsets,
    // composed in PicWork and put in the view's corner.
    void GetNextPos(int16_t AWidth, int16_t AHeight);
    void FlickerlessSpriteMove();
    void Pause(float Seconds);
    int32_t SpriteBackgroundX = 0, SpriteBackgroundY = 0; // the window's own offsets
    void Check_For_Crash(int32_t xtoken, int32_t ytoken);

    // The close-in screen of window 10 (Dock2LM, the LM on the third stage) or 11 (Dock2CSM).
    // Shown modeless, it runs its whole loop before Show returns, with CrewLost -1 when it was
    // lost. Tests put a screen of their own here.
    std::function<plat::Form*(int16_t window)> closeInScreen;

    FlightMode mode() const { return mode_; }

    // --- Form-level values ------------------------------------------------------------------
    int16_t DockingRange = 0;
    FramePaths S4BFramePaths{}, S4BMaskPaths{}, CSMFramePaths{}, CSMMaskPaths{};
    int16_t StarReadoutBias = 0;
    int16_t StarLockDone = 0;
    int16_t StarLastX = 0, StarLastY = 0;
    int32_t JoystickLowX = 0, JoystickHighX = 0, JoystickLowY = 0, JoystickHighY = 0;
    JoyState JoyReading;
    // The landing approach's start values.
    float ForwardVelocity = 0, LateralVelocity = 0;
    int16_t ApproachAltitude = 0;
    int16_t GridX = 0, GridY = 0;
    int16_t MeshShift = 0, MeshLeft = 0, MeshTop = 0, ClipToView = 0;
    int16_t ZoomFactor = 0;
    int16_t ClipLeft = 0, ClipTop = 0, ClipRight = 0, ClipBottom = 0;

    // The landing approach's state (its terrain, view and zoom, heights and advice).
    TerrainGrid TerrainHeights;
    ViewGrid ViewHeights{}, ViewMarks{};
    Wireframe wireframe;
    int16_t VerticalRate = 0, SinkTrend = 0;
    int16_t ZoomLevel = 0, ZoomStep = 0, ZoomOffset = 0; // ZoomStep 0 until the first step
    float GroundX = 0, GroundY = 0;
    int16_t TerrainHeight = 0, TrueAltitude = 0;
    std::string SteeringText;
    bool HandoverDue = false;    // kept by the approach step
    int16_t ApproachSeconds = 0; // kept by the landing tick

    // --- Statics of the docking tick --------------------------------------------------------
    int16_t ApproachStarted = 0;
    int32_t TargetSpriteX = 0;
    int16_t TargetSpriteY = 0;
    int16_t TargetFrame = 0;
    int32_t MissedPass = 0;

    // --- Statics of the star-finder tick ----------------------------------------------------
    int16_t StarX = 0, StarY = 0;
    int16_t SightTicks = 0, SightSeconds = 0, LockTicks = 0;
    int16_t FieldPlaced = 0, FinderStarted = 0;

private:
    void layOut();
    void bindEvents();
    void setUpStarFinder();
    void setUpDocking(int16_t phase);
    void setUpLandingApproach();
    void loadJoystickLimits();
    bool starInSight() const;
    void handBack();
    void composeWindow(bool withTarget);
    void joystickSteers(bool rateButton);
    template <class T> void wrapToField(T& x, int16_t& y) const;

    Program& prog_;
    FlightMode mode_ = FlightMode::None;
};

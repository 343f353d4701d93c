#pragma once
// The touchdown screen: a side view of the landing area in which the player brings the LM down
// with the main-engine throttle and four RCS buttons. The whole screen runs inside its load
// (set-up, then the run loop Main), so showing it returns when the touchdown is over; it leaves
// CrewLost and LandedOnPad in the shared state for the caller. Motion is counted per pass of the
// loop, and the loop is paced (kTouchdownPassRate) so that a pass is a fixed slice of time.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "art/touchdown_art.h"
#include "platform/toolkit/controls.h"

class Program;

// Passes of the run loop a second. Each pass yields three times, so the pump runs three times
// as fast while the screen is up.
inline constexpr int kTouchdownPassRate = 100;
// How long each draw of an impact animation stays on the screen.
inline constexpr int64_t kImpactDrawMicros = 16'000;

class AplandForm : public plat::Form {
public:
    explicit AplandForm(Program& prog);

    plat::Label Label5; // "Lunar Contact"
    plat::Shape Shape10;
    plat::CommandButton CMD_Exit;
    plat::ControlArray<plat::Label> Label6; // 0 FUEL, 1 RCS, 2 ALT, 3 TARGET, 4 LVEL, 5 DVEL
    plat::Gauge MainFuel;
    plat::Gauge RCSFuel;
    plat::ControlArray<plat::Label> Readings;       // 0 lvel, 1 dvel, 2 alt, 3 target
    plat::Label Label3;                             // "RCS"
    plat::ControlArray<plat::SSCommand> SSCommand1; // 0 top, 1 right, 2 bottom, 3 left
    plat::VScrollBar VScroll1;
    plat::Label Label2; // "Main Engine"
    plat::Label Tst;
    plat::Label Label1;        // "Camera", one letter a line
    plat::PictureBox Picture1; // the camera box, also the brush that draws the LM
    plat::PictureBox Picture2; // the noise box
    plat::Timer JetX;
    plat::Timer JetY;

    // Stores the code copies from; never shown.
    plat::Surface SnapShot;
    art::Sprite LM, Ded, Rtt;
    std::vector<art::Sprite> VMflames;   // frames 1..12 at 0..11
    std::vector<art::Sprite> Vflames;    // 1..6
    std::vector<art::Sprite> Hflames;    // 1..6
    std::vector<art::Sprite> Explosions; // pictures 1, 3, .., 37 at 0..18
    std::vector<plat::Picture> Noises;   // 1..5

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void Form_MouseDown(int Button, int Shift, float X, float Y) override;
    // The arrows fire the thrusters; Page Down and Page Up move the throttle.
    void Form_KeyDown(int16_t& KeyCode, int Shift) override;
    // The joystick flies the LM as the keys do: a direction with button 1 fires that thruster
    // once a press; button 2 with the stick forward or back moves the throttle.
    void pollJoystick();
    void CMD_Exit_Click();
    void JetX_Timer();
    void JetY_Timer();
    void SSCommand1_Click(int Index);
    void VScroll1_Change();
    void VScroll1_Scroll() {}

    void ZeroInit();
    void PositionLander();
    void PositionLandingSite();
    // Traces the drawn start: the LM's place and drift (pixels a pass) and the target's place.
    void traceStart();
    void Main();
    // One pass of the run loop.
    void pass();
    void UpdateLanderPosition();
    void Calculations();
    void CalculateGravityEffect();
    void UpdateReadings();
    // The impact animation for the descent speed of the touchdown pass, drawn where the LM stands.
    void ExplosionSub();
    // The animation ExplosionSub chooses for an impact speed in thousandths of a pixel a pass.
    static int impactAnimation(float speed);
    // Draws animation n (Crash0 .. Crash8) and returns its number of draws.
    int playImpact(int n);

    // Tests set their own start values here, after the start positions are drawn.
    std::function<void()> beforeRun;

    // Form-level members: 16-bit flags -1/0, positions and velocities in pixels (per pass).
    int16_t Running = 0, ExitRequested = 0, HardLanding = 0, OnGround = 0, Landed = 0;
    float LanderX = 0, LanderY = 0;
    float CameraOffsetX = 0, CameraOffsetY = 0;
    int16_t TargetX = 0, TargetY = 0;
    float MainFuelLeft = 0, RCSUnits = 0;
    float VelX = 0, VelY = 0, TargetVelX = 0, TargetVelY = 0, StepX = 0, StepY = 0;
    int16_t ThrottleValue = 0;
    float ThrottleTerm = 0, GravityTerm = 0, GravityEffect = 0;
    int16_t EngineOn = 0, FlameBand = 0;
    int16_t UpPulse = 0, DownPulse = 0, RightPulse = 0, LeftPulse = 0;
    int16_t UpFlameOn = 0, DownFlameOn = 0, RightFlameOn = 0, LeftFlameOn = 0;
    int16_t UpFlameFrame = 0, DownFlameFrame = 0, RightFlameFrame = 0, LeftFlameFrame = 0;
    int16_t MainFuelEmpty = 0, RCSEmpty = 0;
    int16_t LVelReading = 0;
    float DVelReading = 0;
    int16_t AltReading = 0, TargetReading = 0;
    int16_t TouchdownCountdown = 0, ThrottleCutPending = 0, NoiseView = 0;
    // Passes of the run loop since the screen was shown.
    int32_t Passes = 0;

    // The procedures' kept values, untouched by ZeroInit.
    struct Kept {
        float PrevX = 0, PrevY = 0;
        int16_t NearSideEdge = 0, NearTopOrBottom = 0, FlameFlicker = 0, NoiseCounter = 0;
        int16_t EngineSoundOn = 0;
        float RampX = 0, RampY = 0;
        float TargetOffset = 0;
    } kept;

private:
    void drawSprite(plat::Surface& dst, const art::Sprite& sprite, double x, double y);
    void drawMarkers(plat::Surface& dst);
    void drawImpactFrame(int frame, int dx, int dy);
    void drawBareScene();
    void copyBoxToForm(double x, double y);
    void playPulseSound();
    void playEngineLoop();
    bool joyFireHeld_ = false;
    // The pass rate that was in force when the screen opened.
    int outerPassRate_ = 0;

    Program& prog_;
};

#pragma once
// The close-in docking screens: the last metres of a docking flown by hand with six RCS buttons.
// Dock2LM (the CSM to the LM on the third stage, then the extraction) and Dock2CSM (the LM back
// to the CSM) are twins; this base holds what they share: the controls, the form-level state,
// the run loop and its endings, the approach rules, the jets and the instruments. Each screen
// runs its whole life inside its load: Show() returns when it has finished, CrewLost then says
// whether it failed, and the caller unloads it with UnloadAllowed set.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/legacy/numeric.h"
#include "platform/toolkit/controls.h"

class Program;

// Loop passes a second. The per-pass motion constants date from a much slower machine; at this
// rate a one-burst approach across the scene takes about a minute, well inside the time limit.
inline constexpr int kDockingPassRate = 60;
// Yields in one pass of the loop (five in the scene step, one in the read-outs): the pump's slot
// rate is the pass rate times this, so the timers and buttons stay responsive inside a pass.
inline constexpr int kDockingYieldsPerPass = 6;
// How long each explosion frame is held on screen (the animation itself never yields).
inline constexpr int kExplosionFrameMillis = 40;

// A closed band of one coordinate.
struct Band {
    float lo, hi;
    bool holds(float v) const { return v >= lo && v <= hi; }
};

// What differs between the two screens, as data.
struct CloseDockingConstants {
    const char* formName;
    int widthPx, heightPx;
    int16_t topperIndex;
    const char* exitCaption;
    int craftW, craftH;     // the player's craft sprite
    int targetW, targetH;   // the target sprite
    float targetX, targetY; // where the target stands in the scene
    int scratchW, scratchH; // Picture1
    int nearW, nearH;       // the craft's fixed size nearer than depth -17
    int explosionX;         // the explosion's left edge (its top is 100)
    // Approach zones.
    Band outerDepth, nearDepth, farDepth;
    Band outerHeight, innerHeight;
    Band outerRange, innerRange;
    float inLineDepthLo, inLineDepthHi, inLineYLo, inLineYHi; // strict bounds
    float dockingLine;
    // Time limit: fails at ElapsedSeconds >= limit, or > limit when `limitExclusive`.
    int16_t timeLimit;
    bool limitExclusive;
    // Instruments.
    float radarTopOffset, radarYLo, radarYHi; // top = CraftY + offset inside the band
    float radarDepthScale, radarDepthOffset, radarDepthLo, radarDepthHi;
    float distanceZero; // x at which Dist reads 0
};

// One jet's flame points in the craft's picture: the scaled points (a, b) and near-mode offsets.
struct FlamePoint {
    float a, b, nearX, nearY;
};

class CloseDockingForm : public plat::Form {
public:
    CloseDockingForm(Program& prog, const CloseDockingConstants& k);

    // Controls.
    plat::PictureBox Picture3;                     // the visible scene
    plat::ListBox List1;                           // the message log, newest line on top
    plat::Gauge Gauge1;                            // RCS propellant, full scale 1000
    plat::ControlArray<plat::Label> Readings;      // 0 X Vel, 1 Y Vel, 2 Z Vel, 3 Dist
    plat::ControlArray<plat::Label> ReadingTitles; // their captions
    plat::Shape RadarScreen;
    plat::LineControl RadarCrossX, RadarCrossY;
    plat::Shape RadarDot;
    plat::Label RadarLabel;
    plat::Shape Shape10; // probe-contact lamp
    plat::Label ProbeLabel;
    plat::Label RcsLabel;
    plat::ControlArray<plat::SSCommand> SSCommand1; // 0 UP 1 IN 2 DOWN 3 OUT 4 REV 5 FWD
    plat::CommandButton CMD_Exit;
    plat::Timer GameTimer, JetX, JetY, JetZ;

    // The stores the forms kept off screen: clean background, scratch picture, sprites, flames
    // and explosion frames (a missing one is an empty surface and draws nothing).
    plat::Surface SnapShot, Picture1;
    plat::Surface Craft, CraftMask, Target, TargetMask;
    std::vector<plat::Surface> Hflames, Vflames, Iflames, Image1, Image2;

    // Form-level state (flags -1 True, 0 False).
    float CraftX = 0, CraftY = 0, CraftDepth = 0;
    float VelX = 0, VelY = 0, VelDepth = 0;
    float TargetVelX = 0, TargetVelY = 0, TargetVelDepth = 0;
    float PrevX = 0, PrevY = 0, PrevDepth = 0;
    float StepX = 0, StepY = 0, StepDepth = 0;
    float SpriteOffsetX = 0, SpriteOffsetY = 0;
    int16_t UpPulse = 0, DownPulse = 0, InPulse = 0, OutPulse = 0, RevPulse = 0, FwdPulse = 0;
    int16_t UpFlameOn = 0, DownFlameOn = 0, InFlameOn = 0, RevFlameOn = 0, FwdFlameOn = 0,
            OutJetOn = 0;
    int16_t UpFlameFrame = 0, DownFlameFrame = 0, InFlameFrame = 0, RevFlameFrame = 0,
            FwdFlameFrame = 0;
    float RCSUnits = 0;
    int16_t RCSEmpty = 0, Running = 0, Crashed = 0, ExitRequested = 0, CraftInFront = 0,
            InContactBox = 0, Docked = 0;
    int16_t ElapsedSeconds = 0; // kept by GameTimer_Timer
    // Kept by UpdatePosition.
    int16_t ScaledFlames = 0, FlamesVisible = 0, LimitMessagePending = 0;
    std::string LimitMessage;
    // Kept by CheckForCrossing.
    int16_t InDepthBand = 0, InHeightBand = 0, InRangeBand = 0, RangeEntry = 0, DepthAnnounced = 0,
            HeightAnnounced = 0, RangeAnnounced = 0;
    // Kept by the jet timers and UpdateReadings.
    float RampX = 0, RampY = 0, RampDepth = 0;
    float LastRCSUnits = 0;

    const CloseDockingConstants& k;

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void Form_MouseDown(int Button, int Shift, float X, float Y) override;
    // A close of the program's window is the frame's, never an unload of this screen.
    plat::Form* closeRequestTarget() override;

    void Main();
    void ZeroInit();
    void PositionLander();
    virtual void PositionLandingSite();
    void Blurb(const std::string& Message);
    void GameTimer_Timer();
    void CMD_Exit_Click();
    void List1_Click();

    // One pass of the scene (each screen its own).
    virtual void UpdatePosition() = 0;
    void CheckForCrossing();
    void SSCommand1_Click(int Index);
    void JetX_Timer();
    void JetY_Timer();
    void JetZ_Timer();
    void Radar();
    void UpdateReadings();
    void ExplosionSub();
    void drawExplosion();

    // The log's lines, newest first (List1's order).
    std::vector<std::string> log() const;

    static constexpr const char* kDashes = "----------------------------------------";

protected:
    // The screen has succeeded: the exit then keeps the crew.
    virtual bool succeeded() const = 0;
    // Dock2LM's tests before the rules: true to skip them this pass.
    virtual bool rulesSuspended() { return false; }
    // The docking itself: the state changes of each screen.
    virtual void dockedState() = 0;
    virtual void dockedLogTail() {}
    // Dock2CSM answers a bounce with one of its own jets (1..6).
    virtual void fireTargetJet(int jet) {}
    // Dock2LM: a press on the docked stack starts the extraction; Dock2CSM refuses presses.
    virtual bool pressRefused() = 0;
    virtual void afterJetZTick() {}
    // Before the explosion: Dock2CSM stops its own jets.
    virtual void beforeExplosion() {}
    // Dock2LM also starts its offsets in use.
    virtual void offsetsSet() {}
    // Hidden, with the time limit off and the screen not yet succeeded: nothing can end it.
    bool stranded() const;

    void sound(const std::string& file, int16_t channel);
    // The mask with AND, then the picture with OR; rectangles and offsets from Singles.
    void paint(plat::Surface& dst, double x, double y, double w, double h, const plat::Surface& pic,
               const plat::Surface& mask, double sx = 0, double sy = 0);
    void paintStretched(plat::Surface& dst, double x, double y, double w, double h,
                        const plat::Surface& pic, const plat::Surface& mask);
    // The craft's flames into Picture1 from the craft's top-left (ox, oy) at scale s.
    void drawCraftFlames(double ox, double oy, double s);
    // The flame tables of the screen, in the order REV, FWD, DOWN, UP, IN.
    virtual const std::array<std::vector<FlamePoint>, 5>& flamePoints() const = 0;
    virtual bool fixedNearInBlock() const { return false; }
    // Scene step pieces both screens share: the move, the depth limits and their log line.
    void moveCraft();
    void depthLimits();
    void logDepthLimit();
    float scale() const { return (50.0f - CraftDepth) / 50.0f; }
    // Copies `src` (its whole size) onto `dst` at (x, y), from Singles.
    void copyAt(plat::Surface& dst, double x, double y, const plat::Surface& src, double sx,
                double sy, int w, int h);
    void bounce(int axis, int entry);
    void dock();

    Program& prog_;

private:
    void layOut();
    void jetTick(int16_t& first, int16_t& firstOn, int16_t* firstFrame, int firstBase,
                 int16_t& second, int16_t& secondOn, int16_t* secondFrame, int secondBase,
                 float& ramp, float& vel, float& target, bool settleToTarget, plat::Timer& timer);
    int savedPassRate_ = 0;
};

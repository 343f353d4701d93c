#pragma once
// The spacecraft systems as the mission frame and the consoles call them: the per-pass
// instruments of the run loop, the per-second models of the master tick, and the services the
// console handlers and the scripts use. Each draws only on the console whose panel is in front
// and does nothing while the flight screen is, unless it says otherwise; it draws through the
// console seam and ends the mission only through `endMission`.
#include <array>
#include <cstdint>
#include <string>

#include "frame/mission_state.h"
#include "systems/resolved_pictures.h"

class ConsoleFront;
class SoundMixer;
namespace plat {
struct Platform;
}

class Systems {
public:
    Systems(MissionState& S, SoundMixer& sound, plat::Platform& platform, ConsoleFront& front)
        : S_(S), sound_(sound), platform_(platform), front_(front), pictures_(platform) {}

    // The states of a caution lamp's cell.
    static constexpr int16_t kLampOff = 0;
    static constexpr int16_t kLampBlinking = 1;
    static constexpr int16_t kLampSteady = 2;

    // --- Once per pass of the run loop -------------------------------------------------------
    void launchrates();
    void altitude();
    void velocity();
    void lmUP();
    void lmDown();
    void updateAlt();
    void updateV();
    void Update_Update();
    void UpdateBatt();
    void UpdateEngines();
    void CameraViews();
    void updateWarn();
    // The switch-picture blinker; nothing calls it. On the panel in front a cell of 1 to 5 runs
    // a short blink (odd values hide the switch) that ends at 0, off and shown.
    void updateBut();
    void updateGauge();

    // --- Once a second, from the master tick -------------------------------------------------
    void updateclock();
    // Leaves `Waiting_To_Clear` true while a malfunction runs.
    void WhatProblem(int16_t& Waiting_To_Clear);
    void CAMERA();
    void WarningCheck();
    void RadarDock();
    void UpdateVelocity();
    void update8();
    void UpdateDataRadar();
    void EngineBurn();
    void ReEntryDot();
    void REENTRY();
    void reentAlt();
    void reentvel();
    // Nothing calls it: with a CSM panel in front it reseeds the generator and draws a number
    // from 1 to 6 that it discards.
    void reentfail();
    // The attitude counters (systems/attitude_counters.cpp); nothing calls them. One count step
    // towards the targets, the counters drawn on panel 1 of the console in front, and the
    // reset that puts the speed's units digit on the velocity and altitude read-outs.
    void attitudeAdjust();
    void UpdateAttitude();
    void EndSaturn();
    void lmSysData();
    void lmPanels();
    void lmfuel();
    void lmEngines();
    void lmAtmosphere();
    void lmBattDep2();
    // A second form of the LM electrical model that nothing calls: this second's panel loads,
    // counted only while `DepleteLoadOn` and `DepleteDrainOn` are both set (nothing sets them),
    // shared among the connected batteries; the gauges and the remaining percent follow.
    void lmBattDeplete();
    int16_t DepleteLoadOn = 0, DepleteDrainOn = 0;
    // The LM computer-status page from `LMCompStatFlags`; nothing calls it.
    void LMCompStat();
    void lmCamera();
    void DataCurves();

    // --- Called by the console handlers and the scripts --------------------------------------
    // The points of the LM trajectory plot, its drawing wiped. The curved mode (`CurvedPathMode`
    // non-zero; nothing turns it on) plots the climb, the flown curve in shape 1..11 of
    // `PathDeviationShape`: a new shape is drawn when a burn setting is off its assignment, and
    // with no shape the flown points stay as they were.
    void AscentCheck();
    int16_t PathDeviationShape = 0;
    // The caution and warning of both spacecraft (systems/caution_warning.cpp): the lamp test
    // lights every lamp of the vehicle in front; the master alarm shows the alarm lamp of the
    // console in front and starts the tone once.
    void testWarnings();
    void ringbell();
    enum class Vehicle { CSM, LM };
    // The click on a console's master-alarm lamp: after a lamp test every lamp of that vehicle
    // goes dark, real cautions too; otherwise each blinking lamp goes steady. Either way the
    // tone stops and the test and alarm flags clear; the console hides its own alarm lamp.
    void acknowledgeMasterAlarm(Vehicle vehicle);
    void ZeroCSD();
    void refreshDataRadar();
    void gimbalError();
    void GasFailure();
    void UpdateFuelPump();
    void UpdateMainBreak();

private:
    // The live centre pages of CSM panel 2 (systems/centre_pages.cpp).
    void UpdateSPS();
    void spsTemp();
    void UpdateECS();
    void UpdateCSD();

    // The malfunction manager's draw and strike of an armed window, the effects of a strike
    // beyond its switches and lamps, and the fix check.
    void strikeProblem(int16_t& Waiting_To_Clear);
    void applyProblemEffect(int effect);
    void WhatProblemCheck();

    MissionState& S_;
    SoundMixer& sound_;
    plat::Platform& platform_;
    ConsoleFront& front_;
    // The LM altitude read-outs count on from where their last call left them.
    int32_t lmUpCount_ = 0;
    int32_t lmDownCount_ = 90000;
    // The blink phase lasts the whole run, across panels and consoles.
    int16_t BlinkCount = 0;
    // The re-entry model's own counts and its one G warning, kept for the whole run.
    int32_t reentryTicks_ = 0;
    int32_t dotTicks_ = 0;
    bool gForceWarned_ = false;
    // The reminder call of the problem that runs; none for one that strikes unannounced.
    std::string problemReminder_;
    bool BlinkPhaseOn = false;
    // The power of LM panels 1..3 that lmPanels last acted on; kept for the whole run.
    std::array<int16_t, 4> LastPanelPower{};
    // The cabin oxygen model's own values, from its first second to the end of the run.
    bool cabinModelStarted_ = false;
    float CabinOxygen = 100.0F;
    int16_t OxygenGraceCount = 0;
    int16_t OxygenGraceStep = 1;
    // The cameras' own counts (systems/cameras.cpp), kept for the whole run: the noise frame,
    // the pad view, and the LM window camera's frame and its sequence's file prefix.
    int16_t SnowFrame = 0;
    int16_t PadCameraIndex = 0;
    int16_t WindowCameraFrame = 0;
    std::string WindowCameraFolder;
    // The camera noise shows a picture on every pass of the run loop.
    ResolvedPictures pictures_;
    // The last rendezvous-radar step run; the sequence runs once a mission.
    int16_t RadarStep = 0;
    // The last segment of the LM trajectory plot drawn; never reset, so the plot draws once.
    int16_t PlotSegment = 0;
};

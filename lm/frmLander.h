#pragma once
// The LM console: three switch panels stacked on one another, one in front at a time. Panel 1
// carries the engines, the flight read-outs and the left window view; panel 2 the systems, the
// caution lamps, the landing radar and the right window view; panel 3 power, the screens, the
// radios and the reply box.
#include <cstdint>
#include <optional>

#include "frame/burn_settings.h"
#include "frame/switch_bank.h"
#include "platform/toolkit/controls.h"

class Program;

class frmLanderForm : public plat::Form {
public:
    explicit frmLanderForm(Program& prog);

    // The three panels (ConsoleView 4, 5, 6).
    plat::PictureBox Picture1;
    plat::PictureBox picture2;
    plat::PictureBox Picture3;

    // ---- Panel 1: engines, flight read-outs, left window ----
    plat::PictureBox leftWin;
    plat::Image LeftWindow;
    plat::ControlArray<plat::Image> imgLM1bf; // 0..8
    plat::ControlArray<plat::Image> imgLM1w;  // 0..7 caution lamps
    plat::ControlArray<plat::Gauge> gLM1;     // 0..2 descent, ascent, RCS propellant
    plat::VScrollBar Thrust;
    plat::ControlArray<plat::Image> Thrustdig; // 0 units, 1 tens, 2 hundreds (leftmost)
    plat::SpinButton ThrustDuration;
    plat::ControlArray<plat::Image> imgLM1td; // m:ss, cell 1 the colon
    plat::Image imgLM1gimble;
    plat::Image gimbut2;
    plat::Label axis2;
    plat::ControlArray<plat::Image> imgLM1mc; // 0..5 mission clock
    plat::ControlArray<plat::Image> imgLM1pr; // 0..3 rates
    plat::ControlArray<plat::Image> imgLM1yr;
    plat::ControlArray<plat::Image> imgLM1rr;
    plat::ControlArray<plat::Image> imgLM1alt; // 0..5
    plat::ControlArray<plat::Image> imgLM1vel; // 0..5

    // ---- Panel 2: systems, caution lamps, landing radar, right window ----
    plat::PictureBox RightWin;
    plat::Image RightWindow;
    plat::PictureBox raddisplay;
    plat::Image AscentPics;
    plat::ControlArray<plat::Image> imgLM2bf; // 0..22; 18 hidden
    plat::ControlArray<plat::Image> imgLM2w;  // 0..11 caution lamps
    plat::Image imgMAlarm;
    plat::ControlArray<plat::Gauge> gLM2; // 0..2 cabin oxygen, fuel flow, oxidizer flow

    // ---- Panel 3: power, screens, radios, reply box ----
    plat::ControlArray<plat::Image> imgLM3bf; // 0..36
    plat::ControlArray<plat::Gauge> gLM3;     // 0..3 batteries, 4 and 5 power
    plat::SpinButton RadioPrime;
    plat::SpinButton RadioSecond;
    plat::ControlArray<plat::Image> imgfreq;  // 0..3
    plat::ControlArray<plat::Image> imgchan1; // 0..2
    plat::ControlArray<plat::Image> imgfreq2; // 0..3
    plat::ControlArray<plat::Image> imgchan2; // 0..2
    plat::Image imgLM3AOS;
    plat::TextBox FeedBack2;
    plat::ControlArray<plat::CommandButton> cmdExit; // 0
    // The six screens, one place, chosen by the display selectors.
    plat::PictureBox LMUpdate;
    plat::Label MissStat;
    plat::Label Remarks;
    plat::PictureBox CurveBox;
    plat::PictureBox gimbledisplay;
    plat::ControlArray<plat::Label> Grates; // 0..3
    plat::PictureBox lmdata;
    plat::ControlArray<plat::Label> LMD; // 0..9
    plat::PictureBox CompStatus;
    plat::ControlArray<plat::Label> LMCS; // 0..11
    plat::PictureBox inputLM;
    plat::ControlArray<plat::Label> inputdigs; // 0..15

    // ---- Off the panels ----
    plat::PictureBox lunastrip; // the landing-radar strip picture
    plat::Timer timer1;         // the view tick

    // The sway bounds of the right window view, twips (set by every load).
    int16_t WindowLeftMin = 0, WindowLeftMax = 0, WindowTopMin = 0, WindowTopMax = 0;

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void cmdExit_Click(int16_t Index);

    // The bank of LM panel code `panel` (4..6); none for any other code (lm/switch_banks.cpp).
    std::optional<SwitchBank> switchBank(int16_t panel);

    // --- Leaving and returning to the console (lm/console_memory.cpp)
    // Keeps the twelve gauges and the tuning while the console is unloaded.
    void CommitToMemoryLM();
    // Rebuilds the freshly loaded console from the switch cells and what was kept; lifts the
    // power checks of both consoles for the rest of the mission.
    void ResetPanelsLM();

    // --- Switch presses (lm/switch_press.cpp)
    // The click events of the three switch banks; the scripts press through them as well.
    void imgLm1bf_Click(int16_t Index);
    void imgLM2bf_Click(int16_t Index);
    void imgLM3bf_Click(int16_t Index);
    // The press protocol of LM panel code `panel` (4..6) for switch `Index`.
    void pressSwitch(int16_t panel, int16_t Index);
    // A navigation switch of panel code `from` brings panel code `to` (4..6) in front.
    void showPanel(int16_t from, int16_t to);
    void bindSwitchPresses();
    // Each panel's own steps and switch effects, after the protocol has set the cell and the
    // picture: panel 1 (lm/panel1_effects.cpp), panel 2 (lm/panel2_effects.cpp), panel 3
    // (lm/panel3_effects.cpp). Panel 2 has steps before the click; panel 3 after it, before the
    // toggle, which end the press when they return false.
    void LMPanel1Effect(int16_t Index, bool turnedOn);
    void LMPanel2BeforeClick(int16_t Index);
    void LMPanel2Effect(int16_t Index, bool turnedOn);
    bool LMPanel3AfterClick(int16_t Index);
    void LMPanel3Effect(int16_t Index, bool turnedOn);
    // The battery-to-panel selector of panel 3, kept for the whole run: its mode, armed by
    // switch 27, the panel chosen and the breaker (15, 19, 23) that chose it.
    int16_t BusSelectOn = 0;
    int16_t BusSelectArmed = 0;
    int16_t BusSelectPanelChosen = 0;
    int16_t BusSelectBreaker = 0;
    // How often the abort-arm switch has been turned on, at most 2; kept for the whole run.
    int16_t AbortArmPresses = 0;
    // -1 once the tank override (panel-2 switch 4) is on: the next press of a main tank valve
    // toggles it freely and uses the override up. Kept for the whole run.
    int16_t TankOverrideOn = 0;

    // --- Panel power (lm/panel_power.cpp)
    // A panel that loses its power turns its lit switches off, remembering them, and lights the
    // caution lamps of its battery once that battery has been used; its return turns the
    // remembered switches on again. Neither runs a switch's effect.
    void killPan1();
    void killPan2();
    void killPan3();
    void litePan1();
    void litePan2();
    void litePan3();

    // --- Thrust lever, burn duration, keypad and the ball's axis (lm/burn_controls.cpp)
    void thrust_Change();
    // Up selects the next longer duration, down the next shorter.
    void ThrustDuration_SpinUp();
    void ThrustDuration_SpinDown();
    // The attitude ball's axis button: X, Y, Z in turn; the axis label keeps its caption.
    void gimbut2_Click();
    // Key 0..13 of the keypad, 14 and 15 its X and Y displays; any other index does nothing.
    void inputdigs_Click(int16_t Index);
    // What the keypad is typing; kept for the whole run, as the stored rates are.
    controls::KeypadEntry Keypad;

    // --- Radios and reply box (lm/radio_dials.cpp, lm/reply_box.cpp)
    // The dials step one knob position each; the console restore steps them up as well.
    void RadioPrime_SpinUp();
    void RadioPrime_SpinDown();
    void RadioSecond_SpinUp();
    void RadioSecond_SpinDown();
    // The AOS lamp opens the reply box, then sends it; Enter in the box sends too.
    void imgLM3Aos_Click();
    void FeedBack2_KeyPress(int16_t& KeyAscii);

    // --- Panel pictures and resets (lm/panel_pictures.cpp)
    // 0 hides the panel's switches and gauges (and keeps whether its window view was shown),
    // 1 shows them again; any other value does nothing.
    void Show1(int16_t Index);
    void Show2(int16_t Index);
    void Show3(int16_t Index);
    // Turns the landing-radar mode switches off and hides the radar display.
    void resetRadar();
    // Closes the descent and ascent tank valves.
    void resetTanks();
    // The master-alarm lamp: acknowledges the LM caution lamps, or ends a lamp test.
    void imgMAlarm_Click();
    // A ten-point abort check that nothing calls: when it passes, panel-3 switch 6 is lit (no
    // screen). It never passes, since nothing sets `LMLoadModelOn`.
    void abortProceed();
    int16_t LMLoadModelOn = 0;
    int16_t AbortProceedResult = 0; // -1 passed; nothing reads it

    // --- Window views, radar strip and screens (lm/window_views.cpp)
    void Timer1_Timer();
    // Turns the screen selectors off and hides the six screens of panel 3.
    void resetTrajectory();

    // Kept for the whole run, across unloads.
    int16_t LeftWindowWasVisible = 0;
    int16_t RightWindowWasVisible = 0;
    int16_t StripRow = 0;
    int16_t SlideTicks = 0;
    int16_t SwayTicks = 0;
    float SwayStepX = 0, SwayStepY = 0;

private:
    // Panel 2 (lm/panel2_effects.cpp).
    void closingValve(int16_t endReason, int16_t otherValve, bool forbidden);
    void panelSwitchOff(int16_t Index);
    void showRateReadouts();
    void radarOn();
    void radarModeOn(int16_t Index);
    void handOver();
    void bindBurnControls();
    void bindRadiosAndReplies();
    controls::BurnReadouts burnReadouts();
    void placeControls();
    void showDesignFaces();
    void showSwitchCells();
    // Rows [from, from + rows) of the strip into the display from row `at`, clipped to both.
    void copyStripRows(int from, int rows, int at);

    Program& prog_;
};

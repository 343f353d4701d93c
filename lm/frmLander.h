#pragma once
// The LM console: three switch panels stacked on one another, one in front at a time. Panel 1
// carries the engines, the flight read-outs and the left window view; panel 2 the systems, the
// caution lamps, the landing radar and the right window view; panel 3 power, the screens, the
// radios and the reply box.
#include <cstdint>
#include <optional>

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

    // Saves the radio tuning before the console is unloaded.
    void CommitToMemoryLM();
    // Rebuilds the console from the shared state after a load.
    void ResetPanelsLM();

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
    void placeControls();
    void showDesignFaces();
    void showSwitchCells();
    // Rows [from, from + rows) of the strip into the display from row `at`, clipped to both.
    void copyStripRows(int from, int rows, int at);

    Program& prog_;
};

#pragma once
// The CSM console: three switch panels stacked on one another, one in front at a time. Panel 1
// carries launch and flight, panel 2 the systems, caution lamps and centre screens, panel 3
// power, radios and the reply box.
#include <array>
#include <cstdint>
#include <optional>

#include "frame/burn_settings.h"
#include "frame/switch_bank.h"
#include "platform/toolkit/controls.h"

class Program;

class frmLunarForm : public plat::Form {
public:
    explicit frmLunarForm(Program& prog);

    // The three panels (ConsoleView 1, 2, 3).
    plat::PictureBox Picture1;
    plat::PictureBox Picture2;
    plat::PictureBox Picture3;

    // ---- Panel 1: launch and flight ----
    plat::ControlArray<plat::Image> imgCSM1bf; // 0..13; 1, 3, 5 under the jettison cover
    plat::Image csm1jett;                      // stage-jettison cover
    plat::Image ECovr2;                        // launch-escape cover
    plat::Image lesabort;                      // launch-escape button
    plat::VScrollBar Thrust;
    plat::ControlArray<plat::Image> Thrustdig; // 0 units, 1 tens, 2 hundreds
    plat::SpinButton ThrustDuration;
    plat::ControlArray<plat::Image> imgCSM1td; // m:ss, cell 1 the colon
    plat::Image gimbalButton;
    plat::Label axis;
    plat::Image imgCSM1gimble;
    plat::ControlArray<plat::Gauge> gCSM1;     // 0..4
    plat::ControlArray<plat::Image> imgCSM1mc; // 0..5 mission clock
    plat::ControlArray<plat::Image> imgCSM1alt;
    plat::ControlArray<plat::Image> imgCSM1vel;
    plat::ControlArray<plat::Image> imgCSM1pr;
    plat::ControlArray<plat::Image> imgCSM1yr;
    plat::ControlArray<plat::Image> imgCSM1rr;
    plat::Label lblALT;
    plat::Image yellowDot;
    plat::Image imgVelocityDisplay;
    plat::ControlArray<plat::Image> VWarning; // 0..1
    plat::Image imgEngine1, imgEngine2, imgEngine3, imgEngine4, imgEngine5;
    plat::Image imgEngineFail;
    plat::Image imgStageIgnition;

    // ---- Panel 2: systems, caution lamps, centre screens ----
    plat::ControlArray<plat::Image> imgCSM2bf; // 0..39
    plat::ControlArray<plat::Image> imgCSM2w;  // 0..19 caution lamps
    plat::Image imgMAlarm;
    plat::Image EmergencyCover;
    // Centre screens: one rectangle, at most one shown.
    plat::PictureBox Update;
    plat::Label Remarks;
    plat::Label MissStat;
    plat::PictureBox ReentryScreen;
    plat::ControlArray<plat::CommandButton> REButton; // 0 down, 1 up
    plat::Image csmtilt;
    plat::Label reentlab;
    plat::Label reentval;
    plat::ControlArray<plat::Label> Temp; // 0..1
    plat::Label Geez;
    plat::Label Glable;
    plat::Label clable;
    plat::PictureBox spsdisplay;
    plat::ControlArray<plat::Label> spsdata; // 0..23
    plat::PictureBox gimbalAngles;
    plat::ControlArray<plat::Label> GimbAData; // 0..7
    plat::PictureBox RadarScrn;
    plat::ControlArray<plat::Label> radarData; // 0, 2, 4, 5, 6
    plat::PictureBox ECSdisplay;
    plat::ControlArray<plat::Label> EcsData; // 0..17
    plat::PictureBox CSD;
    plat::ControlArray<plat::Label> CompData; // 0..15
    plat::PictureBox GNCS;
    plat::PictureBox inputcsm;
    plat::TextBox gimblerateX;
    plat::TextBox gimblerateY;
    plat::ControlArray<plat::Image> csminput; // 0..13 keypad keys
    plat::Image radar;                        // camera and noise pictures

    // ---- Panel 3: power, caution lamps, radios, reply box ----
    plat::ControlArray<plat::Image> imgCSM3bf; // 0..32
    plat::ControlArray<plat::Image> imgCSM3w;  // 0..11 caution lamps
    plat::ControlArray<plat::Gauge> gCSM3;     // 0..11
    plat::SpinButton RadioPrime;
    plat::SpinButton RadioSecond;
    plat::ControlArray<plat::Image> imgfreq;  // 0..3
    plat::ControlArray<plat::Image> imgchan1; // 0..2
    plat::ControlArray<plat::Image> imgfreq2; // 0..3
    plat::ControlArray<plat::Image> imgchan2; // 0..2
    plat::Image imgCSM3Aos;
    plat::TextBox FeedBack;
    plat::ControlArray<plat::CommandButton> cmdExit; // 1

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void cmdExit_Click(int16_t Index);
    void resetRadar();
    // The guidance screen shows cell `stage` of GNCSPictures.
    void showGNCSPicture(int16_t stage);

    // The bank of CSM panel `panel` (1..3); none for any other panel (csm/switch_banks.cpp).
    std::optional<SwitchBank> switchBank(int16_t panel);

    // --- Switch presses (csm/switch_press.cpp)
    // The click events of the three switch banks; scripts call them to press a switch as the
    // crew would, click included.
    void imgCSM1bf_Click(int16_t Index);
    void imgCSM2bf_click(int16_t Index);
    void imgCSM3bf_Click(int16_t Index);
    // The press protocol of CSM panel `panel` (1..3) for switch `Index`.
    void pressSwitch(int16_t panel, int16_t Index);
    // Brings CSM panel `panel` (1..3) in front and hides the other two.
    void showPanel(int16_t panel);
    // Each panel's own switch effects, after the protocol has set the cell and picture
    // (csm/switch_effects.cpp).
    void CSMPanel1Effect(int16_t Index, bool turnedOn);
    void CSMPanel2Effect(int16_t Index, bool turnedOn);
    void CSMPanel3Effect(int16_t Index, bool turnedOn);
    void bindSwitchPresses();
    // Fuel cells 1..3 (cells 1..3): -1 once turned off with the service module attached;
    // kept for the whole run.
    std::array<int16_t, 4> FuelCellShut{};

    // --- Radios, re-entry display and reply box (csm/radio_dials.cpp,
    // csm/reentry_display.cpp, csm/reply_box.cpp)
    // The dials step one knob position each; the console restore steps them up as well.
    void RadioPrime_SpinUp();
    void RadioPrime_SpinDown();
    void RadioSecond_SpinUp();
    void RadioSecond_SpinDown();
    // Index 0 steps the re-entry attitude down, 1 up; the master tick's buffeting presses
    // through QuilsEllipseFix (any other index does nothing).
    void REButton_Click(int16_t Index);
    void QuilsEllipseFix(int16_t Index);
    // The AOS lamp opens the reply box, then sends it; Enter in the box sends too.
    void imgCSM3Aos_Click();
    void FeedBack_KeyPress(int16_t& KeyAscii);
    void bindRadiosAndReplies();
    // Re-entry presses, kept for the whole run: the count 0..10, the RCS units still to use,
    // and whether those were taken from ReentryRCSUnits at the first press.
    int16_t ReentryPressCount = 0;
    double ReentryRCSAccumulator = 0.0;
    bool ReentryAccumulatorLoaded = false;

    // --- Thrust lever, burn duration and gimbal keypad (csm/burn_controls.cpp)
    // The lever's value changed: by the crew, or set by a panel-1 switch.
    void thrust_Change();
    // Up selects the next longer duration, down the next shorter.
    void ThrustDuration_SpinUp();
    void ThrustDuration_SpinDown();
    // Key 0..13 of the keypad; any other index does nothing.
    void csminput_Click(int16_t Index);
    // The attitude ball's axis button: X, Y, Z in turn.
    void gimbalButton_Click();
    // The keypad screen opens: rates already accepted put the trajectory dot back on course.
    void Enter_Gimble_Rates();
    void bindBurnControls();
    // What the keypad is typing; kept for the whole run, as the stored rates are.
    controls::KeypadEntry Keypad;

    // --- Covers (csm/covers.cpp)
    // Each click opens a closed cover or closes an open one, as its flag says.
    void csm1jett_Click();
    void ECovr2_Click();
    void EmergencyCover_Click();
    void bindCovers();

    // --- The launch-escape button, the master alarm and the service-module jettison
    // (csm/escape_and_alarm.cpp)
    // Jettisons the escape tower at the right moment of the launch; otherwise aborts or ends
    // the mission.
    void lesabort_Click();
    // Acknowledges the caution lamps (a lamp test's end turns them all off) and silences the
    // alarm tone.
    void imgMAlarm_Click();
    // The service module is gone: its switches off, its gauges hidden, every lamp tested.
    void SPSJett();

    // --- The cryogenic tanks (csm/cryo_tanks.cpp)
    // A tank bursts: the bang, the three fuel cells turned off by their own switches, and the
    // lamps of the fuel cells and tanks blinking under the master alarm. Only a tank stir that
    // mission control asked for (`CryoStirNeeded`) leads here, and nothing asks for one.
    void Taurel13();

    // --- Leaving and returning to the console (csm/console_memory.cpp)
    // Keeps the gauges and the tuning while the console is unloaded.
    void CommitToMemoryCSM();
    // Rebuilds the freshly loaded console from the switch cells and what was kept.
    void ResetPanelsCSM();

    // The CSM breaker's power-down and its restore (csm/panel3_effects.cpp): the banks into the
    // power-down copies and off, without switch effects; and back, relighting what was on.
    void powerDown();
    void restoreFromPowerDown();

private:
    // Panel 1 (csm/panel1_effects.cpp): the velocity display, the stage jettisons, the engine
    // group.
    void velocityDisplay(int16_t Index, bool turnedOn);
    void stageJettison(int16_t Index);
    void engineCommand(int16_t Index, bool turnedOn);
    // The switch goes off with its off picture, without its effect.
    void forceOff(int16_t panel, int16_t Index);
    // The switch goes on with its on picture, without its effect.
    void forceOn(int16_t panel, int16_t Index);
    // Panel 2 (csm/panel2_effects.cpp).
    void showInertialReadouts(bool visible);
    void toFlightScreen();
    // Shows centre page 1..10 when its conditions hold; any other page changes nothing.
    void selectPage(int16_t page);
    void gimbalEntry();
    void lmJettison();
    void serviceModuleJettison();
    void antennaBand(int16_t Index, bool turnedOn);
    // Panel 3 (csm/panel3_effects.cpp).
    void fuelCell(int16_t Index, bool turnedOn);
    // A tank-stir switch (14 or 21) turned on: with a stir asked for it marks its tank stirred,
    // and the second tank stirred bursts.
    void tankStirred(int16_t Index);
    void powerUp();
    void crewToLM();
    void placeControls();
    void showDesignFaces();
    void showLitLamps();
    // What the lever and the selector show on.
    controls::BurnReadouts burnReadouts();

    Program& prog_;
};

#pragma once
// The LM console: three switch panels fed by the LM batteries. What stands here so far is what
// the frame and the CSM console need of it: the panels at their rest places, the controls the
// scripts and the systems model set, the save and restore around a change of spacecraft and the
// unload guard. Its own switch, dial and display behaviour arrives with the LM console.
#include <cstdint>
#include <optional>

#include "frame/switch_bank.h"
#include "platform/toolkit/controls.h"

class Program;

class frmLanderForm : public plat::Form {
public:
    explicit frmLanderForm(Program& prog);

    plat::PictureBox Picture1; // LM panel 1
    plat::PictureBox picture2; // LM panel 2
    plat::PictureBox Picture3; // LM panel 3
    plat::Timer timer1;        // window and radar animations

    plat::ControlArray<plat::Image> imgLM1bf;  // 0..8
    plat::ControlArray<plat::Image> imgLM2bf;  // 0..22
    plat::ControlArray<plat::Image> imgLM3bf;  // 0..36
    plat::ControlArray<plat::Image> imgLM1alt; // 0..5 altitude
    plat::ControlArray<plat::Image> imgLM1pr;  // 0..3 rates
    plat::ControlArray<plat::Image> imgLM1yr;
    plat::ControlArray<plat::Image> imgLM1rr;
    plat::ControlArray<plat::Gauge> gLM1; // 0..1 propellant
    plat::Image RightWindow;
    plat::Image LeftWindow;
    plat::Image AscentPics;
    plat::PictureBox lunastrip; // radar strip
    plat::PictureBox raddisplay;
    plat::ControlArray<plat::Label> Grates; // 0..3 gimbal-rate entry
    plat::Image imgMAlarm;
    plat::Label MissStat;
    plat::Label Remarks;
    plat::SpinButton RadioPrime;
    plat::SpinButton RadioSecond;
    plat::SpinButton ThrustDuration;
    plat::VScrollBar thrust;
    plat::Image imgLM3AOS;
    plat::TextBox FeedBack2;

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

    // The bank of LM panel code `panel` (4..6); none for any other code (lm/switch_banks.cpp).
    std::optional<SwitchBank> switchBank(int16_t panel);

    // Saves the radio tuning before the console is unloaded.
    void CommitToMemoryLM();
    // Rebuilds the console from the shared state after a load.
    void ResetPanelsLM();

private:
    Program& prog_;
};

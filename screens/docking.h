#pragma once
// The flight screen: docking, star sighting, landing approach and the LM's return docking. What
// stands here so far is what the frame needs of it: its timers, its work surface, the star
// finder's opening and the unload guard. The screen's modes and loops arrive with the flight
// screens.
#include <cstdint>

#include "platform/toolkit/controls.h"

class Program;

class dockingForm : public plat::Form {
public:
    explicit dockingForm(Program& prog);

    plat::Timer Timer1;
    plat::Timer Timer2;
    plat::Timer Timer3; // the star finder, every 50 ms
    plat::PictureBox picWorkBG;

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    Program& prog_;
};

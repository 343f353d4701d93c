#pragma once
// One run of the mission module: the shared mission state, the sound module and every form,
// over one application. Forms reach each other and the state through it, as the original
// reached its globals; a test builds a fresh one over a headless platform.
#include <string>

#include "csm/frmLunar.h"
#include "frame/BackDrop.h"
#include "frame/console_front.h"
#include "frame/frmTime.h"
#include "frame/mission_state.h"
#include "frame/sound_mixer.h"
#include "lm/frmLander.h"
#include "platform/toolkit/application.h"
#include "screens/Apland.h"
#include "screens/Dock2CSM.h"
#include "screens/Dock2LM.h"
#include "screens/docking.h"
#include "systems/systems.h"
#include "timeline/timeline.h"

class Program {
public:
    Program(plat::Application& application, std::string commandLineText);

    // Loads the master form, whose load event is the whole run: it ends the program at the end
    // of the mission. Returns the exit code.
    int run();

    plat::Application& app;
    const std::string commandLine;
    MissionState S;
    SoundMixer sound;
    // What the systems and the timeline draw on: the console in front (the forms below).
    ConsoleFront front;
    Systems systems;
    BackDropForm BackDrop;
    frmLunarForm frmLunar;
    frmLanderForm frmLander;
    dockingForm docking;
    AplandForm Apland;
    Dock2LMForm Dock2LM;
    Dock2CSMForm Dock2CSM;
    frmTimeForm frmTime;
    Timeline timeline;
};

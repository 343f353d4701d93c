#include "screens/docking.h"

#include "frame/program.h"

dockingForm::dockingForm(Program& prog)
    : plat::Form(prog.app, "docking"), Timer1(*this, "Timer1"), Timer2(*this, "Timer2"),
      Timer3(*this, "Timer3"), picWorkBG(*this, "picWorkBG"), prog_(prog) {
    setCaption("Taurel 9 Mission Simulation");
    setWidth(9600);
    setHeight(7200);
    setBackColor(plat::fromVbColor(0x000000));
    for (plat::Timer* t : {&Timer1, &Timer2, &Timer3}) t->setEnabled(false);
    Timer3.setInterval(50);
    picWorkBG.Move(0, 0, 9600, 7200);
    picWorkBG.setBackColor(plat::fromVbColor(0x000000));
    endDesign();
}

void dockingForm::Form_Load() {
    prog_.frmTime.Center(*this);
    if (prog_.S.StarSightingPending == -1) {
        // The closing step of a sighting requires that the finder was opened.
        prog_.S.StarFinderOpened = -1;
        Timer3.setEnabled(true); // its tick arrives with the star finder
    }
}

// The request is dropped whether or not the unload goes ahead.
void dockingForm::Form_Unload(int16_t& Cancel) {
    if (prog_.S.UnloadAllowed != -1) Cancel = 1;
    prog_.S.StarSightingPending = 0;
}

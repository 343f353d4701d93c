// The master form's own way to power the CSM console down and back up, as the CSM breaker
// does; nothing in the mission uses it.
#include "frame/frmTime.h"
#include "frame/program.h"

void frmTimeForm::CBreakOff() {
    if (prog_.front.flightScreen()) return;
    prog_.frmLunar.powerDown();
}

void frmTimeForm::Cbreakon() {
    if (!prog_.front.csm()) return;
    prog_.frmLunar.restoreFromPowerDown();
}

// The two radio dials of panel 3, the same knob positions as the CSM's.
#include "frame/dial_positions.h"
#include "frame/program.h"
#include "lm/frmLander.h"

namespace {

void moveDial(Program& prog, bool prime, int step) {
    frmLanderForm& f = prog.frmLander;
    controls::moveDial(prog, prime, step,
                       prime ? controls::DialReadout{f.imgfreq, f.imgchan1}
                             : controls::DialReadout{f.imgfreq2, f.imgchan2});
}

} // namespace

void frmLanderForm::RadioPrime_SpinUp() {
    moveDial(prog_, true, +1);
}
void frmLanderForm::RadioPrime_SpinDown() {
    moveDial(prog_, true, -1);
}
void frmLanderForm::RadioSecond_SpinUp() {
    moveDial(prog_, false, +1);
}
void frmLanderForm::RadioSecond_SpinDown() {
    moveDial(prog_, false, -1);
}

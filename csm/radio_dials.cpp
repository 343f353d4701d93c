// The two radio dials of panel 3: ten knob positions each, five of them on a station.
#include "csm/frmLunar.h"
#include "frame/dial_positions.h"
#include "frame/program.h"

namespace {

void moveDial(Program& prog, bool prime, int step) {
    frmLunarForm& f = prog.frmLunar;
    controls::moveDial(prog, prime, step,
                       prime ? controls::DialReadout{f.imgfreq, f.imgchan1}
                             : controls::DialReadout{f.imgfreq2, f.imgchan2});
}

} // namespace

void frmLunarForm::RadioPrime_SpinUp() {
    moveDial(prog_, true, +1);
}
void frmLunarForm::RadioPrime_SpinDown() {
    moveDial(prog_, true, -1);
}
void frmLunarForm::RadioSecond_SpinUp() {
    moveDial(prog_, false, +1);
}
void frmLunarForm::RadioSecond_SpinDown() {
    moveDial(prog_, false, -1);
}

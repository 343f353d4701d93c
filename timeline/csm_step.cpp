/*
 * Carries out the compound actions of the CSM scripts on state reached through the shared program
 * object. The looping sounds pass Gate::None, while linkUp lets a script test a gate itself before
 * a call that takes none. The display helpers write straight to the lunar form, and the others
 * change the mission state or press a switch.
 */
#include "timeline/csm_step.h"

#include <string>

#include "frame/program.h"
#include "systems/readout_digits.h"

namespace timeline {

bool CsmStep::linkUp(Gate gate) const {
    return gateOpen(prog_.S, gate);
}

void CsmStep::loop(std::string_view file) {
    voice(file, Gate::None, 0, kPlayLoop);
}

void CsmStep::driveLoop(std::string_view path) {
    driveVoice(path, Gate::None, 0, kPlayLoop);
}

void CsmStep::rates(RateDigits digits) {
    showCSMRates(prog_, digits.pattern());
}

void CsmStep::track(double top, double left, double labelLeft) {
    const MissionState& S = prog_.S;
    frmLunarForm& csm = prog_.frmLunar;
    csm.yellowDot.setTop(top + S.GimbalErrorTop);
    csm.yellowDot.setLeft(left + S.GimbalErrorLeft);
    csm.lblALT.setTop(top);
    csm.lblALT.setLeft(labelLeft);
}

void CsmStep::hideTrack() {
    hidden(prog_.frmLunar.yellowDot);
    hidden(prog_.frmLunar.lblALT);
}

void CsmStep::velocity(std::array<int16_t, 6> digits) {
    plat::ControlArray<plat::Image>& places = prog_.frmLunar.imgCSM1vel;
    for (int k = 0; k < 6; ++k)
        if (places.exists(k)) showDigit(prog_.frmTime.imgdnum, places(k), digits[k]);
}

void CsmStep::enginesOff() {
    for (size_t k = 1; k <= 5; ++k) prog_.S.EnginesRunning[k] = 0;
}

void CsmStep::bandFlip() {
    press(CSM2(prog_.S.BravoBandOn != 0 ? 35 : 36));
}

void CsmStep::malfunctionDraw() {
    MissionState& S = prog_.S;
    S.ProblemArmed = -1;
    // Truncation turns a draw from 0 up to 1 into 0..5: 0.5 gives 3, which picks problem 6. The
    // bound check guards the table index.
    const auto r = static_cast<size_t>(6 * prog_.app.platform().random.Rnd());
    if (r < kDrawnProblems.size()) S.ProblemNumber = kDrawnProblems[r];
}

void CsmStep::stopClipDeath(std::string_view clip, int16_t code) {
    prog_.S.RunState = 0;
    this->clip(clip);
    death(code);
}

} // namespace timeline

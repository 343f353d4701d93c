// Services the console handlers and the phase scripts call.
#include <array>

#include "frame/play_sound.h"
#include "frame/program.h"
#include "systems/readout_digits.h"
#include "systems/systems.h"

namespace {

// The ten pages of the CSM panel-2 centre display, one rectangle, at most one shown. The main
// breaker hides the first seven: the re-entry screen, the mission update and the camera
// picture stay up.
std::array<plat::Control*, 10> centrePages(frmLunarForm& f) {
    return {&f.inputcsm,     &f.GNCS,       &f.CSD,           &f.ECSdisplay, &f.RadarScrn,
            &f.gimbalAngles, &f.spsdisplay, &f.ReentryScreen, &f.Update,     &f.radar};
}
constexpr size_t kPagesTheBreakerHides = 7;

// What the panel-1 read-outs show once the main breaker is off, place 0 first.
struct FixedReadout {
    plat::ControlArray<plat::Image> frmLunarForm::*places;
    std::array<int16_t, 6> digits;
    int count;
};
constexpr FixedReadout kBreakerReadouts[] = {
    {&frmLunarForm::imgCSM1pr, {0, 5, 1, 0}, 4},
    {&frmLunarForm::imgCSM1yr, {2, 4, 7, 0}, 4},
    {&frmLunarForm::imgCSM1rr, {1, 6, 3, 9}, 4},
    // The narrow colon place takes a digit too.
    {&frmLunarForm::imgCSM1td, {0, 1, 4, 5}, 4},
    {&frmLunarForm::imgCSM1alt, {0, 6, 3, 0, 0, 0}, 6},
    // The top two velocity places keep what they show.
    {&frmLunarForm::imgCSM1vel, {0, 0, 0, 0}, 4},
};

} // namespace

void Systems::AscentCheck() {
    // The LM trajectory curves arrive with the LM models.
}

void Systems::testWarnings() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7) return;
    if (csmInFront()) {
        for (int i = 0; i <= 19; ++i) S.CSMPanel2Lights[i] = 1;
        for (int i = 0; i <= 11; ++i) S.CSMPanel3Lights[i] = 1;
    } else {
        for (int i = 0; i <= 7; ++i) S.LMPanel1Lights[i] = 1;
        for (int i = 0; i <= 11; ++i) S.LMPanel2Lights[i] = 1;
    }
    ringbell();
}

void Systems::ringbell() {
    MissionState& S = prog_.S;
    if (csmInFront())
        prog_.frmLunar.imgMAlarm.setVisible(true);
    else if (lmInFront())
        prog_.frmLander.imgMAlarm.setVisible(true);
    else
        return;
    if (S.MasterAlarmSounding == -1) return;
    S.MasterAlarmSounding = -1;
    playSound(S, prog_.sound, S.HdAudioPath + "\\cwtest.wav", 4, kPlayLoop);
}

void Systems::ZeroCSD() {
    if (!csmInFront()) return;
    for (int i = 0; i <= 15; ++i) prog_.frmLunar.CompData(i).setCaption("");
}

void Systems::refreshDataRadar() {
    if (prog_.S.ConsoleView != 2) return;
    for (plat::Control* page : centrePages(prog_.frmLunar)) page->setVisible(false);
}

void Systems::gimbalError() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7) return;
    plat::Random& rnd = prog_.app.platform().random;
    const auto draw = [&] {
        rnd.Randomize(prog_.app.platform().clock.secondsSinceMidnight());
        return static_cast<int16_t>(4 - (1 + static_cast<int>(6 * rnd.Rnd())));
    };
    S.GimbalErrorTop = draw();
    S.GimbalErrorLeft = draw();
}

void Systems::GasFailure() {
    MissionState& S = prog_.S;
    if (!csmInFront()) return;
    prog_.frmLunar.imgMAlarm.setVisible(true);
    playSound(S, prog_.sound, S.AssetDrive + "\\sfx\\cwtest.wav", 4, kPlayLoop);
    S.CSMSupplies[0] = S.CSMSupplies[1] = S.CSMSupplies[2] = 9999;
    S.CSMSupplies[4] = 0;
    for (int i : {0, 9, 13, 16}) S.CSMPanel2Lights[i] = 1;
    for (int i = 4; i <= 10; ++i) S.CSMPanel3Lights[i] = 1;
}

void Systems::UpdateFuelPump() {
    // The CSM power failure after the main pump arrives with the CSM electrical model.
}

void Systems::UpdateMainBreak() {
    MissionState& S = prog_.S;
    if (!csmInFront()) return;
    S.PrimeDialPosition = 0;
    frmLunarForm& csm = prog_.frmLunar;
    for (const FixedReadout& r : kBreakerReadouts)
        showDigits(prog_.frmTime, csm.*r.places, std::span(r.digits).first(r.count));
    const auto pages = centrePages(csm);
    for (size_t p = 0; p < kPagesTheBreakerHides; ++p) pages[p]->setVisible(false);
    // The switch pictures are left as they are on purpose: the cells alone go off.
    for (int i = 0; i <= 13; ++i) S.CSMPanel1Switches.set(i, 0);
    for (int i = 0; i <= 39; ++i) S.CSMPanel2Switches.set(i, 0);
    for (int i = 0; i <= 29; ++i) S.CSMPanel3Switches.set(i, 0);
    for (int i = 0; i <= 19; ++i) S.CSMPanel2Lights[i] = 0;
    for (int i = 0; i <= 11; ++i) S.CSMPanel3Lights[i] = 0;
}

// Whether mission control hears the crew: both dials on the required stations and the band of
// the link on.
#include "frame/program.h"

void frmTimeForm::updateRadioSig() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7) return;
    const bool tuned =
        S.PrimeStation == S.PrimeStationRequired && S.SecondStation == S.SecondStationRequired;
    const bool band = (S.LinkUsesBravo == 0 && S.OmniBandOn != 0 && S.RadioPowerOn != 0) ||
                      (S.LinkUsesBravo == 1 && S.BravoBandOn != 0);
    const bool csm = S.ConsoleView >= 1 && S.ConsoleView <= 3;
    const bool lm = S.ConsoleView >= 4 && S.ConsoleView <= 6;
    plat::Image* lamp = csm  ? &prog_.frmLunar.imgCSM3Aos
                        : lm ? &prog_.frmLander.imgLM3AOS
                             : nullptr;
    plat::TextBox* replyBox = csm  ? &prog_.frmLunar.FeedBack
                              : lm ? &prog_.frmLander.FeedBack2
                                   : nullptr;

    if (tuned && band) {
        if (lamp) lamp->setVisible(S.SignalLost != -1);
        if (S.SignalLost != -1) S.MCLinkUp = -1;
        return;
    }
    if (lamp) lamp->setVisible(false);
    if (replyBox) {
        replyBox->setEnabled(false);
        replyBox->setText("");
    }
    S.MCLinkUp = 0;
}

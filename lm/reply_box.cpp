// The reply box of panel 3 and the AOS lamp that opens and sends it, as on the CSM; and the
// binding of the dials and the reply box to their events.
#include "frame/program.h"
#include "frame/reply_rules.h"
#include "lm/frmLander.h"

void frmLanderForm::imgLM3Aos_Click() {
    controls::aosLampClick(prog_.S, FeedBack2, prog_.timeline);
}

void frmLanderForm::FeedBack2_KeyPress(int16_t& KeyAscii) {
    controls::replyKeyPress(KeyAscii, [this] { imgLM3Aos_Click(); });
}

void frmLanderForm::bindRadiosAndReplies() {
    RadioPrime.onSpinUp = [this] { RadioPrime_SpinUp(); };
    RadioPrime.onSpinDown = [this] { RadioPrime_SpinDown(); };
    RadioSecond.onSpinUp = [this] { RadioSecond_SpinUp(); };
    RadioSecond.onSpinDown = [this] { RadioSecond_SpinDown(); };
    controls::bindReplyBox(
        imgLM3AOS, FeedBack2, [this] { imgLM3Aos_Click(); },
        [this](int16_t& KeyAscii) { FeedBack2_KeyPress(KeyAscii); });
}

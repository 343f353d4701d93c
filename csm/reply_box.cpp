// The reply box of panel 3 and the AOS lamp that opens and sends it; and the binding of the
// dials, the re-entry buttons and the reply box to their events.
#include "csm/frmLunar.h"
#include "frame/program.h"
#include "frame/reply_rules.h"

void frmLunarForm::imgCSM3Aos_Click() {
    controls::aosLampClick(prog_.S, FeedBack, prog_.timeline);
}

void frmLunarForm::FeedBack_KeyPress(int16_t& KeyAscii) {
    controls::replyKeyPress(KeyAscii, [this] { imgCSM3Aos_Click(); });
}

void frmLunarForm::bindRadiosAndReplies() {
    RadioPrime.onSpinUp = [this] { RadioPrime_SpinUp(); };
    RadioPrime.onSpinDown = [this] { RadioPrime_SpinDown(); };
    RadioSecond.onSpinUp = [this] { RadioSecond_SpinUp(); };
    RadioSecond.onSpinDown = [this] { RadioSecond_SpinDown(); };
    REButton.onClick = [this](int Index) { REButton_Click(static_cast<int16_t>(Index)); };
    controls::bindReplyBox(
        imgCSM3Aos, FeedBack, [this] { imgCSM3Aos_Click(); },
        [this](int16_t& KeyAscii) { FeedBack_KeyPress(KeyAscii); });
}

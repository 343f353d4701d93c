// The reply box of panel 3 and the AOS lamp that opens and sends it; and the binding of the
// dials, the re-entry buttons and the reply box to their events.
#include "csm/frmLunar.h"
#include "frame/program.h"

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kBackspace = 8;

// A reply is plain printable text; anything else typed or sent as a key is dropped.
bool keepsKey(int16_t KeyAscii) {
    return KeyAscii == kBackspace || (KeyAscii >= 32 && KeyAscii <= 126);
}

} // namespace

void frmLunarForm::imgCSM3Aos_Click() {
    MissionState& S = prog_.S;
    S.ReplyText = FeedBack.Text();
    if (FeedBack.Visible()) {
        FeedBack.setEnabled(false);
        FeedBack.setVisible(false);
        prog_.timeline.CheckResponse();
        return;
    }
    FeedBack.setText("");
    FeedBack.setVisible(true);
    FeedBack.setEnabled(true);
    FeedBack.setTabIndex(0);
    FeedBack.setTabStop(true);
    FeedBack.SetFocus();
}

void frmLunarForm::FeedBack_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        imgCSM3Aos_Click();
        return;
    }
    if (!keepsKey(KeyAscii)) KeyAscii = 0;
}

void frmLunarForm::bindRadiosAndReplies() {
    RadioPrime.onSpinUp = [this] { RadioPrime_SpinUp(); };
    RadioPrime.onSpinDown = [this] { RadioPrime_SpinDown(); };
    RadioSecond.onSpinUp = [this] { RadioSecond_SpinUp(); };
    RadioSecond.onSpinDown = [this] { RadioSecond_SpinDown(); };
    REButton.onClick = [this](int Index) { REButton_Click(static_cast<int16_t>(Index)); };
    imgCSM3Aos.onClick = [this] { imgCSM3Aos_Click(); };
    FeedBack.onKeyPress = [this](int16_t& KeyAscii) { FeedBack_KeyPress(KeyAscii); };
    FeedBack.setMaxLength(kReplyMaxLength);
}

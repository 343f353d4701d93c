/*
 * Turns clicks on a lamp and keys typed into a text box into replies: a click stores the text and
 * either closes the box and sends or opens it empty, while the key handler filters characters and
 * hands Enter to a callback.
 */
#include "frame/reply_rules.h"

#include "timeline/timeline.h"

namespace controls {

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kBackspace = 8;

} // namespace

bool keepsReplyKey(int16_t KeyAscii) {
    return KeyAscii == kBackspace || (KeyAscii >= 32 && KeyAscii <= 126);
}

void aosLampClick(MissionState& S, plat::TextBox& box, Timeline& timeline) {
    // Stored before CheckResponse runs, and on an opening click too, where it replaces the
    // previous reply.
    S.ReplyText = box.Text();
    if (box.Visible()) {
        box.setEnabled(false);
        box.setVisible(false);
        timeline.CheckResponse();
        return;
    }
    box.setText("");
    box.setVisible(true);
    box.setEnabled(true);
    box.setTabIndex(0);
    box.setTabStop(true);
    box.SetFocus();
}

void replyKeyPress(int16_t& KeyAscii, const std::function<void()>& send) {
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        send();
        return;
    }
    if (!keepsReplyKey(KeyAscii)) KeyAscii = 0;
}

void bindReplyBox(plat::Image& lamp, plat::TextBox& box, std::function<void()> lampClick,
                  std::function<void(int16_t&)> keyPress) {
    lamp.onClick = std::move(lampClick);
    box.onKeyPress = std::move(keyPress);
    box.setMaxLength(kReplyMaxLength);
}

} // namespace controls

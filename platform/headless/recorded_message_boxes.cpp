/*
 * One clock reading stamps both the stored record and the trace line, so they agree.
 */
#include "platform/headless/recorded_message_boxes.h"

namespace plat {

void RecordedMessageBoxes::show(const std::string& title, const std::string& text) {
    const int64_t now = clock_.nowMicros();
    shown_.push_back({now, title, text});
    trace_.add(now, "message box \"" + title + "\" \"" + text + "\"");
}

} // namespace plat

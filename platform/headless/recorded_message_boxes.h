#pragma once
// Message boxes for tests: each show() is recorded and answered at once (the user pressed OK),
// and traced as
//   message box "<title>" "<text>"
#include "platform/system/clock.h"
#include "platform/system/message_box.h"
#include "platform/system/trace.h"

#include <string>
#include <vector>

namespace plat {

class RecordedMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        int64_t micros = 0;
        std::string title;
        std::string text;
    };

    RecordedMessageBoxes(const Clock& clock, Trace& trace) : clock_(clock), trace_(trace) {}

    void show(const std::string& title, const std::string& text) override;
    const std::vector<Shown>& shown() const { return shown_; }

private:
    const Clock& clock_;
    Trace& trace_;
    std::vector<Shown> shown_;
};

} // namespace plat

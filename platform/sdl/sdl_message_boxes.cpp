/*
 * Shows a message in a modal SDL box, after logging it when a trace is set, and writes it to a
 * stream if the box fails.
 */
#include "platform/sdl/sdl_message_boxes.h"

#include <SDL.h>
#include <iostream>

#include "platform/system/clock.h"
#include "platform/system/trace.h"

namespace plat {

SdlMessageBoxes::SdlMessageBoxes(SDL_Window* parent, Trace* trace, const Clock* clock,
                                 std::ostream* fallback)
    : parent_(parent), trace_(trace), clock_(clock), fallback_(fallback) {}

// A CR followed by LF is dropped and the LF copied; any other CR becomes LF. So "a\rb\r\nc" gives
// "a\nb\nc", and a CR at the very end still counts as a break.
std::string hostLineBreaks(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            shown += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            shown += '\n';
    }
    return shown;
}

void SdlMessageBoxes::show(const std::string& title, const std::string& text) {
    if (trace_ != nullptr)
        trace_->add(clock_ != nullptr ? clock_->nowMicros() : 0,
                    "message box " + title + ": " + text);
    // The old texts break lines with a bare carriage return, which neither SDL's box nor a
    // terminal takes as a new line.
    const std::string shown = hostLineBreaks(text);
    // Zero means the box was shown and dismissed; the call blocks until then.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), shown.c_str(),
                                 parent_) == 0)
        return;
    std::ostream& out = fallback_ != nullptr ? *fallback_ : std::cerr;
    out << title << ": " << shown << std::endl;
}

} // namespace plat

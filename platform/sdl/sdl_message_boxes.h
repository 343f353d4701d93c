#pragma once
// Modal message boxes over the program's window. Where SDL cannot show one (no screen, the
// dummy video driver) the text goes to stderr so that it is not lost.
#include <ostream>
#include <string>

#include "platform/system/message_box.h"

struct SDL_Window;

namespace plat {

class Clock;

// The text with the old line breaks (a bare CR, or CRLF) as the host's LF.
std::string hostLineBreaks(const std::string& text);
class Trace;

class SdlMessageBoxes final : public MessageBoxes {
public:
    // All optional. `parent` is the window the box is modal over.
    explicit SdlMessageBoxes(SDL_Window* parent = nullptr, Trace* trace = nullptr,
                             const Clock* clock = nullptr, std::ostream* fallback = nullptr);

    void show(const std::string& title, const std::string& text) override;
    void setParent(SDL_Window* parent) { parent_ = parent; }

private:
    SDL_Window* parent_;
    Trace* trace_;
    const Clock* clock_;
    std::ostream* fallback_;
};

} // namespace plat

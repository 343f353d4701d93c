#pragma once
// A window the replay is shown in, for watching a crew script fly on a real (or virtual X)
// screen: the program draws and presents as it does for a player, while time, sound and the
// crew's input stay those of the headless run, so the trace is the same.
#include <memory>
#include <string>

namespace plat {
class Display;
}

namespace runner {

class ReplayWindow {
public:
    ReplayWindow();
    ~ReplayWindow();
    ReplayWindow(const ReplayWindow&) = delete;
    ReplayWindow& operator=(const ReplayWindow&) = delete;

    // Null when no window could be made; error() says why.
    plat::Display* display();
    const std::string& error() const { return error_; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::string error_;
};

} // namespace runner

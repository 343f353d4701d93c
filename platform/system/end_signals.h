#pragma once
// SIGTERM and SIGINT as a request to end the program. The handler only raises a flag; the event
// pump takes it at its next pass and ends the program there, as the old End statement would,
// so that the mixer is closed on the way out.
namespace plat {

class EndSignals {
public:
    // Catches both signals until destroyed; the handlers in place before come back then.
    EndSignals();
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // True once after each signal caught (from any EndSignals); clears the request.
    static bool takeRequest();
};

} // namespace plat

#include "platform/system/end_signals.h"

#include <csignal>

namespace plat {

namespace {

volatile std::sig_atomic_t requested = 0;

extern "C" void onEndSignal(int) {
    requested = 1;
}

struct sigaction previousTerm {};
struct sigaction previousInt {};

} // namespace

EndSignals::EndSignals() {
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls: a signal must not fail a read or a wait that the program makes.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInt);
}

EndSignals::~EndSignals() {
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
}

bool EndSignals::takeRequest() {
    if (requested == 0) return false;
    requested = 0;
    return true;
}

} // namespace plat

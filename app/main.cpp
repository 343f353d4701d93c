// The mission module: started with the asset drive at the head of its command line.
#include <cstdio>
#include <string>

#include "frame/program.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/end_signals.h"
#include "platform/system/program_folder.h"
#include "platform/toolkit/application.h"

namespace {

// The old program received its command line as one string.
std::string joinArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

} // namespace

int main(int argc, char** argv) {
    // Caught from the start: a kill or Ctrl+C ends the program at the pump's next pass.
    plat::EndSignals endSignals;
    plat::SdlBackend backend(plat::programFolder());
    if (!backend.ok()) {
        std::fprintf(stderr, "taurel9: %s\n", backend.error().c_str());
        return 1;
    }
    plat::Application app(backend.platform());
    Program prog(app, joinArguments(argc, argv));
    return prog.run();
}

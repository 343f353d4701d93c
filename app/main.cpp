// The mission module: started with the asset drive at the head of its command line.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "frame/program.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/end_signals.h"
#include "platform/system/program_folder.h"
#include "platform/system/trace_writer.h"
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

    // TAUREL_TRACE names a file that receives the trace as the runner prints it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceFile(nullptr, std::fclose);
    if (const char* path = std::getenv("TAUREL_TRACE"); path && *path) {
        traceFile.reset(std::fopen(path, "w"));
        if (!traceFile) std::fprintf(stderr, "taurel9: cannot write the trace to %s\n", path);
    }
    std::optional<plat::TraceWriter> writer;
    if (traceFile) {
        backend.trace().setEnabled(true);
        writer.emplace(backend.trace(), traceFile.get(),
                       [&prog]() -> std::optional<int> { return prog.S.MissionClock; });
        app.addPassHook([&writer] { writer->flush(); });
    }
    const int code = prog.run();
    if (writer) writer->flush();
    return code;
}

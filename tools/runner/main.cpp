// taurel9-runner: runs the program on the headless backend, driven by a crew script, and prints
// the trace: "<virtual seconds> <mission clock or -> <effect>".
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/headless/crew_script.h"
#include "platform/headless/harness.h"
#include "platform/system/program_folder.h"
#include "platform/system/trace_writer.h"
#include "tools/runner/program.h"
#include "tools/runner/window.h"

namespace {

// Printed on standard error when parseArgs refuses the arguments. The defaults quoted here (600 s,
// "D:") are set separately in Options, so a change to either has to be made in both places.
constexpr const char* kUsage =
    "usage: taurel9-runner [--seed N] [--limit SECONDS] [--screenshot FILE]\n"
    "                      [--command-line TEXT] [--window] [--stats] [script]\n"
    "Runs the mission headless in virtual time (command line \"D:\" unless given; drives\n"
    "mapped by TAUREL_DRIVE_<LETTER> as for the program) and prints its trace, one effect a\n"
    "line:\n"
    "  <virtual seconds> <mission clock or -> <effect>\n"
    "until the program ends or the limit (default 600 s) passes. With --window the program\n"
    "also draws in a window, as for a player (an X display is needed: Xvfb will do); time,\n"
    "sound and input stay virtual, so the trace is the same. --stats ends with a line on\n"
    "standard error: the pump's passes and the virtual seconds run.\n"
    "Script lines ('#' comments):\n"
    "  at <seconds> <command>   at that virtual time\n"
    "  clock <n> <command>      when the mission clock reaches n\n"
    "Commands: click <form> <control> [index] |\n"
    "  dblclick <form> [<control> [index]] (no control: the form's own surface) |\n"
    "  spin <form> <control> [index] up|down (the upper or lower half) |\n"
    "  type <form> <control> <text> | key <code> | scroll <form> <control> [index] <value> |\n"
    "  joystick <x> <y> <buttons> | dismiss | close | screenshot <file>\n"
    "Each command is traced as \"crew <command>\" when it is carried out.\n"
    "Exit status: 0 run finished, 2 bad arguments or script, or a command that could not be\n"
    "carried out (an unknown form, control or index, a hidden control, a failed screenshot,\n"
    "a dismiss with no box): each is reported with its line number and the run goes on.\n";

// Each field starts at the value used when its argument is not given. An empty screenshot or
// script means none was asked for.
struct Options {
    uint32_t seed = 1;
    double limitSeconds = 600;
    std::string screenshot;
    std::string script;
    std::string commandLine = "D:";
    bool window = false;
    bool stats = false;
};

// A whole argument as a number within [lo, hi]: nothing before or after it.
template <typename T> bool argNumber(const char* text, T lo, T hi, T& out) {
    const char* end = text + std::strlen(text);
    // from_chars skips no leading blanks and takes no plus sign. For "12x" it stops at the x, so
    // stop differs from end and the argument is refused. A number out of range may still be left
    // in out, so callers must go by the result.
    const auto [stop, error] = std::from_chars(text, end, out);
    return error == std::errc() && stop == end && out >= lo && out <= hi;
}

std::optional<Options> parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last, such as a closing "--seed", matches none of
        // the value branches and falls to the "--" test, which refuses it. A second script name is
        // refused there too.
        const bool hasValue = i + 1 < argc;
        bool good = true;
        if (a == "--seed" && hasValue)
            good = argNumber<uint32_t>(argv[++i], 0, UINT32_MAX, o.seed);
        else if (a == "--limit" && hasValue)
            good = argNumber<double>(argv[++i], 1e-6, plat::kMaxCrewRunSeconds, o.limitSeconds);
        else if (a == "--screenshot" && hasValue)
            o.screenshot = argv[++i];
        else if (a == "--command-line" && hasValue)
            o.commandLine = argv[++i];
        else if (a == "--window")
            o.window = true;
        else if (a == "--stats")
            o.stats = true;
        else if (a.rfind("--", 0) == 0 || !o.script.empty())
            good = false;
        else
            o.script = a;
        if (!good) return std::nullopt;
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parseArgs(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Without a script file this stays empty and the program runs with no crew commands.
    plat::CrewScript script;
    if (!options->script.empty()) {
        auto read = plat::readCrewScriptFile(options->script, options->limitSeconds);
        if (!read) {
            std::fprintf(stderr, "cannot read %s (not a regular file?)\n", options->script.c_str());
            return 2;
        }
        script = std::move(*read);
        // Every script error is printed before giving up, and nothing is run.
        if (!script.errors.empty()) {
            for (const auto& e : script.errors)
                std::fprintf(stderr, "%s: %s\n", options->script.c_str(), e.c_str());
            return 2;
        }
    }

    // Declared before the harness, which is handed its display, so that it is destroyed after the
    // harness.
    std::optional<runner::ReplayWindow> window;
    if (options->window) {
        window.emplace();
        if (!window->display()) {
            std::fprintf(stderr, "cannot open a window: %s\n", window->error().c_str());
            return 2;
        }
    }
    plat::Harness h(options->seed, window ? window->display() : nullptr);
    h.backend().drives() = plat::DriveMap::fromEnvironment(plat::programFolder());
    runner::Run program = runner::makeRun(h.app(), options->commandLine);
    bool troubled = false;
    // Called for a command that could not be carried out. Flushing standard output first keeps the
    // trace lines already printed ahead of the message when both streams go to one place. The run
    // goes on, but the exit status becomes 2.
    plat::scheduleCrewScript(h, script, program.missionClock, [&](const std::string& problem) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", options->script.c_str(), problem.c_str());
        troubled = true;
    });
    plat::TraceWriter printer(h.backend().trace(), stdout, program.missionClock);
    // Printing on each pass lets the trace appear while the program runs. The hook refers to
    // printer, so no pass may run once printer is gone.
    h.app().addPassHook([&] { printer.flush(); });

    // The harness counts in microseconds: a limit of 2.5 s is passed as 2500000.
    const auto outcome = h.run(program.main, static_cast<int64_t>(options->limitSeconds * 1e6));
    if (!options->screenshot.empty() && !h.screenshot(options->screenshot)) {
        std::fprintf(stderr, "cannot write %s\n", options->screenshot.c_str());
        troubled = true;
    }
    // Prints what was traced since the last pass, so that the limit line below comes after all of
    // it.
    printer.flush();
    if (outcome == plat::Harness::Outcome::LimitReached)
        std::printf("%.3f - limit reached\n", h.now() / 1e6);
    if (options->stats) {
        std::fflush(stdout);
        std::fprintf(stderr, "%lld passes, %.3f virtual seconds\n",
                     static_cast<long long>(h.app().passes()), h.now() / 1e6);
    }
    // Reaching the limit is not trouble: such a run still exits with 0.
    return troubled ? 2 : 0;
}

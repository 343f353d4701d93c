#pragma once
// Crew scripts for headless runs: one command per line, '#' starts a comment.
//   at <seconds> <command>     at that virtual time
//   clock <n> <command>        when the mission clock reaches n (virtual seconds while the
//                              program offers no mission clock)
// Commands: click <form> <control> [index] | dblclick <form> [<control> [index]] (without a
//   control: the form's own surface) | spin <form> <control> [index] up|down |
//   type <form> <control> <text to the end of the line> | key <code> |
//   scroll <form> <control> [index] <value> | joystick <x> <y> <buttons> | dismiss | close |
//   screenshot <file>
//
// A script is outside input: every line and number is checked, nothing wraps or overflows, and
// a script of any size costs at most kMaxCrewScriptLines lines of kMaxCrewLineBytes to read.
#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Harness;

constexpr std::size_t kMaxCrewLineBytes = 4096;
// The longest run a script may plan for, in virtual seconds (over three years).
constexpr double kMaxCrewRunSeconds = 1e8;
constexpr int kMaxCrewScriptLines = 1'000'000;
// Mission clock readings a `clock` line may wait for, and the other ranges of the commands.
constexpr double kMaxCrewClock = 1e9;
constexpr int kMaxCrewIndex = 32767;
constexpr int kMaxCrewKeyCode = 255;
constexpr int kMaxCrewAxis = 65535;
constexpr int kMaxCrewButtons = 15;

struct CrewCommand {
    enum class When { At, Clock };
    enum class Op {
        Click,
        DblClick,
        Spin,
        Type,
        Key,
        Scroll,
        Joystick,
        Dismiss,
        Close,
        Screenshot
    };
    int line = 0;
    When when = When::At;
    double time = 0; // seconds (At) or mission clock (Clock)
    Op op = Op::Click;
    std::string form, control; // dblclick: no control for the form's own surface
    int index = -1;
    std::string text; // type: the text; screenshot: the file
    int value = 0;    // key code, scroll value
    bool up = false;  // spin: the upper (or right) half
    int x = 0, y = 0, buttons = 0;
    std::string source; // the command as written, without its timing: traced as "crew <source>"
};

struct CrewScript {
    std::vector<CrewCommand> commands;
    std::vector<std::string> errors; // "line N: ..."
};

// Reads a script fed in pieces of any size. `runSeconds` bounds the `at` times.
class CrewScriptReader {
public:
    explicit CrewScriptReader(double runSeconds = kMaxCrewRunSeconds) : runSeconds_(runSeconds) {}
    void feed(std::string_view bytes);
    // False once the script is refused whole (a line too long, too many lines): feeding more
    // changes nothing then.
    bool reading() const { return !stopped_; }
    CrewScript finish();

private:
    void endLine();

    double runSeconds_;
    CrewScript script_;
    std::string line_;
    int number_ = 0;
    bool stopped_ = false;
};

CrewScript parseCrewScript(std::string_view text, double runSeconds = kMaxCrewRunSeconds);
CrewScript parseCrewScript(std::istream& in, double runSeconds = kMaxCrewRunSeconds);

// A script file: nothing when it is not a regular file (a folder, a FIFO, a device) or cannot be
// read. The file is read in pieces, never more of it than the limits let through.
std::optional<CrewScript> readCrewScriptFile(const std::string& hostPath,
                                             double runSeconds = kMaxCrewRunSeconds);

// The mission clock, when the program has one yet.
using MissionClockSource = std::function<std::optional<int>()>;
// Told of each command that could not be carried out as written ("line N: ...").
using CrewProblems = std::function<void(const std::string&)>;

// Schedules every command on the harness: `at` on virtual time, `clock` on the mission clock
// (or on virtual seconds when `clock` is empty or gives nothing). Each command is traced as
// "crew <command>" as it is carried out, so a trace shows what the crew did between effects.
// A command aimed at a form, control or index that does not exist, a hidden control, a
// screenshot that cannot be written or a dismiss with no box to dismiss is not carried out and
// goes to `problems`. Waiting commands cost one comparison a pass, whatever their number.
void scheduleCrewScript(Harness& h, const CrewScript& script, MissionClockSource clock,
                        CrewProblems problems = {});

} // namespace plat

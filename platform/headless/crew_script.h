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
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Harness;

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

CrewScript parseCrewScript(std::istream& in);

// The mission clock, when the program has one yet.
using MissionClockSource = std::function<std::optional<int>()>;

// Schedules every command on the harness: `at` on virtual time, `clock` on the mission clock
// (or on virtual seconds when `clock` is empty or gives nothing). Each command is traced as
// "crew <command>" as it is carried out, so a trace shows what the crew did between effects.
void scheduleCrewScript(Harness& h, const CrewScript& script, MissionClockSource clock);

} // namespace plat

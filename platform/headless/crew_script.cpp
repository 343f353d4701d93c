/*
 * Reads crew scripts and plays them on a Harness. Bytes enter through CrewScriptReader::feed,
 * which gathers them into lines; endLine passes a line to parseLine, which reads the timing and
 * leaves the command to parseCommand. A bad line adds an error and reading goes on, while an
 * overlong line or too many lines stops it. scheduleCrewScript then hands `at` commands to the
 * harness as timed actions and keeps `clock` commands for a pass hook. Both ways end in
 * performAndReport, where perform checks the target by name and drives the harness.
 */
#include "platform/headless/crew_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "platform/headless/harness.h"
#include "platform/system/host_files.h"
#include "platform/toolkit/control.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/scroll_bar.h"
#include "platform/toolkit/spin_button.h"

namespace plat {

namespace {

// A whole word as a whole number within [lo, hi]: no sign but '-', no blank, nothing after.
bool toInt(const std::string& s, long long lo, long long hi, int& out) {
    // Read as a long long so that the range is checked before the narrowing cast: 3000000000
    // parses and then fails `v > hi`. `out` is written only when the word is accepted.
    long long v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// Accepted indexes start at 0, so the -1 a CrewCommand begins with can only mean that none was
// written.
bool toIndex(const std::string& s, int& out) {
    return toInt(s, 0, kMaxCrewIndex, out);
}

// A whole word as a finite number within [lo, hi].
bool toNumber(const std::string& s, double lo, double hi, double& out) {
    // from_chars also reads "inf" and "nan", hence isfinite. Unlike toInt, this writes straight
    // into `out`, which may hold a refused value when the result is false.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size() && std::isfinite(out) && out >= lo &&
           out <= hi;
}

// Stream formatting keeps messages short: 90.0 gives "90", where std::to_string would give
// "90.000000".
std::string shortNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    // Without this return a blank string would reach substr with npos, which throws.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The rest of `line` after its first `n` words and the blank after them.
std::string restAfterWords(const std::string& line, int n) {
    // Each turn skips blanks, then a word, and leaves `pos` on the blank behind it. Only that one
    // blank is dropped, so "type F C  hi" with n = 3 gives " hi", its second blank kept. A line
    // that ends with the nth word gives "".
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    return line.substr(pos + 1);
}

using Op = CrewCommand::Op;
// Matched letter for letter, so "Click" is unknown. A new entry needs its own case in both
// parseCommand and perform: their switches have no default, and perform would do nothing and
// report success.
const std::map<std::string, Op> kOps = {{"click", Op::Click},       {"dblclick", Op::DblClick},
                                        {"spin", Op::Spin},         {"type", Op::Type},
                                        {"key", Op::Key},           {"scroll", Op::Scroll},
                                        {"joystick", Op::Joystick}, {"dismiss", Op::Dismiss},
                                        {"close", Op::Close},       {"screenshot", Op::Screenshot}};

std::string badIndex(const std::string& w) {
    return "bad index '" + w + "' (0 to " + std::to_string(kMaxCrewIndex) + ")";
}

// Parses the command part (words after the timing); "" when it is good, else the problem.
std::string parseCommand(const std::string& commandText, CrewCommand& c) {
    const auto w = words(commandText);
    if (w.empty()) return "missing command";
    const auto op = kOps.find(w[0]);
    if (op == kOps.end()) return "unknown command '" + w[0] + "'";
    c.op = op->second;
    // Counts the words after the command name, so w[args] is the last word. Spin and scroll use
    // this to find their final argument whether or not an index precedes it: in "scroll F C 2 50"
    // args is 4, w[3] the index and w[4] the value.
    const size_t args = w.size() - 1;
    switch (c.op) {
    case Op::Click:
        if (args < 2 || args > 3) return "click needs <form> <control> [index]";
        c.form = w[1];
        c.control = w[2];
        if (args == 3 && !toIndex(w[3], c.index)) return badIndex(w[3]);
        return "";
    case Op::DblClick:
        if (args < 1 || args > 3) return "dblclick needs <form> [<control> [index]]";
        c.form = w[1];
        // With the form alone, `control` stays empty, which perform takes as the form's own
        // surface.
        if (args >= 2) c.control = w[2];
        if (args == 3 && !toIndex(w[3], c.index)) return badIndex(w[3]);
        return "";
    case Op::Spin:
        // "spin F C up" has its direction in w[3], "spin F C 2 up" in w[4]. In "spin F C 2" the
        // last word is no direction, so it is refused here rather than read as an index.
        if (args < 3 || args > 4 || (w[args] != "up" && w[args] != "down"))
            return "spin needs <form> <control> [index] up|down";
        c.form = w[1];
        c.control = w[2];
        if (args == 4 && !toIndex(w[3], c.index)) return badIndex(w[3]);
        c.up = w[args] == "up";
        return "";
    case Op::Type:
        if (args < 3) return "type needs <form> <control> <text>";
        c.form = w[1];
        c.control = w[2];
        // Cut from the raw text, since joining the split words would lose the blanks between them.
        // There is no index here: in "type F C 3 x" the text is "3 x".
        c.text = restAfterWords(commandText, 3);
        return "";
    case Op::Key:
        if (args != 1 || !toInt(w[1], 1, kMaxCrewKeyCode, c.value))
            return "key needs one key code (1 to " + std::to_string(kMaxCrewKeyCode) + ")";
        return "";
    case Op::Scroll:
        if (args < 3 || args > 4) return "scroll needs <form> <control> [index] <value>";
        c.form = w[1];
        c.control = w[2];
        if (args == 4 && !toIndex(w[3], c.index)) return badIndex(w[3]);
        if (!toInt(w[args], -32768, 32767, c.value))
            return "bad value '" + w[args] + "' (-32768 to 32767)";
        return "";
    case Op::Joystick:
        // The count is tested first, and || stops there, so w[1] to w[3] are read only when they
        // exist.
        if (args != 3 || !toInt(w[1], 0, kMaxCrewAxis, c.x) || !toInt(w[2], 0, kMaxCrewAxis, c.y) ||
            !toInt(w[3], 0, kMaxCrewButtons, c.buttons))
            return "joystick needs <x> <y> <buttons> (axes 0 to " + std::to_string(kMaxCrewAxis) +
                   ", buttons 0 to " + std::to_string(kMaxCrewButtons) + ")";
        return "";
    case Op::Dismiss:
    case Op::Close:
        return args == 0 ? "" : w[0] + " takes no arguments";
    case Op::Screenshot:
        if (args != 1) return "screenshot needs one file";
        c.text = w[1];
        return "";
    }
    return "unknown command";
}

// Gives "'C 3' on F" for index 3 and "'C' on F" when no index was written.
std::string named(const CrewCommand& c) {
    return "'" + c.control + (c.index >= 0 ? " " + std::to_string(c.index) : "") + "' on " + c.form;
}

// The control a command aims at, or the problem that keeps it from being carried out.
std::string aim(Harness& h, const CrewCommand& c, Control*& control) {
    // The order of the tests decides which problem is named: form, then control, then visibility.
    // For a hidden control `control` is set as well, so callers must go by the returned text and
    // not by the pointer.
    const Form* form = h.app().desktop().findForm(c.form);
    if (!form) return "unknown form '" + c.form + "'";
    control = form->findControl(c.control, c.index);
    if (!control) return "no control " + named(c);
    if (!control->shownOnScreen()) return named(c) + " is hidden";
    return "";
}

// Carries the command out; "" when done, else why it was not.
std::string perform(Harness& h, const CrewCommand& c) {
    // Traced before anything is tried, so the entry precedes the command's effects and a command
    // that then fails is in the trace too.
    h.backend().trace().add(h.now(), "crew " + c.source);
    Control* control = nullptr;
    std::string problem;
    switch (c.op) {
    case Op::Click:
        // Harness::click finds the control again by the same names but does not test whether it is
        // shown; aim is what turns hidden controls away.
        if ((problem = aim(h, c, control)).empty()) h.click(c.form, c.control, c.index);
        return problem;
    case Op::DblClick:
        if (!c.control.empty()) {
            if ((problem = aim(h, c, control)).empty()) h.doubleClick(c.form, c.control, c.index);
            return problem;
        }
        // doubleClickForm returns false both for an unknown form and for one with no free spot, so
        // the form is looked up first to tell the two apart.
        if (!h.app().desktop().findForm(c.form)) return "unknown form '" + c.form + "'";
        return h.doubleClickForm(c.form) ? "" : "no free surface of " + c.form + " is shown";
    case Op::Spin:
        if (!(problem = aim(h, c, control)).empty()) return problem;
        // Harness::spin clicks whatever control it finds, so the type has to be tested here.
        if (!dynamic_cast<SpinButton*>(control)) return named(c) + " is not a spin button";
        h.spin(c.form, c.control, c.up, c.index);
        return "";
    case Op::Type:
        if ((problem = aim(h, c, control)).empty()) h.type(c.form, c.control, c.text, c.index);
        return problem;
    case Op::Key:
        h.key(c.value);
        return "";
    case Op::Scroll:
        if (!(problem = aim(h, c, control)).empty()) return problem;
        if (!dynamic_cast<VScrollBar*>(control)) return named(c) + " is not a scroll bar";
        h.setScroll(c.form, c.control, c.index, c.value);
        return "";
    case Op::Joystick:
        h.setJoystick(static_cast<uint32_t>(c.x), static_cast<uint32_t>(c.y),
                      static_cast<uint32_t>(c.buttons));
        return "";
    case Op::Dismiss:
        return h.dismissMessageBox() ? "" : "no message box to dismiss";
    case Op::Close:
        h.closeWindow();
        return "";
    case Op::Screenshot:
        return h.screenshot(c.text) ? "" : "cannot write " + c.text;
    }
    return "";
}

void performAndReport(Harness& h, const CrewCommand& c, const CrewProblems& problems) {
    const std::string problem = perform(h, c);
    // `problems` may be an empty function; calling it would throw, so the problem is dropped
    // instead.
    if (!problem.empty() && problems) problems("line " + std::to_string(c.line) + ": " + problem);
}

// Returns "" when `c` is complete, "-" when there is nothing to carry out, else the message for
// the script's errors. On a message `c` may be half filled and must not be used.
std::string parseLine(std::string line, int number, double runSeconds, CrewCommand& c) {
    // Lines are split at '\n' only, so a file with CR LF endings leaves the CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A '#' starts a comment, except inside the text of a type command.
    auto w = words(line);
    // The command name is the third word, after the two of the timing.
    const bool typing = w.size() > 2 && w[2] == "type";
    if (const auto hash = line.find('#'); hash != std::string::npos && !typing) {
        line.erase(hash);
        // Split again because the cut can shorten a word as well as remove some: "click F C#2"
        // becomes "click F C".
        w = words(line);
    }
    if (w.empty()) return "-"; // nothing on the line
    c.line = number;
    if (w.size() < 2 || (w[0] != "at" && w[0] != "clock"))
        return "expected 'at <seconds>' or 'clock <n>'";
    c.when = w[0] == "at" ? CrewCommand::When::At : CrewCommand::When::Clock;
    // `at` times run from 0 to the length of the run, while `clock` readings may be negative.
    const bool timed = c.when == CrewCommand::When::At
                           ? toNumber(w[1], 0, runSeconds, c.time)
                           : toNumber(w[1], -kMaxCrewClock, kMaxCrewClock, c.time);
    if (!timed) {
        if (c.when == CrewCommand::When::At)
            return "bad time '" + w[1] + "' (0 to the run's " + shortNumber(runSeconds) +
                   " seconds)";
        return "bad clock '" + w[1] + "'";
    }
    const std::string command = restAfterWords(line, 2);
    c.source = trimmed(command);
    return parseCommand(command, c);
}

} // namespace

void CrewScriptReader::feed(std::string_view bytes) {
    while (!stopped_ && !bytes.empty()) {
        const size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (line_.size() + piece.size() > kMaxCrewLineBytes) {
            script_.errors.push_back("line " + std::to_string(number_ + 1) + ": longer than " +
                                     std::to_string(kMaxCrewLineBytes) + " bytes");
            stopped_ = true;
            return;
        }
        line_.append(piece);
        // The piece ended inside a line; line_ keeps the start until the next call or finish.
        if (end == std::string_view::npos) return;
        endLine();
        bytes.remove_prefix(end + 1);
    }
}

void CrewScriptReader::endLine() {
    // Blank and comment lines count too, which keeps the numbers in messages equal to those of the
    // script.
    if (++number_ > kMaxCrewScriptLines) {
        script_.errors.push_back("more than " + std::to_string(kMaxCrewScriptLines) + " lines");
        stopped_ = true;
        return;
    }
    CrewCommand c;
    const std::string problem = parseLine(std::move(line_), number_, runSeconds_, c);
    // A moved-from string has unspecified content, so it is cleared before the next line is
    // gathered.
    line_.clear();
    if (problem.empty())
        script_.commands.push_back(std::move(c));
    else if (problem != "-")
        script_.errors.push_back("line " + std::to_string(number_) + ": " + problem);
}

CrewScript CrewScriptReader::finish() {
    // A last line without a line break is still waiting in line_. After a stop the remainder is
    // left unread.
    if (!stopped_ && !line_.empty()) endLine();
    stopped_ = true;
    // The script is moved out, so finish is to be called once; feed does nothing afterwards.
    return std::move(script_);
}

CrewScript parseCrewScript(std::string_view text, double runSeconds) {
    CrewScriptReader reader(runSeconds);
    reader.feed(text);
    return reader.finish();
}

CrewScript parseCrewScript(std::istream& in, double runSeconds) {
    CrewScriptReader reader(runSeconds);
    char buffer[16 * 1024];
    while (reader.reading() && in) {
        in.read(buffer, sizeof buffer);
        // The last read is usually short and sets the stream's fail bit, yet its bytes count:
        // gcount tells how many are valid, and the loop ends after feeding them.
        reader.feed(std::string_view(buffer, static_cast<size_t>(in.gcount())));
    }
    return reader.finish();
}

std::optional<CrewScript> readCrewScriptFile(const std::string& hostPath, double runSeconds) {
    const RegularFile file(hostPath);
    if (!file.ok()) return std::nullopt;
    CrewScriptReader reader(runSeconds);
    std::vector<char> buffer(64 * 1024);
    // reading() turns false as soon as the script is refused, so the remainder of a huge file is
    // not read.
    for (size_t at = 0; reader.reading();) {
        const size_t got = file.readAt(at, buffer.data(), buffer.size());
        if (got == 0) break;
        reader.feed(std::string_view(buffer.data(), got));
        at += got;
    }
    return reader.finish();
}

void scheduleCrewScript(Harness& h, const CrewScript& script, MissionClockSource clock,
                        CrewProblems problems) {
    // `clock` commands wait in the order of their reading: only the first can be due.
    auto waiting = std::make_shared<std::vector<CrewCommand>>();
    for (const CrewCommand& c : script.commands) {
        if (c.when == CrewCommand::When::At)
            h.at(static_cast<int64_t>(std::llround(c.time * 1e6)),
                 [&h, c, problems] { performAndReport(h, c, problems); });
        else
            waiting->push_back(c);
    }
    if (waiting->empty()) return;
    // Sorted by reading so that the hook need only look at the front; a stable sort keeps equal
    // readings in script order.
    std::stable_sort(waiting->begin(), waiting->end(),
                     [](const CrewCommand& a, const CrewCommand& b) { return a.time < b.time; });
    // Shared, so that the position lasts from pass to pass and is the same in any copy of the
    // hook.
    auto next = std::make_shared<size_t>(0);
    h.app().addPassHook([&h, waiting, next, clock, problems] {
        // Read once a pass, so one reading decides for the whole batch. Without a reading the
        // number counts as virtual seconds: `clock 30` is due at 30000000 microseconds.
        const std::optional<int> mission = clock ? clock() : std::nullopt;
        auto due = [&](double t) {
            return mission ? *mission >= t : h.now() >= std::llround(t * 1e6);
        };
        // Taken off before any runs: a command may pump, and so come back here.
        std::vector<CrewCommand> now;
        while (*next < waiting->size() && due((*waiting)[*next].time))
            now.push_back(std::move((*waiting)[(*next)++]));
        std::stable_sort(now.begin(), now.end(), [](const CrewCommand& a, const CrewCommand& b) {
            return a.line < b.line;
        });
        for (const CrewCommand& c : now) performAndReport(h, c, problems);
    });
}

} // namespace plat

#include "platform/headless/crew_script.h"

#include <cmath>
#include <map>
#include <sstream>

#include "platform/headless/harness.h"

namespace plat {

namespace {

bool toInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        const long v = std::stol(s, &used);
        if (used != s.size()) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        return false;
    }
}

bool toNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The rest of `line` after its first `n` words and the blank after them.
std::string restAfterWords(const std::string& line, int n) {
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    return line.substr(pos + 1);
}

using Op = CrewCommand::Op;
const std::map<std::string, Op> kOps = {{"click", Op::Click},       {"dblclick", Op::DblClick},
                                        {"spin", Op::Spin},         {"type", Op::Type},
                                        {"key", Op::Key},           {"scroll", Op::Scroll},
                                        {"joystick", Op::Joystick}, {"dismiss", Op::Dismiss},
                                        {"close", Op::Close},       {"screenshot", Op::Screenshot}};

// Parses the command part (words after the timing); "" when it is good, else the problem.
std::string parseCommand(const std::string& commandText, CrewCommand& c) {
    const auto w = words(commandText);
    if (w.empty()) return "missing command";
    const auto op = kOps.find(w[0]);
    if (op == kOps.end()) return "unknown command '" + w[0] + "'";
    c.op = op->second;
    const size_t args = w.size() - 1;
    switch (c.op) {
    case Op::Click:
        if (args < 2 || args > 3) return "click needs <form> <control> [index]";
        c.form = w[1];
        c.control = w[2];
        if (args == 3 && !toInt(w[3], c.index)) return "bad index '" + w[3] + "'";
        return "";
    case Op::DblClick:
        if (args < 1 || args > 3) return "dblclick needs <form> [<control> [index]]";
        c.form = w[1];
        if (args >= 2) c.control = w[2];
        if (args == 3 && !toInt(w[3], c.index)) return "bad index '" + w[3] + "'";
        return "";
    case Op::Spin:
        if (args < 3 || args > 4 || (w[args] != "up" && w[args] != "down"))
            return "spin needs <form> <control> [index] up|down";
        c.form = w[1];
        c.control = w[2];
        if (args == 4 && !toInt(w[3], c.index)) return "bad index '" + w[3] + "'";
        c.up = w[args] == "up";
        return "";
    case Op::Type:
        if (args < 3) return "type needs <form> <control> <text>";
        c.form = w[1];
        c.control = w[2];
        c.text = restAfterWords(commandText, 3);
        return "";
    case Op::Key:
        if (args != 1 || !toInt(w[1], c.value)) return "key needs one key code";
        return "";
    case Op::Scroll:
        if (args < 3 || args > 4) return "scroll needs <form> <control> [index] <value>";
        c.form = w[1];
        c.control = w[2];
        if (args == 4 && !toInt(w[3], c.index)) return "bad index '" + w[3] + "'";
        if (!toInt(w[args], c.value)) return "bad value '" + w[args] + "'";
        return "";
    case Op::Joystick:
        if (args != 3 || !toInt(w[1], c.x) || !toInt(w[2], c.y) || !toInt(w[3], c.buttons))
            return "joystick needs <x> <y> <buttons>";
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

void perform(Harness& h, const CrewCommand& c) {
    h.backend().trace().add(h.now(), "crew " + c.source);
    switch (c.op) {
    case Op::Click:
        h.click(c.form, c.control, c.index);
        break;
    case Op::DblClick:
        if (c.control.empty())
            h.doubleClickForm(c.form);
        else
            h.doubleClick(c.form, c.control, c.index);
        break;
    case Op::Spin:
        h.spin(c.form, c.control, c.up, c.index);
        break;
    case Op::Type:
        h.type(c.form, c.control, c.text);
        break;
    case Op::Key:
        h.key(c.value);
        break;
    case Op::Scroll:
        h.setScroll(c.form, c.control, c.index, c.value);
        break;
    case Op::Joystick:
        h.setJoystick(static_cast<uint32_t>(c.x), static_cast<uint32_t>(c.y),
                      static_cast<uint32_t>(c.buttons));
        break;
    case Op::Dismiss:
        h.dismissMessageBox();
        break;
    case Op::Close:
        h.closeWindow();
        break;
    case Op::Screenshot:
        h.screenshot(c.text);
        break;
    }
}

} // namespace

CrewScript parseCrewScript(std::istream& in) {
    CrewScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A '#' starts a comment, except inside the text of a type command.
        auto w = words(line);
        const bool typing = w.size() > 2 && w[2] == "type";
        if (const auto hash = line.find('#'); hash != std::string::npos && !typing) {
            line.erase(hash);
            w = words(line);
        }
        if (w.empty()) continue;
        CrewCommand c;
        c.line = number;
        std::string problem;
        if (w.size() < 2 || (w[0] != "at" && w[0] != "clock"))
            problem = "expected 'at <seconds>' or 'clock <n>'";
        else if (!toNumber(w[1], c.time))
            problem = "bad time '" + w[1] + "'";
        else {
            c.when = w[0] == "at" ? CrewCommand::When::At : CrewCommand::When::Clock;
            const std::string command = restAfterWords(line, 2);
            problem = parseCommand(command, c);
            c.source = trimmed(command);
        }
        if (problem.empty())
            script.commands.push_back(c);
        else
            script.errors.push_back("line " + std::to_string(number) + ": " + problem);
    }
    return script;
}

void scheduleCrewScript(Harness& h, const CrewScript& script, MissionClockSource clock) {
    for (const CrewCommand& c : script.commands) {
        if (c.when == CrewCommand::When::At) {
            h.at(static_cast<int64_t>(std::llround(c.time * 1e6)), [&h, c] { perform(h, c); });
            continue;
        }
        h.when(
            [&h, c, clock] {
                const std::optional<int> mission = clock ? clock() : std::nullopt;
                return mission ? *mission >= c.time : h.now() >= std::llround(c.time * 1e6);
            },
            [&h, c] { perform(h, c); });
    }
}

} // namespace plat

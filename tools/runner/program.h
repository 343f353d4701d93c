#pragma once
// What the runner runs: the mission module over the harness's application, with its clock.
#include <functional>
#include <memory>
#include <string>

#include "platform/headless/crew_script.h"
#include "platform/toolkit/application.h"

class Program;

namespace runner {

struct Run {
    std::shared_ptr<Program> program;
    std::function<void()> main;
    plat::MissionClockSource missionClock;
};

Run makeRun(plat::Application& app, const std::string& commandLine);

} // namespace runner

/*
 * Builds the Program and returns it with two callables that stay valid while its shared pointer is
 * held.
 */
#include "tools/runner/program.h"

#include "frame/program.h"

namespace runner {

Run makeRun(plat::Application& app, const std::string& commandLine) {
    auto program = std::make_shared<Program>(app, commandLine);
    Program* p = program.get();
    return {program, [p] { p->run(); }, [p]() -> std::optional<int> { return p->S.MissionClock; }};
}

} // namespace runner

#pragma once
// The old End statement: thrown by Application::end() and caught by main (or the harness), so
// the program stops wherever it stands, however deep in nested event pumps. `status` is the
// exit status the program leaves with: 0 for an end, non-zero for an end in failure.
#include <exception>

namespace plat {

constexpr int kExitFailure = 1;

struct ProgramEnd : std::exception {
    int status = 0;
    const char* what() const noexcept override { return "program end"; }
};

} // namespace plat

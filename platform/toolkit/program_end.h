#pragma once
// The old End statement: thrown by Application::end() and caught by main (or the harness), so
// the program stops wherever it stands, however deep in nested event pumps.
#include <exception>

namespace plat {

struct ProgramEnd : std::exception {
    const char* what() const noexcept override { return "program end"; }
};

} // namespace plat

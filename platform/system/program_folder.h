#pragma once
#include <string>

namespace plat {

// The folder the running executable lies in (the current folder when that cannot be told):
// where relative DOS paths start and drive C lies by default.
std::string programFolder();

} // namespace plat

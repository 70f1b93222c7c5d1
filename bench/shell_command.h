// A command run by the shell, as the benchmarks run the tools that make their pictures and
// the reference tools they are timed against.
#pragma once

#include <cstdlib>
#include <string>

namespace bench {

inline bool Succeeds(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

} // namespace bench

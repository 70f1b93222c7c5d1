// Our code timed against a reference in the same run, the best of several runs of each, and
// the line that gives both times and their ratio against its target.
#pragma once

#include "bench/bench_timing.h"
#include "bench/shell_command.h"

#include <cstdio>
#include <optional>
#include <string>

namespace bench {

struct Times {
    double ours = 0;      // milliseconds
    double reference = 0; // milliseconds
};

// The best of runs of command, run by the shell, and of runs of ours(); none, with the reason
// told on stderr, when the command fails.
inline std::optional<Times> TimeAgainstCommand(const std::string& command, int runs,
                                               const auto& ours) {
    bool failed = false;
    Times times;
    times.reference = BestOf(runs, [&] {
        const Clock::time_point start = Clock::now();
        failed |= !Succeeds(command);
        return MillisecondsSince(start);
    });
    times.ours = BestOf(runs, [&] {
        const Clock::time_point start = Clock::now();
        ours();
        return MillisecondsSince(start);
    });
    if (!failed)
        return times;
    std::fprintf(stderr, "%s failed\n", command.c_str());
    return std::nullopt;
}

// "WHAT: n ms, REFERENCE: n ms, ratio r (target <= t)".
inline void PrintRatio(const std::string& what, const std::string& reference, const Times& times,
                       double target) {
    std::printf("%s: %.1f ms, %s: %.1f ms, ratio %.2f (target <= %.2f)\n", what.c_str(), times.ours,
                reference.c_str(), times.reference, times.ours / times.reference, target);
}

} // namespace bench

// The clock the benchmarks time with, and the best of several runs, which is the figure least
// disturbed by the other work of a shared machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The least of `runs` calls of `run`, each returning its milliseconds.
inline double BestOf(int runs, const auto& run) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i)
        best = std::min(best, run());
    return best;
}

} // namespace bench

/*
 * Reads milliseconds from the monotonic clock, which setting the wall clock does not move.
 */
#include "platform/win_system.h"

#include <ctime>

DWORD GetTickCount() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Part milliseconds are dropped: 2 s and 5999999 ns give 2005.
    std::uint64_t ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                       static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<DWORD>(ms); // wraps like the platform's 32-bit count
}

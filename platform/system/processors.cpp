/*
 * Counts the processors the calling thread may run on, or else the hardware's, with at least 1.
 */
#include "platform/win_system.h"

#include <algorithm>
#include <sched.h>
#include <thread>

DWORD GetActiveProcessorCount(WORD) {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<DWORD>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

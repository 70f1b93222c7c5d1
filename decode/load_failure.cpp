/*
 * Keeps the current load's failure reason under a mutex and its quiet switch in an atomic, as
 * decode threads use both. ForgetLoadFailure resets the two for the next load.
 */
#include "decode/load_failure.h"

#include <atomic>
#include <mutex>

namespace {

// A decode thread's error exit notes its reason too.
std::mutex failureMutex;
std::string failure;
std::atomic<bool> quiet{false};

} // namespace

void NoteLoadFailure(const std::string& reason) {
    std::lock_guard<std::mutex> lock(failureMutex);
    // An empty reason counts as none, so a later one can still replace it.
    if (failure.empty())
        failure = reason;
}

std::string LoadFailure() {
    std::lock_guard<std::mutex> lock(failureMutex);
    return failure;
}

void ForgetLoadFailure() {
    std::lock_guard<std::mutex> lock(failureMutex);
    failure.clear();
    quiet = false;
}

void QuietRestOfLoad() {
    quiet = true;
}

bool LoadIsQuiet() {
    return quiet;
}

/*
 * Turns inotify events on a directory into a waitable handle whose signal stays set until it is
 * re-armed. FindFirstChangeNotificationA resolves the path, opens the watches and enters the
 * object in the notification table. A wait then alternates between reading pending events under
 * the mutex and polling without it, so other threads can re-arm or close meanwhile. Open must have
 * succeeded before waiting or closing, since both rely on the descriptors it creates.
 */
#include "platform/system/change_notify.h"

#include "platform/files/host_path.h"
#include "platform/win_system.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until deadline for poll(): -1 waits without end.
int PollTimeout(bool forever, Clock::time_point deadline) {
    if (forever)
        return -1;
    // Rounding up keeps a wait from ending early: 0.3 ms left gives 1, while truncation would give
    // 0, which Wait takes for a passed deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, INT_MAX));
}

} // namespace

ChangeNotification::~ChangeNotification() {
    if (wakeFd_ >= 0)
        close(wakeFd_);
}

bool ChangeNotification::Open(const std::string& hostDirectory) {
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return wakeFd_ >= 0 && tree_.Open(hostDirectory);
}

bool ChangeNotification::TakeSignal() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A read that finds nothing new leaves the signal as it was, so waits keep succeeding until
    // Rearm clears it.
    if (tree_.ReadChanges())
        signalled_ = true;
    return signalled_;
}

DWORD ChangeNotification::Wait(DWORD timeoutMs) {
    const bool forever = timeoutMs == INFINITE;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (closed_)
            return WAIT_FAILED;
        if (TakeSignal())
            return WAIT_OBJECT_0;
        const int timeout = PollTimeout(forever, deadline);
        if (timeout == 0)
            return WAIT_TIMEOUT;
        // The results are not inspected, because the next round checks closed_ and reads the
        // events itself. Events the filter rejects lead to another poll with only the time left
        // until the fixed deadline.
        pollfd ready[2] = {{tree_.Descriptor(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(ready, 2, timeout) < 0 && errno != EINTR)
            return WAIT_FAILED;
    }
}

bool ChangeNotification::Rearm() {
    if (closed_)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = false;
    return true;
}

void ChangeNotification::Close() {
    // Set before the wake-up write, so a waiter released by poll finds the flag and leaves instead
    // of going round again.
    closed_ = true;
    // The counter is never read back, so the descriptor stays readable for every later poll.
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
}

} // namespace platform

namespace {

std::shared_ptr<platform::ChangeNotification> FindNotification(HANDLE handle) {
    // Only ChangeNotification objects are handed out from this table.
    return std::static_pointer_cast<platform::ChangeNotification>(
        platform::NotificationHandles().Get(platform::FromHandle(handle)));
}

} // namespace

HANDLE FindFirstChangeNotificationA(LPCSTR path, BOOL watchSubtree, DWORD filter) {
    std::string host;
    if (!path || !platform::ResolveHostPath(path, &host))
        return INVALID_HANDLE_VALUE;
    auto notification =
        std::make_shared<platform::ChangeNotification>(watchSubtree != FALSE, filter);
    if (!notification->Open(host))
        return INVALID_HANDLE_VALUE;
    return platform::ToHandle<HANDLE>(platform::NotificationHandles().Add(notification));
}

BOOL FindNextChangeNotification(HANDLE notification) {
    std::shared_ptr<platform::ChangeNotification> target = FindNotification(notification);
    return target && target->Rearm() ? TRUE : FALSE;
}

BOOL FindCloseChangeNotification(HANDLE notification) {
    std::shared_ptr<platform::KernelObject> target =
        platform::NotificationHandles().Remove(platform::FromHandle(notification));
    if (!target)
        return FALSE;
    target->Close();
    return TRUE;
}

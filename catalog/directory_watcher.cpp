#include "catalog/directory_watcher.h"

#include "catalog/rescan.h"
#include "state/shell_state.h"

#include <atomic>

namespace {

// Names of files and directories, sizes and last-write times, in the whole subtree.
constexpr DWORD kWatchFilter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                               FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
static_assert(kWatchFilter == 27);

// A wait ends after this long at most, so that a notification that could not be opened is
// replaced by a working one soon after.
constexpr DWORD kWaitSlice = 500;
// A burst of changes (a folder of files copied in) makes one rescan, not one per file: after
// a change the watcher waits until the directory has been quiet for kQuiet, but no longer
// than kSettleLimit.
constexpr DWORD kQuiet = 20;
constexpr DWORD kSettleLimit = 250;

struct WatcherState {
    // Replaced by the interface thread, read by the watcher for each wait. Closing it wakes
    // a watcher that waits on it; a closed handle fails every later wait at once.
    std::atomic<HANDLE> ChangeHandle{INVALID_HANDLE_VALUE};
    std::atomic<bool> stopping{false};
    std::atomic<bool> posted{false}; // a kDirectoryChanged is in the queue
    HWND window = nullptr;           // set before the thread starts
    HANDLE thread = nullptr;
    int holds = 0;         // RescanHolds in force (interface thread)
    bool deferred = false; // a rescan was asked for during them
};

WatcherState Watch;

HANDLE OpenNotification() {
    return FindFirstChangeNotificationA(Shell.CurrentDirectory, TRUE, kWatchFilter);
}

void CloseNotification(HANDLE notification) {
    if (notification != INVALID_HANDLE_VALUE)
        FindCloseChangeNotification(notification);
}

// Re-arms the notification until no change has come for kQuiet.
void Settle(HANDLE notification) {
    const DWORD start = GetTickCount();
    do {
        FindNextChangeNotification(notification);
    } while (GetTickCount() - start < kSettleLimit &&
             WaitForSingleObject(notification, kQuiet) == WAIT_OBJECT_0);
}

void PostRescan() {
    if (Watch.stopping || Watch.posted.exchange(true))
        return;
    if (!PostMessageA(Watch.window, kDirectoryChanged, 0, 0))
        Watch.posted = false;
}

DWORD WINAPI WatchDirectory(LPVOID) {
    while (!Watch.stopping) {
        const HANDLE notification = Watch.ChangeHandle.load();
        if (WaitForSingleObject(notification, kWaitSlice) != WAIT_OBJECT_0)
            continue;
        Settle(notification);
        PostRescan();
    }
    return 0;
}

} // namespace

void StartWatcher(HWND window) {
    Watch.window = window;
    Watch.stopping = false;
    Watch.posted = false;
    Watch.ChangeHandle = OpenNotification();
    Watch.thread = CreateThread(nullptr, 0, WatchDirectory, nullptr, 0, nullptr);
}

void StopWatcher() {
    Watch.stopping = true;
    // Left in place once closed, so that the watcher's next wait fails at once too.
    CloseNotification(Watch.ChangeHandle.load());
    if (Watch.thread) {
        WaitForSingleObject(Watch.thread, INFINITE);
        CloseHandle(Watch.thread);
        Watch.thread = nullptr;
    }
    Watch.ChangeHandle = INVALID_HANDLE_VALUE;
}

void WatchCurrentDirectory() {
    CloseNotification(Watch.ChangeHandle.exchange(OpenNotification()));
}

void RescanAfterChange() {
    // Cleared before the scan reads the directory, so that a change the scan misses posts
    // another rescan.
    Watch.posted = false;
    if (Watch.holds > 0) {
        Watch.deferred = true;
        return;
    }
    Rescan();
}

RescanHold::RescanHold() {
    ++Watch.holds;
}

// The rescan is asked for through the queue, not run here: this may run while a fatal
// decode error unwinds to the restart point.
RescanHold::~RescanHold() {
    if (--Watch.holds > 0 || !Watch.deferred)
        return;
    Watch.deferred = false;
    PostRescan();
}

// The directory watcher: a thread that sleeps on a change notification for the browsed
// directory's subtree and asks the interface thread to rescan when something changes there.
// The watcher thread only posts kDirectoryChanged to the main window, at most one at a time;
// the rescan itself runs on the interface thread, so the entry table is never used by two
// threads.
#pragma once

#include "platform/win32.h"

inline constexpr UINT kDirectoryChanged = WM_USER + 1;

// Opens the notification on the current directory and starts the thread, which posts to
// window from then on.
void StartWatcher(HWND window);
// Ends the thread and closes the notification; nothing is posted after it returns. Call it
// before the entry table's storage is freed.
void StopWatcher();

// Replaces the notification with one on the current directory: every change of directory
// calls it. The thread waits on the new one from its next wait.
void WatchCurrentDirectory();

// The main window's answer to kDirectoryChanged: rescans (keeping the selection by name,
// or selecting the entry a delete or rename left in ReselectName), sets LoadPending and
// repaints both panes. Held back while a RescanHold lasts.
void RescanAfterChange();

// While one lasts, the rescans the watcher asks for wait, also those a message box's loop
// would run; when it ends, the watcher asks once more if any was asked for. For a pass that
// walks the entry table while it writes into the directory itself (a thumbnail update).
class RescanHold {
  public:
    RescanHold();
    ~RescanHold();
    RescanHold(const RescanHold&) = delete;
    RescanHold& operator=(const RescanHold&) = delete;
};

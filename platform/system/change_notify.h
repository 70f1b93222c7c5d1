// A change notification: the inotify watches of one directory (tree), a signal that is set by
// a change the filter asks for and cleared by re-arming, and a wake descriptor so that closing
// the handle releases every waiter at once.
#pragma once

#include "platform/system/inotify_tree.h"
#include "platform/system/kernel_handles.h"

#include <atomic>
#include <mutex>
#include <string>

namespace platform {

class ChangeNotification : public KernelObject {
  public:
    ChangeNotification(bool subtree, DWORD filter) : tree_(subtree, filter) {}
    ~ChangeNotification() override;

    // Starts watching the host directory; false when it cannot be watched.
    bool Open(const std::string& hostDirectory);

    DWORD Wait(DWORD timeoutMs) override;
    // Clears the signal; changes not yet read stay pending for the next wait.
    bool Rearm();
    void Close() override;

  private:
    bool TakeSignal();

    std::mutex mutex_; // guards tree_ and signalled_
    InotifyTree tree_;
    bool signalled_ = false;
    std::atomic<bool> closed_{false};
    int wakeFd_ = -1;
};

} // namespace platform

// An advisory lock on a folder between the processes that replace files in it, which share it
// while their new file exists, and the clearing of temporary files that writers killed
// half-way left, which takes it alone. The kernel lets go of it when its
// holder dies.
#pragma once

#include <string>

namespace platform {

class FolderLock {
  public:
    enum class Kind {
        Shared,          // waits for a clearing to end
        ExclusiveIfFree, // not held while any writer is busy
    };

    FolderLock(const std::string& folder, Kind kind);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace platform

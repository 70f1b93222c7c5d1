// The inotify watches behind one change notification: the watched directory and, for a subtree
// notification, its subdirectories, and the reading of the events they report.
//
// Bounds: at most kMaxWatches directories (the root included), at most kMaxDepth levels below
// the root, walked breadth-first within a time budget, on the root's file system only, never
// through symbolic links. Directories created or moved into the tree later are added under the
// same bounds; directories moved out lose their watches. So watching the host root costs a
// bounded walk of its top levels, never a walk of the disk.
//
// The layer's private temporary directory is never watched below the root: it holds only the
// program's own scratch files (the temporary JPEG of a picture being shown), and a change
// reported for them would make the program rescan, reload the picture and write them again.
#pragma once

#include "platform/win_types.h"

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

class InotifyTree {
  public:
    static constexpr std::size_t kMaxWatches = 1000;
    static constexpr int kMaxDepth = 8;
    static constexpr std::chrono::milliseconds kOpenBudget{200};
    static constexpr std::chrono::milliseconds kGrowBudget{50};

    InotifyTree(bool subtree, DWORD filter) : subtree_(subtree), filter_(filter) {}
    ~InotifyTree();
    InotifyTree(const InotifyTree&) = delete;
    InotifyTree& operator=(const InotifyTree&) = delete;

    // Starts watching the host directory root (a symbolic link to a directory is followed
    // here, never below). False when it cannot be watched or the filter names no change we
    // serve.
    bool Open(const std::string& root);

    // The descriptor to poll for readability.
    int Descriptor() const { return fd_; }

    // Reads the events that are ready (without blocking); true if one of them is a change the
    // filter asks for. Keeps the watched tree in step with the directories created and moved.
    bool ReadChanges();

    std::size_t WatchCount() const { return watches_.size(); }

  private:
    struct Directory {
        std::string path;
        int depth; // levels below the root
    };

    using Clock = std::chrono::steady_clock;

    bool HandleEvent(int wd, std::uint32_t mask, std::string_view name);
    void Walk(std::deque<Directory> queue, Clock::time_point deadline);
    void QueueSubdirectories(const Directory& dir, std::deque<Directory>& queue,
                             Clock::time_point deadline) const;
    bool AddWatch(const Directory& dir);
    void Forget(const std::string& path);
    bool Wanted(std::uint32_t mask) const;
    bool IsPrivateTemp(const std::string& path) const;

    const bool subtree_;
    const DWORD filter_;
    std::uint32_t mask_ = 0;
    int fd_ = -1;
    dev_t device_ = 0;
    struct stat privateTemp_ {}; // st_ino 0 when there is none
    std::unordered_map<int, Directory> watches_;
};

} // namespace platform

/*
 * Keeps a map from inotify watch descriptors to directory paths and uses it to decide whether
 * queued events match a change filter. Open derives the kernel mask, watches the root and, for a
 * subtree, walks downwards breadth-first within fixed limits. ReadChanges drains the queue and
 * passes each event to HandleEvent, which updates the map for directories that appear, move or
 * vanish before the filter is applied. The class does no locking, so callers must serialize the
 * calls that read or change the map.
 */
#include "platform/system/inotify_tree.h"

#include "platform/files/temp_path.h"
#include "platform/win_system.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kSelfEvents = IN_DELETE_SELF | IN_MOVE_SELF;
// IN_DELETE is not needed to follow the tree: when a watched directory is deleted the kernel sends
// IN_IGNORED for its watch, and HandleEvent drops the entry then.
constexpr std::uint32_t kTreeEvents = IN_CREATE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr DWORD kNameFilters = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME;
// One wait reads at most this many buffers; the rest is read by the next wait.
constexpr int kMaxReads = 16;
// How many directory entries are read between looks at the clock.
constexpr int kEntriesPerClockCheck = 64;

// The inotify events that can carry a change the filter asks for; 0 when it asks for none.
std::uint32_t KernelMask(DWORD filter, bool subtree) {
    std::uint32_t mask = 0;
    if (filter & kNameFilters)
        mask |= kNameEvents | kSelfEvents;
    if (filter & FILE_NOTIFY_CHANGE_SIZE)
        mask |= IN_MODIFY;
    if (filter & FILE_NOTIFY_CHANGE_LAST_WRITE)
        mask |= IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB;
    // Tested before the tree events are added, or a subtree request with no supported filter would
    // get a non-zero mask and Open would accept it.
    if (mask == 0)
        return 0;
    if (subtree)
        mask |= kTreeEvents; // to follow the directories even when their names are not asked for
    return mask | IN_EXCL_UNLINK;
}

std::string Join(const std::string& dir, std::string_view name) {
    std::string path = dir;
    // A root of "/" gives "/etc" rather than "//etc". Forget compares paths as text, so each
    // directory needs one spelling.
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

} // namespace

InotifyTree::~InotifyTree() {
    if (fd_ >= 0)
        close(fd_);
}

bool InotifyTree::Open(const std::string& root) {
    mask_ = KernelMask(filter_, subtree_);
    if (mask_ == 0)
        return false;
    struct stat info {};
    if (stat(root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    device_ = info.st_dev;
    if (lstat(PrivateTempHostPath().c_str(), &privateTemp_) != 0 || !S_ISDIR(privateTemp_.st_mode))
        privateTemp_.st_ino = 0;
    // Non-blocking mode is what lets ReadChanges read until the queue is empty without hanging.
    fd_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (fd_ < 0)
        return false;
    const Directory top{root, 0};
    // Only the root's watch decides success; a subdirectory that cannot be watched is skipped by
    // Walk.
    if (!AddWatch(top))
        return false;
    if (subtree_) {
        const Clock::time_point deadline = Clock::now() + kOpenBudget;
        std::deque<Directory> queue;
        // The root is already watched, so the walk starts from its children. Listing and walking
        // share one deadline.
        QueueSubdirectories(top, queue, deadline);
        Walk(std::move(queue), deadline);
    }
    return true;
}

bool InotifyTree::ReadChanges() {
    alignas(inotify_event) char buffer[16384];
    bool changed = false;
    for (int round = 0; round < kMaxReads; ++round) {
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // EAGAIN: nothing more is ready
        const auto size = static_cast<std::size_t>(got);
        std::size_t at = 0;
        while (at + sizeof(inotify_event) <= size) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const std::size_t nameAt = at + sizeof(inotify_event);
            if (nameAt + event.len > size)
                break;
            const char* name = buffer + nameAt;
            // The compound assignment calls HandleEvent even when changed is already true; a
            // short-circuiting || would skip the updates of the map. strnlen cuts the zero
            // padding: "a.txt" in a 16-byte name field yields 5 characters, while the step to the
            // next event uses all 16.
            changed |=
                HandleEvent(event.wd, event.mask, std::string_view(name, strnlen(name, event.len)));
            at = nameAt + event.len;
        }
    }
    return changed;
}

bool InotifyTree::HandleEvent(int wd, std::uint32_t mask, std::string_view name) {
    if (mask & IN_Q_OVERFLOW)
        return true; // events were lost, so something may have changed
    auto found = watches_.find(wd);
    // Events queued before Forget removed a watch can still arrive afterwards; their descriptor is
    // no longer in the map.
    if (found == watches_.end())
        return false;
    if (mask & IN_IGNORED) {
        watches_.erase(found);
        return false;
    }
    const Directory dir = found->second; // Forget and Walk change the map
    if (subtree_ && (mask & IN_ISDIR) && !name.empty()) {
        const std::string child = Join(dir.path, name);
        // A rename inside the tree arrives as a move from the old name and a move to the new one.
        // Dropping the old paths first and walking the new location keeps the stored paths
        // current.
        if (mask & IN_MOVED_FROM)
            Forget(child);
        // The walk also picks up subdirectories that were created inside the new directory before
        // it had a watch.
        if ((mask & (IN_CREATE | IN_MOVED_TO)) && dir.depth < kMaxDepth)
            Walk({{child, dir.depth + 1}}, Clock::now() + kGrowBudget);
    }
    return Wanted(mask);
}

bool InotifyTree::Wanted(std::uint32_t mask) const {
    if (mask & IN_UNMOUNT)
        return true;
    // Name events requested only to follow a subtree are filtered out here: with just
    // FILE_NOTIFY_CHANGE_SIZE set, a created file gives false although the kernel reported it.
    if (mask & kNameEvents)
        return filter_ &
               ((mask & IN_ISDIR) ? FILE_NOTIFY_CHANGE_DIR_NAME : FILE_NOTIFY_CHANGE_FILE_NAME);
    if (mask & kSelfEvents) // a watched directory itself went away or was renamed
        return filter_ & FILE_NOTIFY_CHANGE_DIR_NAME;
    if (mask & IN_MODIFY)
        return filter_ & (FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
    if (mask & (IN_CLOSE_WRITE | IN_ATTRIB))
        return filter_ & FILE_NOTIFY_CHANGE_LAST_WRITE;
    return false;
}

void InotifyTree::Walk(std::deque<Directory> queue, Clock::time_point deadline) {
    // Taking from the front and appending at the back makes the walk breadth-first, so when a
    // limit stops it the levels nearest the start have been covered first. Whatever is still
    // queued stays unwatched.
    while (!queue.empty() && watches_.size() < kMaxWatches && Clock::now() < deadline) {
        const Directory dir = std::move(queue.front());
        queue.pop_front();
        // The watch is added before the listing, so a subdirectory created in between is reported
        // as an event instead of being missed by both. If the watch fails, nothing below that
        // directory is queued.
        if (AddWatch(dir) && dir.depth < kMaxDepth)
            QueueSubdirectories(dir, queue, deadline);
    }
}

void InotifyTree::QueueSubdirectories(const Directory& dir, std::deque<Directory>& queue,
                                      Clock::time_point deadline) const {
    // Below the root no symbolic link is followed, not even a swapped-in one.
    const int flags =
        O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | (dir.depth > 0 ? O_NOFOLLOW : 0);
    const int fd = open(dir.path.c_str(), flags);
    if (fd < 0)
        return;
    DIR* listing = fdopendir(fd);
    if (!listing) {
        // After a successful fdopendir the stream owns the descriptor and closedir releases it;
        // only this failure path closes it directly.
        close(fd);
        return;
    }
    int sinceCheck = 0;
    while (const dirent* entry = readdir(listing)) {
        // Queued directories count as future watches: with only the root watched, at most 999 are
        // queued.
        if (queue.size() + watches_.size() >= kMaxWatches)
            break;
        if (++sinceCheck == kEntriesPerClockCheck) {
            sinceCheck = 0;
            if (Clock::now() >= deadline)
                break;
        }
        // Some file systems report DT_UNKNOWN, so those entries go on to fstatat, which settles
        // the type without following links.
        if (IsDotOrDotDot(entry->d_name) ||
            (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN))
            continue;
        struct stat info {};
        if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_dev != device_)
            continue;
        queue.push_back({Join(dir.path, entry->d_name), dir.depth + 1});
    }
    closedir(listing);
}

// Compares inode and device rather than text, so the directory is recognized under a different
// spelling of its path.
bool InotifyTree::IsPrivateTemp(const std::string& path) const {
    struct stat info {};
    return privateTemp_.st_ino != 0 && lstat(path.c_str(), &info) == 0 &&
           info.st_ino == privateTemp_.st_ino && info.st_dev == privateTemp_.st_dev;
}

bool InotifyTree::AddWatch(const Directory& dir) {
    // The depth test lets the private temporary directory itself be watched when it is the
    // requested root.
    if (dir.depth > 0 && IsPrivateTemp(dir.path))
        return false;
    const std::uint32_t follow = dir.depth > 0 ? IN_DONT_FOLLOW : 0;
    const int wd = inotify_add_watch(fd_, dir.path.c_str(), mask_ | IN_ONLYDIR | follow);
    if (wd < 0)
        return false;
    // inotify returns the existing descriptor for a directory that is already watched, so
    // assignment replaces the stored path where an insert would keep the old one.
    watches_[wd] = {dir.path, dir.depth};
    return true;
}

void InotifyTree::Forget(const std::string& path) {
    // The trailing slash limits the match to real descendants: forgetting "/a/b" drops "/a/b/c"
    // but keeps "/a/bc".
    const std::string below = path + '/';
    for (auto it = watches_.begin(); it != watches_.end();) {
        const std::string& watched = it->second.path;
        if (watched == path || watched.compare(0, below.size(), below) == 0) {
            inotify_rm_watch(fd_, it->first);
            it = watches_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform

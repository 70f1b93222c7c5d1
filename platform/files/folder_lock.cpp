/*
 * Opens the folder and takes a flock on that descriptor, so closing it in the destructor also ends
 * the lock.
 */
#include "platform/files/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FolderLock::FolderLock(const std::string& folder, Kind kind) {
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // held_ stays false here, so callers must ask Held().
    if (fd_ < 0)
        return;
    const int operation = kind == Kind::Shared ? LOCK_SH : LOCK_EX | LOCK_NB;
    int result;
    do
        result = flock(fd_, operation);
    while (result != 0 && errno == EINTR);
    held_ = result == 0;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        close(fd_);
}

} // namespace platform

#include "platform/files/path_open.h"

#include "platform/files/host_path.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int OpenRegularFile(const std::string& host, int flags, mode_t createMode) {
    bool truncate = (flags & O_TRUNC) != 0;
    int openFlags = (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if ((flags & O_ACCMODE) != O_RDONLY)
        openFlags |= O_NOFOLLOW;
    int fd = open(host.c_str(), openFlags, createMode);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int error = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        close(fd);
        errno = error;
        return -1;
    }
    // O_NONBLOCK stays set: it changes nothing for files on disk, and keeps a read of a
    // pseudo-file such as /proc/kmsg from waiting.
    if (truncate && ftruncate(fd, 0) != 0) {
        int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int OpenProgramFile(const char* path, int flags, mode_t createMode) {
    std::string host;
    if (!ResolveHostPath(path, &host)) {
        errno = ENOENT;
        return -1;
    }
    return OpenRegularFile(host, flags, createMode);
}

} // namespace platform

// fopen for program paths, over the regular-file opener.
#include "platform/win_files.h"

#include "platform/files/path_open.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The open flags of an fopen mode: "r", "w" or "a", then any of "+" and "b", and for "w"
// also "x" (the file must not exist yet).
bool FlagsOfMode(const char* mode, int* flags) {
    if (!mode || !mode[0])
        return false;
    bool update = std::strchr(mode + 1, '+') != nullptr;
    bool exclusive = std::strchr(mode + 1, 'x') != nullptr;
    if (std::strspn(mode + 1, "+bx") != std::strlen(mode + 1) || (exclusive && mode[0] != 'w'))
        return false;
    switch (mode[0]) {
    case 'r':
        *flags = update ? O_RDWR : O_RDONLY;
        return true;
    case 'w':
        *flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC | (exclusive ? O_EXCL : 0);
        return true;
    case 'a':
        *flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        return true;
    default:
        return false;
    }
}

} // namespace

std::FILE* OpenStream(const char* path, const char* mode) {
    int flags;
    if (!FlagsOfMode(mode, &flags)) {
        errno = EINVAL;
        return nullptr;
    }
    int fd = OpenProgramFile(path, flags, 0666);
    if (fd < 0)
        return nullptr;
    // fdopen takes the mode as given; it never truncates, which the opener has done already.
    std::FILE* stream = fdopen(fd, mode);
    if (!stream)
        close(fd);
    return stream;
}

} // namespace platform

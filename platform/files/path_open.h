// Opening host files for the program: regular files only, never blocking.
#pragma once

#include <string>
#include <sys/types.h>

namespace platform {

// Opens host with the access and creation flags given (O_RDONLY, O_WRONLY, O_RDWR, O_CREAT,
// O_TRUNC, O_APPEND). A directory, FIFO, socket or device fails at once (ENXIO/EISDIR), and
// nothing is truncated before the descriptor is known to be a regular file. Opening for
// writing never follows a symbolic link in the last name. Returns the descriptor or -1.
int OpenRegularFile(const std::string& host, int flags, mode_t createMode);

// The same for a program path.
int OpenProgramFile(const char* path, int flags, mode_t createMode);

} // namespace platform

/*
 * Calls write in a loop, each time from the first byte not yet written, because one call may take
 * only part of the text.
 */
#include "platform/files/file_write.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace platform

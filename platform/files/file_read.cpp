/*
 * Reads a regular file into a string chunk by chunk, gives up once the text has outgrown its
 * limit, and tells the outcome as a state.
 */
#include "platform/files/file_read.h"

#include "platform/files/path_open.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

FileReadState ReadUpTo(int fd, std::size_t limit, std::string* text) {
    text->clear();
    char chunk[65536];
    // Text of exactly limit bytes still goes round once more, because only a read of 0 proves the
    // end: with a limit of 10, a 10-byte file is Read and an 11-byte one TooLarge.
    while (text->size() <= limit) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileReadState::Unusable;
        if (n == 0)
            return FileReadState::Read;
        text->append(chunk, static_cast<std::size_t>(n));
    }
    return FileReadState::TooLarge;
}

} // namespace

FileReadState ReadBoundedFile(const std::string& host, std::size_t limit, std::string* text) {
    int fd = OpenRegularFile(host, O_RDONLY, 0);
    if (fd < 0)
        return errno == ENOENT ? FileReadState::Missing : FileReadState::Unusable;
    FileReadState state = ReadUpTo(fd, limit, text);
    close(fd);
    return state;
}

} // namespace platform

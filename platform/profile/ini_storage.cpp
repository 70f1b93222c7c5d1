#include "platform/profile/ini_storage.h"

#include "platform/files/file_read.h"
#include "platform/files/replacement_file.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

IniFileState ReadIniFile(const std::string& host, std::string* text) {
    switch (ReadBoundedFile(host, kMaxIniFileSize, text)) {
    case FileReadState::Read:
        return IniFileState::Read;
    case FileReadState::Missing:
        return IniFileState::Missing;
    default:
        return IniFileState::Unusable;
    }
}

bool ReplaceIniFile(const std::string& host, const std::string& text) {
    ReplacementFile file(host, 0600);
    return file.Descriptor() >= 0 && WriteAll(file.Descriptor(), text) && file.Commit();
}

} // namespace platform

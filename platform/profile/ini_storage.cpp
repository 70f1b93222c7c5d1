#include "platform/profile/ini_storage.h"

#include "platform/files/file_read.h"
#include "platform/profile/folder_lock.h"
#include "platform/profile/ini_temporaries.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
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

mode_t ModeToKeep(const std::string& host) {
    struct stat st;
    return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? st.st_mode & 0777 : 0600;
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
    // Held until the temporary file has its final name, so that a clearing of leftovers in
    // another process never takes it for one; a folder that cannot be locked is written all
    // the same.
    const FolderLock lock(IniFolder(host), FolderLock::Kind::Shared);
    std::string temp = IniTemporaryTemplate(host);
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = WriteAll(fd, text) && fchmod(fd, ModeToKeep(host)) == 0 && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (written && std::rename(temp.c_str(), host.c_str()) == 0)
        return true;
    unlink(temp.c_str());
    return false;
}

} // namespace platform

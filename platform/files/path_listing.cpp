/*
 * Lists the names in an open directory and puts names into a case-insensitive order that does not
 * depend on how the host returned them.
 */
#include "platform/files/path_listing.h"

#include "platform/files/path_case.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool ReadDirectoryNames(int dirFd, std::vector<std::string>* names) {
    // A fresh descriptor of the same directory, so the listing starts at its beginning.
    int fd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // From here the stream owns fd and closedir closes it; only when fdopendir fails must it be
    // closed by hand.
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    names->clear();
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->emplace_back(entry->d_name);
    }
    closedir(dir);
    return true;
}

void SortNamesNoCase(std::vector<std::string>* names) {
    std::sort(names->begin(), names->end(), [](const std::string& a, const std::string& b) {
        int order = CompareNoCase(a, b);
        // Without the byte comparison "a" and "A" would count as equal, and std::sort may leave
        // equal names in either order.
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace platform

// Removable media: each directory directly under the media folders that is a mount point
// (lies on another device than its folder).
#include "platform/files/drive_map.h"

#include "platform/files/path_listing.h"
#include "platform/files/user_account.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The user name from the environment becomes a path component, so only a plain name is used.
std::string UserName() {
    const char* user = std::getenv("USER");
    std::string name = user ? user : "";
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        name = AccountName();
    }
    return name;
}

void AddMountPoints(const std::string& folder, std::vector<std::string>* media) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat folderStat;
    std::vector<std::string> names;
    if (fstat(fd, &folderStat) == 0 && ReadDirectoryNames(fd, &names)) {
        SortNamesNoCase(&names);
        for (const std::string& name : names) {
            struct stat st;
            if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
                st.st_dev != folderStat.st_dev)
                media->push_back(folder + "/" + name);
        }
    }
    close(fd);
}

} // namespace

std::vector<std::string> MountedMedia() {
    std::vector<std::string> media;
    std::string user = UserName();
    if (!user.empty()) {
        AddMountPoints("/media/" + user, &media);
        AddMountPoints("/run/media/" + user, &media);
    }
    AddMountPoints("/mnt", &media);
    return media;
}

} // namespace platform

#include "platform/files/trash_place.h"

#include "platform/files/user_account.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string Parent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string HomeTrash() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return Join(data, "Trash");
    const char* home = std::getenv("HOME");
    const std::string base = home && home[0] == '/' ? home : AccountHome();
    return Join(base.empty() ? "/" : base, ".local/share/Trash");
}

// The device of the path, or of its nearest folder that exists.
dev_t DeviceOf(std::string path) {
    struct stat st;
    while (stat(path.c_str(), &st) != 0 && path != "/")
        path = Parent(path);
    return st.st_dev;
}

// A folder of ours as the trash needs it: a real folder, not a link to one, and for a trash
// others could have made first, owned by this user.
bool IsOwnFolder(const std::string& path, bool owned) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           (!owned || st.st_uid == geteuid());
}

bool MakeFolder(const std::string& path) {
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool MakeFolders(const std::string& path) {
    if (path == "/" || IsOwnFolder(path, false))
        return true;
    return MakeFolders(Parent(path)) && MakeFolder(path);
}

// files/ and info/ inside a trash folder that is this user's own.
bool PrepareTrash(const std::string& folder) {
    for (const char* sub : {"files", "info"})
        if (!MakeFolder(Join(folder, sub)) || !IsOwnFolder(Join(folder, sub), true))
            return false;
    return true;
}

// The top folder of the file system that holds folder: the last one up the chain on device.
std::string TopDirectory(std::string folder, dev_t device) {
    struct stat st;
    while (folder != "/" && stat(Parent(folder).c_str(), &st) == 0 && st.st_dev == device)
        folder = Parent(folder);
    return folder;
}

// $topdir/.Trash/$uid when $topdir/.Trash is a sticky folder and not a link, else
// $topdir/.Trash-$uid; the one that can be used, or empty.
std::string TopdirTrash(const std::string& topdir) {
    const std::string uid = std::to_string(geteuid());
    const std::string shared = Join(topdir, ".Trash");
    struct stat st;
    if (lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        std::string own = Join(shared, uid);
        if (MakeFolder(own) && IsOwnFolder(own, true) && PrepareTrash(own))
            return own;
    }
    std::string own = Join(topdir, ".Trash-" + uid);
    if (MakeFolder(own) && IsOwnFolder(own, true) && PrepareTrash(own))
        return own;
    return "";
}

} // namespace

bool FindTrash(const std::string& folder, dev_t device, TrashPlace* place, std::string* error) {
    const std::string home = HomeTrash();
    if (DeviceOf(home) == device) {
        if (!MakeFolders(home) || !IsOwnFolder(home, true) || !PrepareTrash(home)) {
            *error = "the trash folder " + home + " cannot be used";
            return false;
        }
        *place = {home, ""};
        return true;
    }
    const std::string topdir = TopDirectory(folder, device);
    *place = {TopdirTrash(topdir), topdir};
    if (place->folder.empty()) {
        *error = "no trash folder can be made in " + topdir;
        return false;
    }
    return true;
}

} // namespace platform

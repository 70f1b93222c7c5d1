#include "platform/trash.h"

#include "platform/files/file_write.h"
#include "platform/files/host_path.h"
#include "platform/files/trash_info.h"
#include "platform/files/trash_place.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Names tried in one trash before giving up, so that a crafted trash cannot hold us long.
constexpr int kMostNames = 10000;

bool Fail(std::string* error, int code) {
    *error = std::strerror(code);
    return false;
}

// Renames without ever replacing an existing file: EEXIST when to is taken. A file system
// that cannot refuse to replace has the name looked up first.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    struct stat st;
    if (lstat(to.c_str(), &st) == 0)
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Writes info as a new file; EEXIST when the name is taken.
int CreateInfo(const std::string& info, const std::string& text) {
    const int fd = open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const bool written = WriteAll(fd, text);
    if (close(fd) != 0 || !written) {
        unlink(info.c_str());
        return EIO;
    }
    return 0;
}

// The host path the file is known by: its folder's real path and its own name, so that a
// link is moved itself and its folder is found on the file system it is on. 0, or the error.
int RealHostPath(const char* path, std::string* host, std::string* folder, std::string* name) {
    std::string given;
    if (!ResolveHostPath(path, &given))
        return ENOENT;
    const std::size_t slash = given.find_last_of('/');
    char* real = realpath(slash == 0 ? "/" : given.substr(0, slash).c_str(), nullptr);
    if (!real)
        return errno;
    *folder = real;
    std::free(real);
    *name = given.substr(slash + 1);
    *host = *folder == "/" ? "/" + *name : *folder + "/" + *name;
    return 0;
}

// The Path= value: absolute for the home trash, relative to the top folder for its own.
std::string InfoPath(const std::string& host, const TrashPlace& place) {
    if (place.topdir.empty())
        return host;
    return host.substr(place.topdir == "/" ? 1 : place.topdir.size() + 1);
}

// The .trashinfo under the first free name, then the file renamed to that name in files/.
bool MoveUnderFreeName(const std::string& host, const std::string& name, const TrashPlace& place,
                       TrashedFile* trashed, std::string* error) {
    const std::string text = TrashInfoText(InfoPath(host, place), std::time(nullptr));
    for (int n = 1; n <= kMostNames; ++n) {
        const std::string candidate = TrashName(name, n);
        const std::string info = place.folder + "/info/" + candidate + ".trashinfo";
        const std::string target = place.folder + "/files/" + candidate;
        const int created = CreateInfo(info, text);
        if (created == EEXIST)
            continue;
        if (created != 0)
            return Fail(error, created);
        const int renamed = RenameNoReplace(host, target);
        if (renamed == 0) {
            *trashed = {host, target, info};
            return true;
        }
        unlink(info.c_str());
        if (renamed != EEXIST)
            return Fail(error, renamed);
    }
    *error = "the trash holds too many files of this name";
    return false;
}

} // namespace

bool MoveToTrash(const char* path, TrashedFile* trashed, std::string* error) {
    std::string host, folder, name;
    if (const int failure = RealHostPath(path, &host, &folder, &name))
        return Fail(error, failure);
    struct stat st;
    if (lstat(host.c_str(), &st) != 0)
        return Fail(error, errno);
    if (S_ISDIR(st.st_mode))
        return Fail(error, EISDIR);
    TrashPlace place;
    if (!FindTrash(folder, st.st_dev, &place, error))
        return false;
    return MoveUnderFreeName(host, name, place, trashed, error);
}

RestoreResult RestoreFromTrash(const TrashedFile& file, std::string* error) {
    const int renamed = RenameNoReplace(file.trashed, file.original);
    if (renamed == EEXIST)
        return RestoreResult::NameTaken;
    if (renamed != 0) {
        *error = std::strerror(renamed);
        return RestoreResult::Failed;
    }
    unlink(file.info.c_str());
    return RestoreResult::Restored;
}

} // namespace platform

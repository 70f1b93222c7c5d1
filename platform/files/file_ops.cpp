// Deleting and renaming. A rename never replaces what is already there: the platform's rename
// fails when the new name exists, where the host's would silently destroy that file.
#include "platform/win_files.h"

#include "platform/files/path_resolve.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Where a host lacks renameat2 for a file system, a hard link cannot replace either; it
// moves files only.
bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    if (unlink(from.c_str()) == 0)
        return true;
    unlink(to.c_str());
    return false;
}

// The host path for the new name. A name matching an existing entry without regard to case
// is taken, so the rename fails; the one exception is the file itself under a new spelling.
bool TargetPath(const char* to, const std::string& fromHost, std::string* host) {
    ProgramPath path;
    ResolvedPath target;
    if (!ParseProgramPath(to, &path) || path.parts.empty() || !ResolveProgramPath(path, &target))
        return false;
    *host = target.host;
    if (target.exists && target.host == fromHost) {
        if (target.program.parts.back() == path.parts.back())
            return false;
        host->resize(host->size() - target.program.parts.back().size());
        *host += path.parts.back();
    }
    return true;
}

} // namespace

int RenameFile(const char* from, const char* to) {
    ResolvedPath source;
    std::string targetHost;
    if (!ResolvePath(from, &source) || !source.exists || source.program.parts.empty() ||
        !TargetPath(to, source.host, &targetHost))
        return -1;
    return MoveWithoutReplacing(source.host, targetHost) ? 0 : -1;
}

} // namespace platform

BOOL DeleteFileA(LPCSTR path) {
    platform::ResolvedPath file;
    struct stat st;
    if (!platform::ResolvePath(path, &file) || !file.exists || lstat(file.host.c_str(), &st) != 0 ||
        S_ISDIR(st.st_mode))
        return FALSE;
    return unlink(file.host.c_str()) == 0;
}

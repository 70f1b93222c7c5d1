/*
 * Turns a program path into a host path by walking down from the drive's root one name at a time,
 * and turns a host path back by finding the deepest drive root above it. The walk down swaps each
 * name for the spelling found on disk, so later lookups and the returned program path use the real
 * names. Both directions index the table from CurrentDriveRoots by the drive letter minus 'a'.
 */
#include "platform/files/path_resolve.h"

#include "platform/files/drive_map.h"
#include "platform/files/path_case.h"
#include "platform/files/path_listing.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string JoinHost(const std::string& dir, const std::string& name) {
    // The root already ends in a slash; without this case its entries would come out as "//name".
    return dir == "/" ? dir + name : dir + '/' + name;
}

// The entry of dir that name stands for: the exact name, else the first name equal to it
// without regard to case, in byte order.
bool MatchName(const std::string& dir, const std::string& name, std::string* found) {
    struct stat st;
    // The link itself is looked at, not its target, so a dangling link still counts as an existing
    // name.
    if (fstatat(AT_FDCWD, JoinHost(dir, name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        *found = name;
        return true;
    }
    // Only a missing name is worth a scan; an unreadable or invalid directory ends as no match.
    if (errno != ENOENT)
        return false;
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::vector<std::string> names;
    bool listed = ReadDirectoryNames(fd, &names);
    close(fd);
    if (!listed)
        return false;
    // Directories are listed in no fixed order, so sorting keeps the choice stable: with "README"
    // and "Readme" on disk, "readme" gives "README".
    std::sort(names.begin(), names.end());
    auto match = std::find_if(names.begin(), names.end(), [&](const std::string& candidate) {
        return EqualNoCase(candidate, name);
    });
    if (match == names.end())
        return false;
    *found = *match;
    return true;
}

bool IsDirectory(const std::string& host) {
    struct stat st;
    // Unlike the lookup in MatchName, this follows links, so a link to a directory can be walked
    // through.
    return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool StartsWith(const std::vector<std::string>& names, const std::vector<std::string>& prefix) {
    // The size test must come first, as std::equal reads prefix.size() names. Whole names are
    // compared, so "/data2" is not under "/data".
    return prefix.size() <= names.size() && std::equal(prefix.begin(), prefix.end(), names.begin());
}

} // namespace

bool ResolveProgramPath(const ProgramPath& path, ResolvedPath* resolved) {
    // The drive must be 'a' to 'z', since it is used as an index unchecked.
    std::string root = CurrentDriveRoots()[path.drive - 'a'];
    if (root.empty())
        return false;
    resolved->host = root;
    resolved->program = {path.drive, {}};
    // Stays true for a path without names, where the loop does not run.
    resolved->exists = true;
    for (std::size_t i = 0; i < path.parts.size(); ++i) {
        bool last = i + 1 == path.parts.size();
        std::string name;
        resolved->exists = MatchName(resolved->host, path.parts[i], &name);
        if (!resolved->exists) {
            if (!last)
                return false;
            name = path.parts[i];
        }
        resolved->host = JoinHost(resolved->host, name);
        resolved->program.parts.push_back(name);
        if (!last && !IsDirectory(resolved->host))
            return false;
    }
    return true;
}

bool ResolvePath(const char* text, ResolvedPath* resolved) {
    ProgramPath path;
    return ParseProgramPath(text, &path) && ResolveProgramPath(path, resolved);
}

bool ProgramPathFromHost(const std::string& host, ProgramPath* path) {
    std::vector<std::string> names;
    if (!SplitHostPath(host, &names))
        return false;
    DriveRoots roots = CurrentDriveRoots();
    int best = -1;
    std::size_t bestDepth = 0;
    for (int i = 0; i < static_cast<int>(roots.size()); ++i) {
        std::vector<std::string> rootNames;
        if (!SplitHostPath(roots[i], &rootNames) || !StartsWith(names, rootNames))
            continue;
        // On equal depth the lower letter wins. With c: at "/srv" and d: at "/srv/data", the host
        // path "/srv/data/x" becomes "d:\x".
        if (best < 0 || rootNames.size() > bestDepth) {
            best = i;
            bestDepth = rootNames.size();
        }
    }
    if (best < 0)
        return false;
    path->drive = static_cast<char>('a' + best);
    path->parts.assign(names.begin() + static_cast<std::ptrdiff_t>(bestDepth), names.end());
    // The path is already filled in here, so callers must go by the result.
    return std::none_of(path->parts.begin(), path->parts.end(), [](const std::string& name) {
        return name.find('\\') != std::string::npos;
    });
}

bool IsExpressibleName(const std::string& name) {
    if (name.find('\\') != std::string::npos)
        return false;
    bool driveLike = name.size() >= 2 && name[1] == ':' &&
                     ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
    return !driveLike;
}

} // namespace platform

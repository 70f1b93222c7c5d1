/*
 * Joins the program's paths to the host's file calls. Lookups turn a program path into a host path
 * and test it there, while the cache folder goes the other way, from the environment to a program
 * path. New folders get mode 0700 and files 0600. WritePrivateFile needs its folder to exist, so
 * MakePrivateFolders has to run first where it may be missing.
 */
#include "platform/host_files.h"

#include "platform/files/host_path.h"
#include "platform/files/path_resolve.h"
#include "platform/files/replacement_file.h"
#include "platform/files/temp_path.h"
#include "platform/files/user_account.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool FindHostFile(const char* path, HostFile* file) {
    std::string host;
    struct stat st;
    if (!ResolveHostPath(path, &host) || stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        access(host.c_str(), R_OK) != 0)
        return false;
    *file = HostFile{host, static_cast<std::int64_t>(st.st_mtim.tv_sec),
                     static_cast<std::uint64_t>(st.st_size)};
    return true;
}

bool HostPathOf(const char* path, std::string* host) {
    return ResolveHostPath(path, host);
}

std::string TemporaryHostFolder() {
    return PrivateTempHostPath();
}

bool UserCacheFolder(std::string* path) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative value is ignored, but an absolute one on no drive fails without falling back to
    // the home directory.
    if (cache && cache[0] == '/')
        return ProgramPathOfHost(cache, path);
    const char* home = std::getenv("HOME");
    const std::string base = home && home[0] == '/' ? home : AccountHome();
    return !base.empty() && ProgramPathOfHost(base + "/.cache", path);
}

namespace {

bool IsFolder(const std::string& host) {
    struct stat st;
    return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool MakePrivateFolders(const char* path) {
    ProgramPath program;
    if (!ParseProgramPath(path, &program))
        return false;
    // Grows by one name per round, c:\a and then c:\a\b, since resolving needs every folder before
    // the last to exist.
    ProgramPath prefix{program.drive, {}};
    ResolvedPath resolved;
    for (const std::string& name : program.parts) {
        prefix.parts.push_back(name);
        if (!ResolveProgramPath(prefix, &resolved))
            return false;
        // EEXIST is accepted because another process may have made the name in between; the check
        // at the end refuses it if it is not a folder.
        if (!resolved.exists && mkdir(resolved.host.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return ResolveProgramPath(prefix, &resolved) && IsFolder(resolved.host);
}

// The file is made unnamed where the file system can, and renamed into place only whole.
bool WritePrivateFile(const char* path, std::span<const std::uint8_t> bytes) {
    std::string host;
    if (!ExactHostPath(path, &host))
        return false;
    ReplacementFile file(host, 0600);
    const int fd = file.Descriptor();
    // fchmod ignores the umask, so the mode is exactly 0600 before the first byte is written.
    if (fd < 0 || fchmod(fd, 0600) != 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return file.Commit();
}

} // namespace platform

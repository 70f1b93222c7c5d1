/*
 * Turns the file argument of a profile call into a host path. A bare name is joined to a directory
 * worked out from the environment on each call; other names go to ResolveHostPath, and create does
 * not affect them.
 */
#include "platform/profile/profile_location.h"

#include "platform/files/host_path.h"
#include "platform/files/user_account.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// An unset, empty or relative value gives an empty string, which sends the caller to its next
// choice.
std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

// $RUVIMO_WINDIR, else $XDG_CONFIG_HOME/ruvimo, else ~/.config/ruvimo.
std::string WindowsDirectory() {
    std::string dir = AbsoluteVariable("RUVIMO_WINDIR");
    if (!dir.empty())
        return dir;
    std::string config = AbsoluteVariable("XDG_CONFIG_HOME");
    if (config.empty()) {
        std::string home = AbsoluteVariable("HOME");
        config = (home.empty() ? AccountHome() : home) + "/.config";
    }
    return config + "/ruvimo";
}

bool MakeDirectories(const std::string& dir) {
    // For "/a/b" this makes "/a", then "/a/b", where find returns npos and substr takes the whole
    // string; starting at 1 skips the root slash.
    for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        std::string prefix = dir.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

bool IsBareName(const char* file) {
    // "C:name" has no slash, yet is not bare.
    bool driveLike = file[0] != '\0' && file[1] == ':';
    return !driveLike && std::strpbrk(file, "\\/") == nullptr && std::strcmp(file, ".") != 0 &&
           std::strcmp(file, "..") != 0;
}

} // namespace

bool ProfileHostPath(const char* file, bool create, std::string* host) {
    if (!file || !file[0])
        return false;
    if (!IsBareName(file))
        return ResolveHostPath(file, host);
    std::string dir = WindowsDirectory();
    if (create && !MakeDirectories(dir))
        return false;
    *host = dir + '/' + file;
    return true;
}

} // namespace platform

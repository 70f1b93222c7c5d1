#include "platform/host_argument.h"

#include "platform/files/host_path.h"
#include "platform/files/path_parse.h"
#include "platform/win_types.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::string WorkingDirectory() {
    char* cwd = getcwd(nullptr, 0);
    std::string path = cwd ? cwd : "/";
    std::free(cwd);
    return path;
}

// The path with "." and ".." applied to its text; "/" when it has no names left.
std::string LexicalPath(const std::string& host) {
    std::vector<std::string> names;
    SplitHostPath(host, &names);
    std::string path;
    for (const std::string& name : names)
        path += "/" + name;
    return path.empty() ? "/" : path;
}

bool SameFile(const std::string& host, const struct stat& given) {
    struct stat st;
    return stat(host.c_str(), &st) == 0 && st.st_dev == given.st_dev && st.st_ino == given.st_ino;
}

std::string RealPath(const std::string& host) {
    char* real = realpath(host.c_str(), nullptr);
    std::string path = real ? real : host;
    std::free(real);
    return path;
}

// The host's own reading of a path whose ".." follows a symbolic link: a folder as its real
// path, any other file as the real path of its folder and its own name, so that a link stays
// the link.
std::string PhysicalPath(const std::string& host, bool folder) {
    if (folder)
        return RealPath(host);
    const std::size_t slash = host.find_last_of('/');
    const std::string name = host.substr(slash + 1);
    const std::string parent = slash == 0 ? "/" : RealPath(host.substr(0, slash));
    return parent == "/" ? "/" + name : parent + "/" + name;
}

} // namespace

bool ProgramPathOfHostArgument(const char* host, std::string* path, std::string* error) {
    struct stat given;
    if (stat(host, &given) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    const std::string absolute = host[0] == '/' ? host : WorkingDirectory() + "/" + host;
    std::string named = LexicalPath(absolute);
    if (!SameFile(named, given))
        named = PhysicalPath(absolute, S_ISDIR(given.st_mode));
    std::string program;
    if (!ProgramPathOfHost(named, &program)) {
        *error = "not on any drive";
        return false;
    }
    if (program.size() >= MAX_PATH) {
        *error = std::strerror(ENAMETOOLONG);
        return false;
    }
    *path = program;
    return true;
}

} // namespace platform

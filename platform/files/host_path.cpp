/*
 * Converts between program paths and host paths as plain strings by calling the resolver and the
 * formatter. The output string is written only on success, so a failed call leaves it as it was.
 */
#include "platform/files/host_path.h"

#include "platform/files/path_resolve.h"

namespace platform {

bool ResolveHostPath(const char* path, std::string* host) {
    ResolvedPath resolved;
    if (!ResolvePath(path, &resolved))
        return false;
    *host = resolved.host;
    return true;
}

bool ProgramPathOfHost(const std::string& host, std::string* path) {
    ProgramPath program;
    if (!ProgramPathFromHost(host, &program))
        return false;
    *path = FormatProgramPath(program);
    return true;
}

} // namespace platform

/*
 * Converts between program paths and host paths on top of the parser and the resolver, setting the
 * output only on success.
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

bool ExactHostPath(const char* path, std::string* host) {
    ProgramPath program;
    // A drive root has no last name to split off.
    if (!ParseProgramPath(path, &program) || program.parts.empty())
        return false;
    const std::string name = program.parts.back();
    program.parts.pop_back();
    ResolvedPath folder;
    // Resolving succeeds even when the last name is missing, so exists must be checked as well.
    if (!ResolveProgramPath(program, &folder) || !folder.exists)
        return false;
    *host = folder.host + (folder.host.back() == '/' ? "" : "/") + name;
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

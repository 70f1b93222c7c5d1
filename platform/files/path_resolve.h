// Resolving program paths on the host, name by name.
#pragma once

#include "platform/files/path_parse.h"

#include <string>

namespace platform {

struct ResolvedPath {
    std::string host;    // the host path
    ProgramPath program; // the same path, with each existing name as it is spelt on the host
    bool exists = false; // the last name (or the root) exists
};

// Each name is matched exactly first, then as the first case-insensitive match in sorted
// order. Every name but the last must be an existing directory; a last name that does not
// exist is kept as written. Fails for an unmapped drive.
bool ResolveProgramPath(const ProgramPath& path, ResolvedPath* resolved);

// ParseProgramPath, then ResolveProgramPath.
bool ResolvePath(const char* text, ResolvedPath* resolved);

// The program path of a host path under a mapped drive (the deepest drive root that holds
// it); false when none holds it or a name holds a backslash.
bool ProgramPathFromHost(const std::string& host, ProgramPath* path);

// Whether the program can name a directory entry by itself: a backslash would split it, and
// a letter and a colon at its start would read as a drive.
bool IsExpressibleName(const std::string& name);

} // namespace platform

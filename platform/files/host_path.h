// Maps program paths (drive letters, backslashes, case-insensitive names) to host paths.
#pragma once

#include <string>

namespace platform {

// Resolves a path in the program's namespace (absolute, or relative to the current
// directory) to a host path. Each existing component is matched exactly first, then
// case-insensitively; a last component that does not exist is kept as written so that new
// files can be created. Fails for an unmapped drive or a missing intermediate directory.
bool ResolveHostPath(const char* path, std::string* host);

// The host path of path's folder, resolved, with the last name as written (never matched to
// another name without regard to case); false when the folder does not exist.
bool ExactHostPath(const char* path, std::string* host);

// The program path of a host path under one of the mapped drives, or false.
bool ProgramPathOfHost(const std::string& host, std::string* path);

} // namespace platform

// Program paths as text ("c:\dir\file", "dir/file", "..\x", "d:") and as parts.
#pragma once

#include <string>
#include <vector>

namespace platform {

// An absolute program path: a drive letter ('a' to 'z') and the names below its root.
struct ProgramPath {
    char drive = 'c';
    std::vector<std::string> parts;
};

// Turns text into an absolute path against the current directory. Backslash and slash both
// separate; "." is dropped and ".." removes the previous name, never going above the root.
// A path without a drive uses the current drive, a drive without a root ("d:x") that drive's
// current directory. Fails for empty text and for network names ("\\server\share").
bool ParseProgramPath(const char* text, ProgramPath* path);

// "c:\" for a root, "c:\dir\sub" otherwise.
std::string FormatProgramPath(const ProgramPath& path);

// The names of a host path, with "." dropped and ".." applied; false for a relative path.
bool SplitHostPath(const std::string& host, std::vector<std::string>* names);

} // namespace platform

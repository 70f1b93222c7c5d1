// Reading the names of a host directory.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The names in the open directory dirFd, without "." and "..". dirFd stays open and is not
// moved (the names are read through a duplicate).
bool ReadDirectoryNames(int dirFd, std::vector<std::string>* names);

// Sorts names the way the directory search reports them: ignoring the case of ASCII letters,
// names that differ only in case by their bytes.
void SortNamesNoCase(std::vector<std::string>* names);

} // namespace platform

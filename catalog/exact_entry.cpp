#include "catalog/exact_entry.h"

#include <cstring>

bool FindExactEntry(const char* name, WIN32_FIND_DATAA* found) {
    HANDLE search = FindFirstFileA(name, found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    // A name with wildcard characters lists every match; only the exact one counts.
    bool exact = std::strcmp(found->cFileName, name) == 0;
    while (!exact && FindNextFileA(search, found))
        exact = std::strcmp(found->cFileName, name) == 0;
    FindClose(search);
    return exact;
}

bool HoldsPlainFile(const char* name) {
    WIN32_FIND_DATAA found;
    return FindExactEntry(name, &found) && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Looking an entry of the current directory up by its exact spelling. The file namespace
// matches names without regard to case when the exact one is missing, so a name that has
// gone (deleted, renamed) could otherwise stand for another file.
#pragma once

#include "platform/win32.h"

// Whether the current directory holds an entry spelt exactly name; found describes it.
bool FindExactEntry(const char* name, WIN32_FIND_DATAA* found);

// Whether the current directory holds name, spelt exactly, as something other than a
// directory (a file, or a link that does not lead to a directory).
bool HoldsPlainFile(const char* name);

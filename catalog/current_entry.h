// The entry at CurrentIndex.
#pragma once

#include "catalog/file_entry.h"

// Null while the table holds no entry at CurrentIndex.
FileEntry* CurrentEntry();

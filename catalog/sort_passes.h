// The display order of a run of entries.
#pragma once

#include "catalog/file_entry.h"

// Puts entries[0, count) into the order of the in-place selection sort passes: the grouping
// pass (parent entry, directories, plain files), then for a SortMode the key passes of the
// mode within each group; other modes group only. Equal keys end up exactly where those
// passes leave them, which is not their previous order.
void SortEntryRange(FileEntry* entries, int count, int mode, bool descending);

/*
 * Checks CurrentIndex against Count, so index 0 in an empty table yields null.
 */
#include "catalog/current_entry.h"

FileEntry* CurrentEntry() {
    if (!Table.storage || Table.CurrentIndex < 0 || Table.CurrentIndex >= Table.Count)
        return nullptr;
    return &Table.storage[Table.CurrentIndex];
}

/*
 * Sorts the filled part of the table, taking the direction from Prefs.
 */
#include "catalog/sort_entries.h"

#include "catalog/file_entry.h"
#include "catalog/sort_passes.h"
#include "state/settings.h"

void SortEntries(int mode) {
    SortEntryRange(Table.storage, Table.Count, mode, Prefs.DescendFlag != 0);
}

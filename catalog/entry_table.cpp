/*
 * Defines the one entry table, which starts empty and without storage.
 */
#include "catalog/file_entry.h"

EntryTable Table;

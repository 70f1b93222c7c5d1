// Filling and walking the entry table.
#pragma once

#include "catalog/file_entry.h"

void ScanDirectory();
void FillEntry(const WIN32_FIND_DATAA& found, FileEntry* entry);
int FindEntryByName(const char* name);
void DestroyEntryWindows();
void MarkAll(bool flag);
void IdentifyAll();

/*
 * Rebuilds the shared entry table from the current directory. ScanDirectory notes the name to
 * keep, reads the results through FillEntry, sorts them and looks the name up again, so the
 * selection survives a rescan although indexes shift. The table is rewritten in place: an index or
 * entry pointer taken before a scan may mean another file after it.
 */
#include "catalog/directory_scan.h"

#include "catalog/ascii_case.h"
#include "catalog/file_kind.h"
#include "catalog/sort_entries.h"
#include "state/settings.h"

#include <cstdio>
#include <cstring>

namespace {

// The extension runs from the last dot and includes it: "a.tar.gz" gives ".gz", a name without a
// dot gives an empty string.
void CopyExtension(const char* name, char* ext) {
    const char* dot = std::strrchr(name, '.');
    ext[0] = '\0';
    if (dot)
        std::snprintf(ext, sizeof(FileEntry::Ext), "%s", dot);
}

// The name to select after the scan: the pending one, else the current entry's.
bool TakeNameToReselect(char* out, std::size_t size) {
    // Cleared once taken, so that later scans go back to keeping the current entry.
    if (Table.ReselectName[0]) {
        std::snprintf(out, size, "%s", Table.ReselectName);
        Table.ReselectName[0] = '\0';
        return true;
    }
    if (Table.Count == 0 || Table.CurrentIndex < 0 || Table.CurrentIndex >= Table.Count)
        return false;
    std::snprintf(out, size, "%s", Table.storage[Table.CurrentIndex].FoundName);
    return true;
}

// Reads every result into the table; returns false when the directory holds more entries
// than the table can take.
bool ReadEntries(HANDLE search, WIN32_FIND_DATAA* found) {
    // The search's opening call has already delivered one result, so it is handled ahead of the
    // loop. If it begins with a dot it is left out, and Count stays at the 0 that ScanDirectory
    // set.
    if (found->cFileName[0] != '.') {
        FillEntry(*found, &Table.storage[0]);
        Table.Count = 1;
    }
    while (FindNextFileA(search, found)) {
        // Tested only after another result has arrived, so a directory that fills the table
        // exactly still counts as complete.
        if (Table.Count == kEntryCapacity)
            return false;
        FileEntry& entry = Table.storage[Table.Count];
        FillEntry(*found, &entry);
        if (found->cFileName[0] == '.' && found->cFileName[1] == '.') {
            entry.Kind = KindParent;
            entry.EntryClass = ClassParent;
        }
        ++Table.Count;
    }
    return true;
}

} // namespace

void ScanDirectory() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA("*.*", &found);
    // Must run while Count and the PicWindow handles still describe the old entries; FillEntry
    // overwrites those handles with null.
    DestroyEntryWindows();
    char reselect[MAX_PATH];
    // Reads the old table, so it comes before Count is zeroed.
    bool haveName = TakeNameToReselect(reselect, sizeof reselect);
    Table.Count = 0;
    ++Table.Scans;
    bool complete = true;
    // When the search cannot be opened, the table is left empty and is not reported as truncated.
    if (search != INVALID_HANDLE_VALUE) {
        complete = ReadEntries(search, &found);
        FindClose(search);
    }
    SortEntries(Prefs.SortMode);
    // Looked up after the sort, which moves entries. Index 0 is the fallback, for an empty table
    // too.
    Table.CurrentIndex = haveName ? FindEntryByName(reselect) : 0;
    Table.Truncated = !complete;
}

void FillEntry(const WIN32_FIND_DATAA& found, FileEntry* entry) {
    entry->Kind = KindUnknown;
    if (Prefs.IdentifyFlag)
        entry->Kind = SniffKind(found.cFileName);
    else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        entry->Kind = KindDirectory;
    // Derived from Kind, which therefore has to be settled first. ReadEntries overrides both for
    // the parent entry afterwards.
    entry->EntryClass = entry->Kind == KindDirectory ? ClassDirectory : ClassFile;
    entry->Attributes = found.dwFileAttributes;
    entry->WriteTime = found.ftLastWriteTime;
    entry->Size = found.nFileSizeLow;
    // Two copies of the name: this one is lower-cased for display, while FoundName keeps the
    // spelling on disk for exact matches and for opening the file.
    std::snprintf(entry->Name, sizeof entry->Name, "%s", found.cFileName);
    std::snprintf(entry->FoundName, sizeof entry->FoundName, "%s", found.cFileName);
    LowerAscii(entry->Name);
    CopyExtension(found.cFileName, entry->Ext);
    entry->Marked = 0;
    entry->PicWidth = 0;
    entry->PicHeight = 0;
    entry->PicWindow = nullptr;
    entry->PicBitmap = nullptr;
    entry->PicDC = nullptr;
    entry->PicOldBitmap = nullptr;
}

int FindEntryByName(const char* name) {
    char drive[_MAX_DRIVE], dir[_MAX_DIR], base[_MAX_FNAME], ext[_MAX_EXT];
    // Drops any drive and folder, so "C:\pics\A.JPG" is looked up as "A.JPG".
    _splitpath(name, drive, dir, base, ext);
    char fileName[_MAX_FNAME + _MAX_EXT];
    std::snprintf(fileName, sizeof fileName, "%s%s", base, ext);
    // The entry spelt exactly so first: of names that differ only in case, each selects its own.
    for (int i = 0; i < Table.Count; ++i)
        if (std::strcmp(Table.storage[i].FoundName, fileName) == 0)
            return i;
    // Second pass, ignoring case, for a name whose spelling differs from the one on disk.
    for (int i = 0; i < Table.Count; ++i)
        if (lstrcmpiA(Table.storage[i].Name, fileName) == 0)
            return i;
    return 0;
}

void DestroyEntryWindows() {
    for (int i = 0; i < Table.Count; ++i)
        if (Table.storage[i].PicWindow)
            DestroyWindow(Table.storage[i].PicWindow);
}

// Folders and the parent entry keep the 0 that FillEntry gave them.
void MarkAll(bool flag) {
    for (int i = 0; i < Table.Count; ++i)
        if (Table.storage[i].EntryClass == ClassFile)
            Table.storage[i].Marked = flag ? 1 : 0;
}

// Replaces the kinds in place, without a new scan, so order and selection stay as they are.
void IdentifyAll() {
    for (int i = 0; i < Table.Count; ++i)
        Table.storage[i].Kind = SniffKind(Table.storage[i].FoundName);
}

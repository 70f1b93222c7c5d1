#include "catalog/enter_directory.h"

#include "catalog/directory_scan.h"
#include "catalog/directory_watcher.h"
#include "catalog/file_entry.h"
#include "catalog/rescan.h"
#include "catalog/table_overflow.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"

#include <cstring>

void EnterDirectory(const char* name) {
    SetCurrentDirectoryA(name);
    // Read back rather than copied from name, since the change may fail. WatchCurrentDirectory
    // opens its notification on this path, so it must be up to date first.
    GetCurrentDirectoryA(sizeof Shell.CurrentDirectory, Shell.CurrentDirectory);
    WatchCurrentDirectory();
    ScanDirectory();
}

void EnterDirectoryFromTop(const char* name) {
    EnterDirectory(name);
    Browse.ListTop = 0;
    Browse.GridTop = 0;
    ReloadPanes();
    // Last, so that the box's own loop paints the directory already entered.
    ReportTableOverflow();
}

void OpenFolderEntry(int index) {
    // The scan rewrites the table, so the name is copied out of it first.
    char name[MAX_PATH];
    std::memcpy(name, Table.storage[index].FoundName, sizeof name);
    EnterDirectoryFromTop(name);
}

/*
 * Works on the shared Table: a mark is flipped in place and the list repainted, while opening
 * sends folders to OpenFolderEntry and other entries to the desktop.
 */
#include "browser/entry_commands.h"

#include "catalog/current_entry.h"
#include "catalog/enter_directory.h"
#include "catalog/file_kind.h"
#include "state/shell_state.h"

void ToggleMark() {
    FileEntry* entry = CurrentEntry();
    if (!entry || entry->EntryClass != ClassFile)
        return;
    entry->Marked = entry->Marked ? 0 : 1;
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
}

void OpenCurrentEntry() {
    if (CurrentEntry())
        OpenEntry(Table.CurrentIndex);
}

void OpenEntry(int index) {
    // The index is not checked here; OpenCurrentEntry calls only when CurrentEntry finds an entry.
    const FileEntry& entry = Table.storage[index];
    if (entry.Kind == KindDirectory || entry.Kind == KindParent) {
        OpenFolderEntry(index);
        return;
    }
    ShellExecuteA(Shell.MainWindow, "open", entry.FoundName, nullptr, Shell.CurrentDirectory,
                  SW_SHOWNORMAL);
}

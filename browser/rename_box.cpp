#include "browser/rename_box.h"

#include "catalog/current_entry.h"
#include "catalog/exact_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"

#include <cstdio>
#include <cstring>

RenameState Rename;

namespace {

// The box lies over the name column of the current row, in the main window's client area:
// kLeftFromRight from its right edge, kTop below the top of the list pane's first row.
constexpr int kLeftFromRight = 330;
constexpr int kTop = 21;
constexpr int kWidth = 200;
constexpr int kHeight = kListRowHeight;

bool CurrentRowVisible() {
    return Table.CurrentIndex >= Browse.ListTop &&
           Table.CurrentIndex <= Browse.ListTop + Browse.ListSpan;
}

void Remember(const FileEntry& entry) {
    std::snprintf(Rename.source, sizeof Rename.source, "%s", entry.FoundName);
    std::snprintf(Rename.directory, sizeof Rename.directory, "%s", Shell.CurrentDirectory);
}

// The rename itself. The box stays open while the list changes (a rescan, a click, another
// drive), so the entry it was opened on is renamed, and only where it still is.
void RenameSource() {
    WIN32_FIND_DATAA found;
    // A longer text would be cut to another name.
    if (SendMessageA(Rename.RenameEdit, WM_GETTEXTLENGTH, 0, 0) >=
        static_cast<LRESULT>(sizeof Table.ReselectName))
        return;
    SendMessageA(Rename.RenameEdit, WM_GETTEXT, sizeof Table.ReselectName,
                 reinterpret_cast<LPARAM>(Table.ReselectName));
    if (std::strcmp(Rename.directory, Shell.CurrentDirectory) == 0 &&
        FindExactEntry(Rename.source, &found))
        platform::RenameFile(Rename.source, Table.ReselectName);
}

} // namespace

void OpenRenameBox() {
    const FileEntry* entry = CurrentEntry();
    if (Rename.RenameActive || !entry || entry->EntryClass == ClassParent || !CurrentRowVisible())
        return;
    RECT client;
    GetClientRect(Shell.MainWindow, &client);
    const int top = (Table.CurrentIndex - Browse.ListTop) * kListRowHeight + kTop;
    Rename.RenameEdit = CreateWindowExA(0, "EDIT", entry->Name, WS_CHILD | WS_BORDER | ES_MULTILINE,
                                        client.right - kLeftFromRight, top, kWidth, kHeight,
                                        Shell.MainWindow, nullptr, Shell.Instance, nullptr);
    if (!Rename.RenameEdit)
        return;
    Remember(*entry);
    ShowWindow(Rename.RenameEdit, SW_SHOW);
    SendMessageA(Rename.RenameEdit, WM_SETFONT,
                 reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    Rename.RenameActive = true;
    SetFocus(Rename.RenameEdit);
}

void CommitRename() {
    if (SendMessageA(Rename.RenameEdit, EM_GETMODIFY, 0, 0))
        RenameSource();
    DestroyWindow(Rename.RenameEdit);
    Rename.RenameEdit = nullptr;
    Rename.RenameActive = false;
}

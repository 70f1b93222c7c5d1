// Renaming the current entry in place: a one-row edit box laid over the name column of its
// row. Enter, or typing past the box's right edge, makes the box send EN_MAXTEXT, on which the
// main window commits the rename. The directory watcher's rescan then shows the new name and
// selects it.
#pragma once

#include "platform/win32.h"

struct RenameState {
    bool RenameActive = false;  // while the box exists
    HWND RenameEdit = nullptr;  // a child of the main window
    char source[MAX_PATH] = {}; // the entry's name as found, when the box opened
    char directory[MAX_PATH] = {};
};

extern RenameState Rename;

// F2: does nothing while a box is open, when the current row is not visible, or on the parent
// entry.
void OpenRenameBox();

// On EN_MAXTEXT from the box: renames the entry the box was opened on (never replacing an
// existing file) if its text was changed, then closes the box.
void CommitRename();

// Making another directory the browsed one.
#pragma once

// name: relative to the current directory, or a drive such as "c:".
void EnterDirectory(const char* name);

// Enters the folder (or the parent) of table entry index and starts both panes afresh at
// the top: the double-click on a folder in the list or in the grid.
void OpenFolderEntry(int index);

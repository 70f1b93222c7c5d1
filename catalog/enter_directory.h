// Making another directory the browsed one.
#pragma once

// name: relative to the current directory, or a drive such as "c:". The directory watcher
// follows it. A directory that cannot be entered leaves the current one, rescanned.
void EnterDirectory(const char* name);

// EnterDirectory, then both panes start afresh at the top, and the user is told when the
// directory holds more entries than the list takes: the drive switch and opening a folder.
void EnterDirectoryFromTop(const char* name);

// Enters the folder (or the parent) of table entry index from the top: Enter on a folder,
// and the double-click on a folder in the list or in the grid.
void OpenFolderEntry(int index);

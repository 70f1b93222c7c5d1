// The trash, with the option on: Delete moves the current file into it, Ctrl+Z puts back the
// files this session moved, the last first.
#pragma once

// Moves the file named so in the current folder to the trash and remembers it; a box says so
// when it stays where it is.
void TrashFile(const char* name);

// Ctrl+Z with the option on: puts the file trashed last back where it was, never over an
// existing file (a box says so and it stays in the trash); a file put back into the folder
// shown becomes current at the watcher's rescan. Any other Z does nothing.
void UndoTrashing();

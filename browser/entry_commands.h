// Commands on the current entry: marking it and opening it.
#pragma once

// Insert: flips the mark of a plain file; directories and the parent entry take no mark.
void ToggleMark();

// Enter: a folder (or the parent) is entered and shown from the top; any other file is
// opened with the desktop's application for it.
void OpenCurrentEntry();

// Opens entry index as Enter does; the double-click in the list.
void OpenEntry(int index);

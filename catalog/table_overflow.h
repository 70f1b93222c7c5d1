// Telling the user that a directory holds more entries than the list can take.
#pragma once

// Shows the message when the last scan listed only part of the directory. Called once when a
// directory is entered (start-up, a folder opened, a drive switched to), never for the
// watcher's rescans or a re-sort of the same directory: those come at any moment, during a
// burst of new files or while a key is handled, and a box would hold the window until OK.
void ReportTableOverflow();

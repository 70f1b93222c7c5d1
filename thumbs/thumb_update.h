// The thumbnail updates, which build the current directory's "thumb" file. Each is one pass
// on the interface thread that handles no messages, and holds back the directory watcher's
// rescans (even one a reader's message box would run) until it ends: the entry table stays
// as it was for the whole pass, and the rescan its own writes cause runs once afterwards.
#pragma once

// Rebuilds "thumb": a record for every entry whose picture loads, in table order. The pane
// shows each thumbnail at its top-left corner as it is made. A folder that cannot be written
// still shows the pass and keeps whatever file it had.
void FullThumbUpdate();

// Appends to "thumb" records for the entries whose names it lacks, loading only those; a
// full update when there is no file to open, or one of more records than the names it can
// hold (only a foreign file or many fast updates make one).
void FastThumbUpdate();

// The thumbnail updates, which build the current directory's "thumb" file. Each is one pass
// on the interface thread that handles no messages, so the directory watcher's rescan of the
// update's own writes waits in the queue until the pass has ended, and the entry table stays
// as it was for the whole pass.
#pragma once

// Rebuilds "thumb": a record for every entry whose picture loads, in table order. The pane
// shows each thumbnail at its top-left corner as it is made. A folder that cannot be written
// still shows the pass and keeps whatever file it had.
void FullThumbUpdate();

// Appends to "thumb" records for the entries whose names it lacks, loading only those; a
// full update when there is no file to open, or one of more records than the names it can
// hold (only a foreign file or many fast updates make one).
void FastThumbUpdate();

// Moving the current entry from either pane, and what the view pane does about it.
#pragma once

// PreviousIndex takes the current entry and index becomes current; both list rows are drawn
// again and the view pane is told (NotifyViewOfSelection). The grid selects this way even
// when the entry stays the same; the list only when it changes.
void SelectEntry(int index);

// The tail of every single-step selection move: in thumbnail mode the caption highlight
// moves from PreviousIndex to CurrentIndex; in picture mode the view loads the new entry at
// its next paint.
void NotifyViewOfSelection();

// The thumbnail grid of the view pane.
#pragma once

// Draws the grid from GridTop into the view context: every entry's cell frame and caption,
// the thumbnail of each record of the "thumb" file whose name is an entry's, and the current
// entry's caption highlighted. Cells wholly below the pane are left out, as the pane would
// clip them away; a pane narrower than a cell shows the empty pane.
void PaintGrid();

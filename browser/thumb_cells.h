// The cells of the thumbnail grid under the mouse.
#pragma once

// The entry under a view pane point: cells counted from GridTop without the grid's left
// margin, limited to the last entry. -1 when the pane holds no whole cell or the table no
// entry.
int CellAt(int x, int y);

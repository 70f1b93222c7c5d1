// The captions under the cells of the thumbnail grid.
#pragma once

// Entry index's name under its cell, counted from GridTop, highlighted when selected. Does
// not check that the cell is visible: the pane's clipping hides captions outside it.
void DrawThumbCaption(int index, bool selected);

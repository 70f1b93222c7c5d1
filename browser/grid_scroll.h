// The view pane's vertical scroll bar, which moves the thumbnail grid one entry at a time.
#pragma once

#include "platform/win32.h"

// Shows the bar with its range while the grid has more entries than cells; hides it
// otherwise and in picture mode.
void UpdateGridScrollBar();

// A WM_VSCROLL request (SB_*) with the thumb position of SB_THUMBTRACK.
void ScrollGrid(int request, int position);

// A turn of the wheel: a row of cells a notch, towards the top for a turn away from the user.
void ScrollGridByWheel(WPARAM wParam);

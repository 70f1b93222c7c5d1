// Showing the icons of an executable or icon file in the view pane.
#pragma once

// The light grey pane with the file's icons in 40 x 40 cells, row by row, as many to a row
// as fit the pane (at least one). A file without icons leaves the pane empty.
void PaintIcons(const char* path);

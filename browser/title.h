// The main window's title line, the thumbnail switch and the grid's captions.
#pragma once

// The current entry's path and, for a picture, the size of the picture the surface holds.
void UpdateTitle();
// Between the picture and the thumbnail grid; the picture is loaded again on the way back.
void ToggleThumbnails();
// An entry's caption under its grid cell, highlighted when selected.
void DrawThumbCaption(int index, bool selected);

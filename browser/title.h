// The main window's title line, the browser's status line.
#pragma once

// The current entry's path and, for a picture, the size of the picture the surface holds.
void UpdateTitle();

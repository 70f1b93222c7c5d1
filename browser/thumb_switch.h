// Switching the view pane between the picture and the thumbnail grid.
#pragma once

// The grid (on) or the picture, which is loaded again on the way back, at the view pane's
// next paint; the thumbnail button names the mode now in force.
void SetThumbMode(bool on);

// The other mode, shown at once.
void ToggleThumbnails();

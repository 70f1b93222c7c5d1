// Switching the view pane between the picture and the thumbnail grid.
#pragma once

// The picture is loaded again on the way back; the thumbnail button names the mode now in
// force.
void ToggleThumbnails();

// Dragging a picture larger than the view pane.
#pragma once

// Moves the picture so that the point under the mouse follows it from DragAnchor to (x, y),
// within the picture's edges. Call it holding BlitBusy.
void PanPicture(int x, int y);

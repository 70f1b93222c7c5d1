// Placing the surface's picture in a pane.
#pragma once

#include "platform/win32.h"

// Fills Place from the header for a pane of rect.right x rect.bottom: a smaller picture is
// centred, a larger one shows its top-left corner. The pan offset returns to 0. Place is in
// the picture context's pixels: the pane's size on a dense screen is more of them.
void PlacePicture(const RECT& rect);

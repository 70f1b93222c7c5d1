// Placing the surface's picture in a pane.
#pragma once

#include "decode/surface/picture_fit.h"
#include "platform/win32.h"

// Fills Place from the header for a pane of rect.right x rect.bottom: a smaller picture is
// centred, a larger one shows its top-left corner. The picture is shown at View.Zoom of its
// own size when zoomed, else reduced to fit the pane when large pictures are fitted, else at
// its own size. The pan offset returns to 0 unless the picture is zoomed. Place is in the
// picture context's pixels: the pane's size on a dense screen is more of them.
void PlacePicture(const RECT& rect);

// The scale PlacePicture shows a picture of natural size at in pane (device pixels).
double DefaultOrZoomScale(PictureSize natural, PictureSize pane);

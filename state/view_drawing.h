// The view pane's drawing objects, kept from its creation to its destruction. Everything
// drawn into the pane goes through its view context.
#pragma once

#include "platform/win32.h"

void CreateViewDrawing(HWND view);
void ReleaseViewDrawing(HWND view);

// The pane's own device context, with the 14-pixel caption font and a transparent background.
HDC ViewContext();
// A device context of the pane in the screen's own pixels, for the picture: it is shown one
// picture pixel per screen pixel on a screen of any density.
HDC PictureContext();
// A point of the pane in the picture context's pixels.
POINT PicturePoint(POINT logical);
// The memory device context that holds the display surface's bitmap.
HDC SurfaceContext();
// A memory device context holding a 48 x 48 bitmap of the display's format, for thumbnail
// pixels, and that bitmap.
HDC ThumbWork();
HBITMAP ThumbBitmap();

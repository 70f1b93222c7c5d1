// Pictures in windows of their own: a top-level window per entry, at most one, showing a copy
// of the entry's picture taken when it opens, so that later loads leave it as it is.
#pragma once

#include "platform/win32.h"

// Opens a window on the picture of entry index, unless the file is no picture now, the entry
// already has its window (which is left where it is) or the picture cannot be loaded. The
// window's client area is the picture, cut to what fits on the screen.
void OpenPictureWindow(int index);

// The window procedure of PicClass.
LRESULT CALLBACK PictureWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

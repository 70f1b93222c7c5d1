// The slideshow's full-screen window while a show runs; null otherwise. The show owns the
// screen and the display surface meanwhile: nothing else may load into the surface, and
// boxes are held back (state/box_hold.h).
#pragma once

#include "platform/win32.h"

extern HWND SlideWindow;

// The slideshow's full-screen window while a show runs; null otherwise. The show owns the
// screen and the display surface meanwhile: nothing else may load into the surface or raise
// a box, which would sit unseen behind the show and shut out the key that ends it.
#pragma once

#include "platform/win32.h"

extern HWND SlideWindow;

// Painting the slideshow window.
#pragma once

#include "platform/win32.h"

// The window black, the surface's picture centred on it (a larger one shows its top-left
// part), then the title line.
void PaintSlide(HWND hwnd);

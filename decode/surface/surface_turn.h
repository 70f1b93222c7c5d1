// Turning the picture the surface holds as its file records it.
#pragma once

#include "decode/orientation.h"

// The surface's pixel memory as a block of its size.
PixelBlock SurfacePixelBlock();

// The surface's picture turned by orientation (decode/orientation.h) into a bitmap of the
// turned size, its palette kept, and placed in the pane anew; nothing changes for an
// orientation that keeps the picture as stored, or when the surface holds none. When no bitmap
// of the turned size can be made the surface holds no picture.
void TurnSurface(int orientation);

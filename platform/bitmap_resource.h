// Bitmap resources: the program registers each bitmap's pixels once, and every LoadBitmapA
// makes a new bitmap of them, which the caller deletes.
#pragma once

#include "platform/win_gdi.h"

namespace platform {

// colours: the colour table of an indexed format (1 << bitsPerPixel entries); pixels: rows
// in the DIB layout of width and bitsPerPixel, bottom-up.
void RegisterBitmapResource(int id, int width, int height, int bitsPerPixel, const RGBQUAD* colours,
                            const void* pixels);

} // namespace platform

// Reading a BMP file's pixel array into the target made for it, from the
// file's current position. Each stops where the file ends: the rows not reached stay as the
// new bitmap holds them.
#pragma once

#include "decode/bmp/bmp_layout.h"
#include "decode/byte_source.h"
#include "decode/picture_target.h"

// Plain rows, the surface's own layout: in one piece when stored bottom-up.
void ReadPlainPixels(ByteSource& file, const BmpLayout& layout, PictureTarget& target);

// 2-bit indices widened to 8 bits, or bit-field pixels scaled to blue, green, red bytes.
void ReadConvertedPixels(ByteSource& file, const BmpLayout& layout, PictureTarget& target);

// Decoding a BMP file's run-length coded pixel array (4- or 8-bit indices) into its target,
// from the file's current position.
#pragma once

#include "decode/bmp/bmp_layout.h"
#include "decode/byte_source.h"
#include "decode/picture_target.h"

// Runs, literal runs, moves, ends of line and the end of the picture. A pixel a code puts
// beyond the row's end is dropped, a pixel no code sets keeps index 0, and the decode stops
// at the end of the picture, after the last row or where the file ends.
void ReadRlePixels(ByteSource& file, const BmpLayout& layout, PictureTarget& target);

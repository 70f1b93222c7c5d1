// Grey and RGB pictures of 8 or 16 bits a sample, a pixel's samples side by side: libtiff
// decodes the samples (a strip's rows one at a time, a row of tiles at a time) and they
// become the target's pixels here, 16-bit samples rounded to 8 bits and alpha composited as
// the file means it. Orientation is left as stored.
#pragma once

#include "decode/picture_target.h"
#include "decode/tiff/tiff_layout.h"

// Whether the picture is one of those.
bool IsSamplePicture(const TiffLayout& layout);

// Every row into the target (whose Begin took the picture's size), until the data fails.
TiffRows ReadSampleRows(TIFF* tiff, const TiffLayout& layout, PictureTarget& target);

// The HEIF reader: the primary image of a HEIF, HEIC or AVIF file (HEVC or AV1 coded, grids
// and overlays too) through libheif, as a 24-bit picture, alpha laid over the pane's grey.
#pragma once

#include "decode/picture_reader.h"

// The picture is the one the file says to show: the library applies its crop, rotation and
// mirroring, so the result's orientation is 1 (nothing left to turn) even when the file also
// holds an Exif orientation, which describes the same turn and must not be applied again. Its
// ICC profile, if any, is in the result. Samples of more than 8 bits are rounded to 8. A file
// the library cannot read or decode, a truncated one included, is refused with the library's
// words; so is one whose coded pictures declare more than the surface can hold, before anything
// is decoded.
ReadResult ReadHeif(ByteSource& source, PictureTarget& target);

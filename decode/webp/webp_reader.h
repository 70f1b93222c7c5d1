// The WebP reader: a still WebP picture, lossy or lossless, with or without alpha, or the
// first frame of an animation as its canvas first shows it, into a 24-bit picture; alpha is
// composited over the pane's grey.
#pragma once

#include "decode/picture_reader.h"

// The file is read whole into memory and demultiplexed by the library; its Exif Orientation
// and ICC profile go into the result. A file the library cannot parse, one without a picture,
// and one whose canvas the target refuses hold no picture. A file cut short or damaged inside
// the picture's data keeps the rows decoded before, with the reason; with none decoded it
// holds no picture.
ReadResult ReadWebp(ByteSource& source, PictureTarget& target);

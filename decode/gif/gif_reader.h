// The GIF reader: the first image of a GIF file into an 8-bit picture with the file's
// colours as its palette.
#pragma once

#include "decode/picture_reader.h"

// The messages the file raised are in the result. An error ends the read: before the image's
// data it leaves no picture; in the data the rows read so far stay, but an interlaced
// picture's are put back to index 0. A picture of width or height 0 is refused with its
// reason, before its data is read.
ReadResult ReadGif(ByteSource& source, PictureTarget& target);

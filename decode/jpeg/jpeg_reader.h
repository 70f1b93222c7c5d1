// The JPEG reader as a function on bytes, for callers that want only the pixels: a session
// decodes the source into the target with the view's options of the moment (the settings'
// DCT and upsampling, and on an 8-bit display its quantisation), away from the surface, the
// pane, the boxes and the restart.
#pragma once

#include "decode/picture_reader.h"

// A picture of 24 bits (blue, green, red) or, where the view quantises, of 8 bits with 256
// colours. A fatal library error before the picture's size is known leaves no picture; one in
// its rows keeps the rows decoded so far. The result's messages are the library's first
// warning, the one the view shows, and the error that ended the read; its message code is the
// error's.
ReadResult ReadJpegPicture(ByteSource& source, PictureTarget& target);

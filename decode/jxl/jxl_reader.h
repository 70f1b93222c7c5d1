// The JPEG XL reader: the first frame of a JPEG XL file, a bare codestream or one in the
// container, into a 24-bit picture, alpha mixed with the pane's grey.
#pragma once

#include "decode/picture_reader.h"

// The picture is the one the file stores, not turned: its orientation (1 to 8) is handed on
// in the result, and so is the colour profile of its pixels unless they are sRGB. A file cut
// short shows what the library decoded of it, with the reason; a file the library finds
// corrupt is refused with its reason. It raises no message.
ReadResult ReadJxl(ByteSource& source, PictureTarget& target);

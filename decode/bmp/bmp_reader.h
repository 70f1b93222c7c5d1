// The BMP reader: a Windows bitmap file into a picture of the file's own depth.
#pragma once

#include "decode/picture_reader.h"

// A file this reader refuses gives no picture and the reason; it raises no message.
ReadResult ReadBmp(ByteSource& file, PictureTarget& target);

// Reading the desktop's shared thumbnail cache: a picture's thumbnail, made by this program or
// another one, and the note that the picture could not be read. Nothing in the cache is
// trusted: a file counts only when the PNG reader reads it whole, within the size of its
// folder, and it records the picture's URI and modification time.
#pragma once

#include "decode/jpeg/jpeg_decode_apart.h"
#include "thumbs/shared_thumb_key.h"

// The thumbnail of key's file as a 24-bit bitmap of its own size: the large one (at most
// 256 pixels a side), else the normal one (at most 128). Empty when neither is valid.
DecodedPicture FindSharedThumb(const SharedThumbKey& key);

// Whether the cache notes that this program failed to read key's file as it is now.
bool SharedFailureRecorded(const SharedThumbKey& key);

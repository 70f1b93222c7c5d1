// Writing to the desktop's shared thumbnail cache: a picture's large and normal thumbnails,
// or the note that this program could not read it. Folders are made for this user alone,
// files readable by this user alone, each whole before it takes its name.
#pragma once

#include "platform/win32.h"
#include "thumbs/shared_thumb_key.h"

#include <cstdint>

// The size a width x height picture's thumbnail takes in a folder of thumbnails of at most
// side pixels a side: reduced to fit, keeping its proportions (rounded, no side below one
// pixel), or its own size when it fits.
SIZE SharedThumbFit(std::int32_t width, std::int32_t height, std::uint32_t side);

// The large and normal thumbnails of key's file, whose picture source holds at width x height,
// sized by the picture's own size natural (larger when source holds it reduced). Safe on any
// thread: source is read, nothing the program shares is touched.
void WriteSharedThumbs(const SharedThumbKey& key, HDC source, std::int32_t width,
                       std::int32_t height, SIZE natural);

// Notes that key's file, as it is now, could not be read.
void WriteSharedFailure(const SharedThumbKey& key);

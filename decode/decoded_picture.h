// A picture read away from the interface thread into a bitmap of its own, which the surface
// can take over.
#pragma once

#include "catalog/file_kind.h"
#include "platform/win32.h"

#include <cstdint>

struct DecodedPicture {
    std::int32_t kind = KindJpeg; // of the file it was read from
    HBITMAP bitmap = nullptr;     // a 24-bit DIB section of the whole picture; null when none
    std::uint8_t* bits = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The picture's own size when it was decoded reduced (a JPEG file at a scale of the
    // library's); 0 when width x height is its own size.
    std::int32_t naturalWidth = 0;
    std::int32_t naturalHeight = 0;
};

// The picture's own size, reduced or not.
SIZE NaturalSize(const DecodedPicture& decoded);

// Deletes the bitmap of a result that no one takes.
void DiscardDecodedPicture(DecodedPicture& decoded);

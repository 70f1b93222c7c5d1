// Making a thumbnail from the picture in the display surface.
#pragma once

#include "decode/decoded_picture.h"
#include "thumbs/thumb_record.h"

#include <cstdint>

// Where a width x height picture lies in the 48 x 48 square: reduced to fit, keeping its
// proportions (no side below one pixel), or at its own size when it fits; centred.
struct ThumbPlace {
    int x, y, width, height;
    bool reduced;
};
ThumbPlace PlaceThumb(std::int32_t width, std::int32_t height);

// With a picture in the surface: its thumbnail on the light grey of a cell's interior, drawn
// off-screen in ThumbWork (the display's format, halftone reduction) and read back as the
// record's pixels, so that no window over the pane can end up in the file. The pane shows
// it in a cell frame at its top-left corner, the progress of the update.
void CaptureThumb(ThumbPixels& pixels);
// The same for a picture decoded apart, read from its own bitmap, placed by its natural size.
void CaptureThumb(const DecodedPicture& picture, ThumbPixels& pixels);

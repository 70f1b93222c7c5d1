// Decoding a DIB icon image: the colour bitmap followed by its AND mask.
#pragma once

#include "platform/checked_bytes.h"
#include "platform/icons/icon_pixels.h"

namespace platform::icon {

// 1, 4 and 8-bit images through their colour table (an index past the table is black), 16-bit
// as 5-5-5, 24 and 32-bit as B, G, R (, A). A 32-bit image with any alpha above zero keeps its
// alpha and needs no mask; every other image takes its transparency from the AND mask (a set
// bit is transparent). False when the image or a mask it needs is not all there.
bool DecodeDibIcon(checked::Bytes image, IconPixels* out);

} // namespace platform::icon

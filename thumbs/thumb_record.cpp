#include "thumbs/thumb_record.h"

#include "decode/surface/surface_bitmap.h"

#include <cstring>

BITMAPINFO ThumbPixelLayout() {
    return TrueColourLayout(kThumbSide, kThumbSide);
}

// An entry's name ends within 260 bytes, so a record name without a terminator matches none.
bool ThumbNameIs(const char (&recordName)[kThumbNameBytes], const char* name) {
    return std::strncmp(recordName, name, kThumbNameBytes) == 0;
}

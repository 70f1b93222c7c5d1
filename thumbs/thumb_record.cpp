#include "thumbs/thumb_record.h"

#include <cstring>

BITMAPINFO ThumbPixelLayout() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kThumbSide;
    info.bmiHeader.biHeight = kThumbSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// An entry's name ends within 260 bytes, so a record name without a terminator matches none.
bool ThumbNameIs(const char (&recordName)[kThumbNameBytes], const char* name) {
    return std::strncmp(recordName, name, kThumbNameBytes) == 0;
}

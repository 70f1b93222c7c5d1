// The one in-memory picture every window copies from, and where it lies in a pane.
#pragma once

#include "platform/win32.h"

#include <atomic>
#include <cstdint>

// A logical palette with room for 256 entries, laid out as LOGPALETTE.
struct SurfacePalette {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[256];
};

struct DisplaySurface {
    BITMAPINFOHEADER header; // rows bottom-up; reads 0 x 0 when the surface holds no picture
    HBITMAP bitmap;          // the DIB section made from header; null when it could not be made
    std::uint8_t* bits;      // pixel memory of bitmap, null with it
    HGDIOBJ savedBitmap;     // what the surface context held before the first bitmap
    std::int32_t rowPad;     // bytes that pad each row to a multiple of 4
    std::int32_t bitsPerPixel;
    SurfacePalette logPalette;
    HPALETTE palette;
    HPALETTE previousPalette; // what the view context held before palette
    // The picture's own size when it was decoded reduced (a JPEG at a scale of its library);
    // 0 x 0 when the surface holds it at its own size.
    std::int32_t naturalWidth;
    std::int32_t naturalHeight;
};

extern DisplaySurface Surface;

// Where the picture's visible part lies in its pane, and the pan offset, in pixels of the
// picture as shown: shownWidth x shownHeight, the surface's size unless it is reduced or
// zoomed.
struct Placement {
    std::int32_t originX;
    std::int32_t originY;
    std::int32_t visibleWidth;
    std::int32_t visibleHeight;
    std::int32_t scrollX;
    std::int32_t scrollY;
    std::int32_t maxScrollX;
    std::int32_t maxScrollY;
    std::int32_t shownWidth;
    std::int32_t shownHeight;
};

extern Placement Place;

// The displayNow of the last load: library messages are shown only while it is set.
extern std::atomic<bool> ReportFlag;

// The header's start values: size 40, one plane, everything else 0; no reduced decode.
void ResetSurfaceHeader();

// The picture's own size: the surface's, or what a reduced decode was reduced from.
std::int32_t NaturalWidth();
std::int32_t NaturalHeight();

// Whether the picture is shown at another size than the surface holds it.
bool ShownScaled();

// Whether the picture is shown larger than a reduced decode holds it: it is to be read again.
bool ShownAboveDecode();

// Making the display surface's bitmap and palette, and letting them go.
#pragma once

#include "platform/win32.h"

#include <cstdint>

// Whether a surface of width x height pixels (a negative height: rows top-down) at
// bitsPerPixel may be made: at least one pixel, at most 65535 a side and 1 GiB of pixel
// memory. When not, the reason is noted as the load's failure. Readers check before they
// allocate anything for the picture.
bool CheckSurfaceSize(std::int64_t width, std::int64_t height, int bitsPerPixel);

// The same test on the height without its sign, noting nothing: for decodes away from the
// interface thread, whose failures are not theirs to note.
bool SurfaceSizeAllowed(std::int64_t width, std::int64_t rows, int bitsPerPixel);

// The layout of a bottom-up picture of width x height at 24 bits per pixel, without a colour
// table: what DIB sections and pixel transfers of true-colour pictures are made from.
BITMAPINFO TrueColourLayout(std::int32_t width, std::int32_t height);

// The bytes of one surface row of that width and depth, padded to a multiple of 4.
std::uint64_t SurfaceStride(std::int64_t width, int bitsPerPixel);

// Replaces the surface bitmap with a DIB section made from the header and selects it into the
// surface context. When none can be made (a zero or too large size) the surface holds no
// picture: bits is null, the header reads 0 x 0, and a load that draws shows the empty pane.
void NewSurface();

// Replaces the surface bitmap with a DIB section made elsewhere for the picture the header
// now describes (bits: its pixel memory), and selects it into the surface context. The
// surface owns it from then on.
void AdoptSurfaceBitmap(HBITMAP bitmap, std::uint8_t* bits);

// Hands the surface's bitmap and its pixel memory over to the caller, taken out of the surface
// context: the surface then holds no bitmap, its header unchanged. The caller deletes it.
struct DetachedBitmap {
    HBITMAP bitmap;
    std::uint8_t* bits;
};
DetachedBitmap DetachSurfaceBitmap();

// Whether the surface holds a picture: a bitmap of at least one pixel.
bool SurfaceHoldsPicture();

// Deletes the bitmap: the surface holds no picture (header 0 x 0, placed in the pane).
void ClearSurface();

// rgb: count colours (at most 256) of red, green, blue bytes. They become the bitmap's colour
// table and the new logical palette, selected into the view context and realised.
void InstallPalette(const std::uint8_t* rgb, int count);

// The colours of the surface's palette, red, green, blue each; answers their count.
int SurfacePaletteColours(std::uint8_t (&rgb)[256 * 3]);

// Deletes the bitmap and the palette after putting back what they displaced.
void ReleaseSurface();

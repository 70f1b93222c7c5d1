/*
 * Owns the life of the surface's bitmap and palette. A load checks the size, sets Surface.header,
 * then has NewSurface make a bitmap from it or hands over a finished one; the bitmap stays
 * selected into the surface context until it is deleted or detached. Objects are deselected before
 * they are deleted, with what the contexts held earlier put back.
 */
#include "decode/surface/surface_bitmap.h"

#include "decode/load_failure.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_painting.h"
#include "decode/surface/surface_placement.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMaxColors = 256;

// The sizes the layer makes bitmaps of.
constexpr std::int64_t kMaxSurfaceSide = 65535;
// A limit of its own, since sides within bounds can still be too much: 20000 x 20000 at 24 bits
// needs 1.2 billion bytes.
constexpr std::uint64_t kMaxSurfaceBytes = std::uint64_t{1} << 30;

// The header with room for a full colour table after it, laid out as BITMAPINFO.
struct SurfaceInfo {
    BITMAPINFOHEADER header;
    // CreateDIBSection reads a colour table behind the header at 8 bits and below; it starts black
    // until InstallPalette fills it.
    RGBQUAD colors[kMaxColors];
};

void DeleteBitmap() {
    // GDI does not delete a bitmap that is still selected into a context.
    if (Surface.savedBitmap)
        SelectObject(SurfaceContext(), Surface.savedBitmap);
    if (Surface.bitmap)
        DeleteObject(Surface.bitmap);
    Surface.bitmap = nullptr;
    Surface.bits = nullptr;
}

void DeletePalette() {
    if (!Surface.palette)
        return;
    if (Surface.previousPalette)
        SelectPalette(ViewContext(), Surface.previousPalette, FALSE);
    DeleteObject(Surface.palette);
    Surface.palette = nullptr;
}

// No pixels can be written: the surface holds no picture, and a drawing load shows none.
void MarkNoPicture() {
    Surface.header.biWidth = 0;
    Surface.header.biHeight = 0;
    Surface.naturalWidth = 0;
    Surface.naturalHeight = 0;
    // Placed after the sizes are zeroed, so that no place is left from the picture that failed.
    PlacePicture(View.PaneRect);
    if (ReportFlag)
        PaintEmptyPane();
}

} // namespace

BITMAPINFO TrueColourLayout(std::int32_t width, std::int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Rounds a row up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, 4 words, 16 bytes. The
// width must not be negative, as it is cast to unsigned.
std::uint64_t SurfaceStride(std::int64_t width, int bitsPerPixel) {
    const std::uint64_t bits =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitsPerPixel);
    return (bits + 31) / 32 * 4;
}

bool CheckSurfaceSize(std::int64_t width, std::int64_t height, int bitsPerPixel) {
    // A negative height marks a top-down picture and counts by its size. Both refusals note a
    // failure text for the load.
    const std::int64_t rows = height < 0 ? -height : height;
    const std::string size = std::to_string(width) + " x " + std::to_string(rows);
    if (width < 1 || rows < 1 || bitsPerPixel < 1 || bitsPerPixel > 32) {
        NoteLoadFailure("the picture has no pixels (" + size + " at " +
                        std::to_string(bitsPerPixel) + " bits)");
        return false;
    }
    if (!SurfaceSizeAllowed(width, rows, bitsPerPixel)) {
        NoteLoadFailure("the picture's " + size +
                        " pixels are more than the display surface holds");
        return false;
    }
    return true;
}

// The sides are tested before the product, which keeps the multiplication far from overflowing.
bool SurfaceSizeAllowed(std::int64_t width, std::int64_t rows, int bitsPerPixel) {
    return width >= 1 && rows >= 1 && bitsPerPixel >= 1 && bitsPerPixel <= 32 &&
           width <= kMaxSurfaceSide && rows <= kMaxSurfaceSide &&
           SurfaceStride(width, bitsPerPixel) * static_cast<std::uint64_t>(rows) <=
               kMaxSurfaceBytes;
}

void ClearSurface() {
    DeleteBitmap();
    ResetSurfaceHeader();
    PlacePicture(View.PaneRect);
}

void NewSurface() {
    // The old bitmap goes first, so two large ones need not exist together, and SelectObject below
    // then returns the context's original bitmap to save.
    DeleteBitmap();
    SurfaceInfo info{};
    info.header = Surface.header;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(ViewContext(), reinterpret_cast<const BITMAPINFO*>(&info),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) {
        MarkNoPicture();
        return;
    }
    Surface.bitmap = bitmap;
    Surface.bits = static_cast<std::uint8_t*>(bits);
    Surface.savedBitmap = SelectObject(SurfaceContext(), bitmap);
}

// Surface.header must already describe this bitmap. The surface deletes it later, so the caller
// must not.
void AdoptSurfaceBitmap(HBITMAP bitmap, std::uint8_t* bits) {
    DeleteBitmap();
    Surface.bitmap = bitmap;
    Surface.bits = bits;
    Surface.savedBitmap = SelectObject(SurfaceContext(), bitmap);
}

DetachedBitmap DetachSurfaceBitmap() {
    const DetachedBitmap detached{Surface.bitmap, Surface.bits};
    // With the handle cleared, DeleteBitmap deselects the bitmap without deleting it; the caller
    // owns it from here. The header keeps its sizes, but the null bits make SurfaceHoldsPicture
    // false.
    Surface.bitmap = nullptr;
    DeleteBitmap();
    return detached;
}

bool SurfaceHoldsPicture() {
    return Surface.bits && Surface.header.biWidth > 0 && Surface.header.biHeight > 0;
}

// Needs the bitmap selected already, because the colour table is set through the surface context.
// rgb holds three bytes per colour, and a count above 256 is cut.
void InstallPalette(const std::uint8_t* rgb, int count) {
    count = std::clamp(count, 0, kMaxColors);
    RGBQUAD table[kMaxColors];
    Surface.logPalette.palVersion = 0x300;
    Surface.logPalette.palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* c = rgb + 3 * i;
        // RGBQUAD starts with blue, PALETTEENTRY with red.
        table[i] = RGBQUAD{c[2], c[1], c[0], 0};
        Surface.logPalette.palPalEntry[i] = PALETTEENTRY{c[0], c[1], c[2], 0};
    }
    SetDIBColorTable(SurfaceContext(), 0, static_cast<UINT>(count), table);
    // Puts the earlier palette back first, so that the one displaced below is not the palette just
    // deleted.
    DeletePalette();
    Surface.palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&Surface.logPalette));
    if (HPALETTE displaced = SelectPalette(ViewContext(), Surface.palette, FALSE))
        Surface.previousPalette = displaced;
    RealizePalette(ViewContext());
}

// Reads the logical palette, which outlasts ReleaseSurface and ClearSurface, so the colours are
// those last installed.
int SurfacePaletteColours(std::uint8_t (&rgb)[256 * 3]) {
    const int count = std::min<int>(Surface.logPalette.palNumEntries, kMaxColors);
    for (int i = 0; i < count; ++i) {
        const PALETTEENTRY& e = Surface.logPalette.palPalEntry[i];
        rgb[3 * i] = e.peRed;
        rgb[3 * i + 1] = e.peGreen;
        rgb[3 * i + 2] = e.peBlue;
    }
    return count;
}

void ReleaseSurface() {
    DeleteBitmap();
    DeletePalette();
}

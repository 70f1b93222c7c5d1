/*
 * Turns the surface's picture by making a second bitmap of the turned size and moving the pixels
 * across. The old bitmap is detached first, so that NewSurface cannot delete it while its pixels
 * are still needed. Both are therefore in memory until the copy is done.
 */
#include "decode/surface/surface_turn.h"

#include "decode/orientation.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_placement.h"
#include "state/view_state.h"

#include <utility>

PixelBlock SurfacePixelBlock() {
    const BITMAPINFOHEADER& h = Surface.header;
    return PixelBlock{Surface.bits, h.biWidth, h.biHeight,
                      static_cast<std::size_t>(SurfaceStride(h.biWidth, h.biBitCount))};
}

void TurnSurface(int orientation) {
    const int bitsPerPixel = Surface.header.biBitCount;
    const int bytesPerPixel = bitsPerPixel / 8;
    if (!TurnsPicture(orientation) || !SurfaceHoldsPicture() || bitsPerPixel % 8 != 0)
        return;
    // Taken before detaching and swapping, while the header and bits still describe the old
    // picture.
    const PixelBlock stored = SurfacePixelBlock();
    const DetachedBitmap old = DetachSurfaceBitmap();
    if (SwapsSides(orientation)) {
        std::swap(Surface.header.biWidth, Surface.header.biHeight);
        std::swap(Surface.naturalWidth, Surface.naturalHeight);
    }
    const std::uint64_t stride = SurfaceStride(Surface.header.biWidth, bitsPerPixel);
    // The padding follows the new width: at 24 bits, 5 pixels take 15 bytes of a 16-byte stride,
    // leaving 1.
    Surface.rowPad = static_cast<std::int32_t>(
        stride - static_cast<std::uint64_t>(Surface.header.biWidth) * bytesPerPixel);
    NewSurface();
    if (Surface.bits) {
        TurnPixels(orientation, stored, SurfacePixelBlock(), bytesPerPixel);
        std::uint8_t rgb[256 * 3];
        if (bitsPerPixel == 8)
            InstallPalette(rgb, SurfacePaletteColours(rgb));
    }
    // Owned here since the detach, so it is deleted even when NewSurface made nothing.
    DeleteObject(old.bitmap);
    PlacePicture(View.PaneRect);
}

#include "slideshow/slide_paint.h"

#include "browser/title.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_placement.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

namespace {

// An 8-bit slide is shown in its own colours: its palette is realised here as the view pane
// realises it, whatever was realised since its load.
HPALETTE SelectSlidePalette(HDC dc) {
    if (!Surface.palette || Surface.header.biBitCount != 8)
        return nullptr;
    HPALETTE replaced = SelectPalette(dc, Surface.palette, FALSE);
    RealizePalette(dc);
    return replaced;
}

// Fitted to the screen: reduced, filtered by area; else at its own size.
void DrawSlide(HDC pixels) {
    if (ShownScaled()) {
        SetStretchBltMode(pixels, HALFTONE);
        StretchBlt(pixels, Place.originX, Place.originY, Place.shownWidth, Place.shownHeight,
                   SurfaceContext(), 0, 0, Surface.header.biWidth, Surface.header.biHeight,
                   SRCCOPY);
        return;
    }
    BitBlt(pixels, Place.originX, Place.originY, Surface.header.biWidth, Surface.header.biHeight,
           SurfaceContext(), Place.scrollX, Place.scrollY, SRCCOPY);
}

} // namespace

void PaintSlide(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    GetClientRect(hwnd, &View.PaneRect);
    FillRect(dc, &View.PaneRect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // A slide is shown at its default size, whatever the view pane was zoomed to.
    View.Zoom = 0;
    PlacePicture(View.PaneRect);
    HPALETTE replaced = SelectSlidePalette(dc);
    // One picture pixel per screen pixel, as in the view pane.
    HDC pixels = GetDevicePixelDC(hwnd);
    DrawSlide(pixels);
    ReleaseDC(hwnd, pixels);
    if (replaced)
        SelectPalette(dc, replaced, FALSE);
    EndPaint(hwnd, &ps);
    UpdateTitle();
}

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

} // namespace

void PaintSlide(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    GetClientRect(hwnd, &View.PaneRect);
    FillRect(dc, &View.PaneRect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    PlacePicture(View.PaneRect);
    HPALETTE replaced = SelectSlidePalette(dc);
    // One picture pixel per screen pixel, as in the view pane.
    HDC pixels = GetDevicePixelDC(hwnd);
    BitBlt(pixels, Place.originX, Place.originY, Surface.header.biWidth, Surface.header.biHeight,
           SurfaceContext(), Place.scrollX, Place.scrollY, SRCCOPY);
    ReleaseDC(hwnd, pixels);
    if (replaced)
        SelectPalette(dc, replaced, FALSE);
    EndPaint(hwnd, &ps);
    UpdateTitle();
}

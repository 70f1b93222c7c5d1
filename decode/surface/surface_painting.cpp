#include "decode/surface/surface_painting.h"

#include "decode/surface/display_surface.h"
#include "platform/win32.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

namespace {

void Fill(HDC dc, const RECT& rect, int stockBrush) {
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(stockBrush)));
}

} // namespace

void CopyRows(std::int32_t firstRow, std::int32_t rowCount) {
    BitBlt(PictureContext(), Place.originX, Place.originY + firstRow - Place.scrollY,
           Place.visibleWidth, rowCount, SurfaceContext(), Place.scrollX, firstRow, SRCCOPY);
}

void PaintFrame() {
    PaintEmptyPane();
    if (Place.visibleWidth <= 0 || Place.visibleHeight <= 0)
        return;
    const LONG left = Place.originX;
    const LONG top = Place.originY;
    const LONG right = left + Place.visibleWidth;
    const LONG bottom = top + Place.visibleHeight;
    // The frame is a pane pixel wide, however many screen pixels that takes.
    const LONG line = PicturePoint(POINT{1, 1}).x;
    HDC dc = PictureContext();
    Fill(dc, {left + line, top + line, right + line, bottom + line}, WHITE_BRUSH);
    Fill(dc, {left - line, top - line, right, bottom}, BLACK_BRUSH);
}

void PaintEmptyPane() {
    Fill(ViewContext(), View.PaneRect, LTGRAY_BRUSH);
}

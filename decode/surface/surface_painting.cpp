#include "decode/surface/surface_painting.h"

#include "decode/surface/display_surface.h"
#include "platform/win32.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

namespace {

void Fill(const RECT& rect, int stockBrush) {
    FillRect(ViewContext(), &rect, static_cast<HBRUSH>(GetStockObject(stockBrush)));
}

} // namespace

void CopyRows(std::int32_t firstRow, std::int32_t rowCount) {
    BitBlt(ViewContext(), Place.originX, Place.originY + firstRow - Place.scrollY,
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
    Fill({left + 1, top + 1, right + 1, bottom + 1}, WHITE_BRUSH);
    Fill({left - 1, top - 1, right, bottom}, BLACK_BRUSH);
}

void PaintEmptyPane() {
    Fill(View.PaneRect, LTGRAY_BRUSH);
}

#include "decode/surface/surface_painting.h"

#include "decode/surface/display_surface.h"
#include "platform/win32.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

#include <algorithm>

namespace {

void Fill(HDC dc, const RECT& rect, int stockBrush) {
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(stockBrush)));
}

// Shown rows first to first + count of the whole shown picture, from the surface rows they
// cover. The pane clips what lies beyond it.
void StretchShownRows(std::int64_t first, std::int64_t count, std::int32_t sourceFirst,
                      std::int32_t sourceCount) {
    HDC dc = PictureContext();
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, Place.originX - Place.scrollX,
               Place.originY - Place.scrollY + static_cast<int>(first), Place.shownWidth,
               static_cast<int>(count), SurfaceContext(), 0, sourceFirst, Surface.header.biWidth,
               sourceCount, SRCCOPY);
}

// The surface rows as shown: the shown rows they wholly or partly cover. A band's edges fall
// within a shown row, so the last band is followed by a paint of the whole picture.
void CopyScaledRows(std::int32_t firstRow, std::int32_t rowCount) {
    const std::int64_t rows = Surface.header.biHeight;
    const std::int64_t first = std::clamp<std::int64_t>(firstRow, 0, rows);
    const std::int64_t end = std::clamp<std::int64_t>(std::int64_t{firstRow} + rowCount, 0, rows);
    const std::int64_t shownFirst = first * Place.shownHeight / rows;
    const std::int64_t shownEnd = (end * Place.shownHeight + rows - 1) / rows;
    if (end > first && shownEnd > shownFirst)
        StretchShownRows(shownFirst, shownEnd - shownFirst, static_cast<std::int32_t>(first),
                         static_cast<std::int32_t>(end - first));
}

} // namespace

void CopyRows(std::int32_t firstRow, std::int32_t rowCount) {
    if (ShownScaled()) {
        CopyScaledRows(firstRow, rowCount);
        return;
    }
    BitBlt(PictureContext(), Place.originX, Place.originY + firstRow - Place.scrollY,
           Place.visibleWidth, rowCount, SurfaceContext(), Place.scrollX, firstRow, SRCCOPY);
}

void CopyVisibleRows() {
    if (ShownScaled())
        StretchShownRows(0, Place.shownHeight, 0, Surface.header.biHeight);
    else
        CopyRows(Place.scrollY, Place.visibleHeight);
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

#include "thumbs/thumb_capture.h"

#include "decode/surface/display_surface.h"
#include "state/view_drawing.h"
#include "thumbs/cell_frame.h"
#include "thumbs/grid_layout.h"

#include <algorithm>

namespace {

// side scaled so that the longer side fills the cell, at least one pixel.
int ScaledSide(std::int32_t side, std::int32_t longer) {
    return std::max(1, static_cast<int>(std::int64_t{side} * kThumbSide / longer));
}

ThumbPlace Centred(int width, int height, bool reduced) {
    return {(kThumbSide - width) / 2, (kThumbSide - height) / 2, width, height, reduced};
}

} // namespace

ThumbPlace PlaceThumb(std::int32_t width, std::int32_t height) {
    if (width <= kThumbSide && height <= kThumbSide)
        return Centred(width, height, false);
    const std::int32_t longer = std::max(width, height);
    return Centred(ScaledSide(width, longer), ScaledSide(height, longer), true);
}

namespace {

// The pane's first cell, framed, shows the thumbnail in work. The cell is put together
// off-screen and copied in at once, so that the pane, shown while the update runs, never
// shows it half drawn.
void ShowInCorner(HDC work) {
    HDC view = ViewContext();
    HDC cell = CreateCompatibleDC(view);
    HBITMAP bitmap = CreateCompatibleBitmap(view, kFrameEnd, kFrameEnd);
    HGDIOBJ first = SelectObject(cell, bitmap);
    DrawCellFrame(cell, 0, 0);
    BitBlt(cell, kThumbInset, kThumbInset, kThumbSide, kThumbSide, work, 0, 0, SRCCOPY);
    const int side = kFrameEnd - kFrameStart;
    BitBlt(view, kFrameStart, kFrameStart, side, side, cell, kFrameStart, kFrameStart, SRCCOPY);
    SelectObject(cell, first);
    DeleteObject(bitmap);
    DeleteDC(cell);
}

// Draws the width x height picture in source, whose own size is natural, on the grey of the
// square, reads the record's pixels back and shows the cell in the pane. The place follows
// from the natural size, so that a picture decoded reduced lies where the whole one would.
void Capture(HDC source, std::int32_t width, std::int32_t height, SIZE natural,
             ThumbPixels& pixels) {
    const ThumbPlace place = PlaceThumb(natural.cx, natural.cy);
    HDC work = ThumbWork();
    const RECT square = {0, 0, kThumbSide, kThumbSide};
    FillRect(work, &square, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    if (place.reduced)
        StretchBlt(work, place.x, place.y, place.width, place.height, source, 0, 0, width, height,
                   SRCCOPY);
    else
        BitBlt(work, place.x, place.y, width, height, source, 0, 0, SRCCOPY);
    BITMAPINFO layout = ThumbPixelLayout();
    GetDIBits(work, ThumbBitmap(), 0, kThumbSide, pixels, &layout, DIB_RGB_COLORS);
    ShowInCorner(work);
}

} // namespace

void CaptureThumb(ThumbPixels& pixels) {
    const std::int32_t width = Surface.header.biWidth, height = Surface.header.biHeight;
    Capture(SurfaceContext(), width, height, SIZE{width, height}, pixels);
}

// The bitmap is selected only for the copy, so that the surface can take it over afterwards.
void CaptureThumb(const DecodedPicture& picture, ThumbPixels& pixels) {
    HDC source = CreateCompatibleDC(ViewContext());
    HGDIOBJ first = SelectObject(source, picture.bitmap);
    Capture(source, picture.width, picture.height, NaturalSize(picture), pixels);
    SelectObject(source, first);
    DeleteDC(source);
}

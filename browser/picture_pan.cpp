#include "browser/picture_pan.h"

#include "decode/surface/display_surface.h"
#include "decode/surface/surface_painting.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

#include <algorithm>

namespace {

// A move limited so that the offset stays within 0 .. maxScroll.
int Limited(int delta, int scroll, int maxScroll) {
    // With scroll 5 and maxScroll 20, a delta of -8 becomes -5 and a delta of 30 becomes 15.
    delta = std::max(delta, -scroll);
    return std::min(delta, maxScroll - scroll);
}

void CopyStrip(int x, int y, int width, int height, int sourceX, int sourceY) {
    BitBlt(PictureContext(), x, y, width, height, SurfaceContext(), sourceX, sourceY, SRCCOPY);
}

// Refills from the surface the strips that scrolling by (-dx, -dy) uncovered.
void RefillStrips(int dx, int dy) {
    const Placement& p = Place;
    if (dx < 0)
        CopyStrip(p.originX, p.originY, -dx, p.visibleHeight, p.scrollX, p.scrollY);
    // With dx 10 and a visible width of 300, the picture moved left and the strip at 290 to 299 is
    // refilled.
    if (dx > 0)
        CopyStrip(p.originX + p.visibleWidth - dx, p.originY, dx, p.visibleHeight,
                  p.scrollX + p.visibleWidth - dx, p.scrollY);
    if (dy < 0)
        CopyStrip(p.originX, p.originY, p.visibleWidth, -dy, p.scrollX, p.scrollY);
    if (dy > 0)
        CopyStrip(p.originX, p.originY + p.visibleHeight - dy, p.visibleWidth, dy, p.scrollX,
                  p.scrollY + p.visibleHeight - dy);
}

} // namespace

// The picture moves in screen pixels, as far as the mouse moved over them.
void PanPicture(int x, int y) {
    const POINT from = PicturePoint(View.DragAnchor);
    const POINT to = PicturePoint(POINT{x, y});
    int dx = from.x - to.x;
    int dy = from.y - to.y;
    View.DragAnchor = POINT{x, y};
    dx = Limited(dx, Place.scrollX, Place.maxScrollX);
    dy = Limited(dy, Place.scrollY, Place.maxScrollY);
    Place.scrollX += dx;
    Place.scrollY += dy;
    const RECT picture = {Place.originX, Place.originY, Place.originX + Place.visibleWidth,
                          Place.originY + Place.visibleHeight};
    ScrollDC(PictureContext(), -dx, -dy, &picture, nullptr, nullptr, nullptr);
    // A reduced or zoomed picture has no surface strip for the uncovered edge: it is drawn
    // again whole.
    if (ShownScaled())
        CopyVisibleRows();
    else
        RefillStrips(dx, dy);
}

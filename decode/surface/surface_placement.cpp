#include "decode/surface/surface_placement.h"

#include "decode/surface/display_surface.h"
#include "state/view_drawing.h"

#include <algorithm>

namespace {

// One axis: picture size, pane size -> origin, visible size, largest offset.
void PlaceAxis(std::int32_t picture, std::int32_t pane, std::int32_t* origin, std::int32_t* visible,
               std::int32_t* maxScroll) {
    *maxScroll = std::max(picture - pane, 0);
    if (pane < picture) {
        *visible = pane;
        *origin = 0;
    } else {
        *visible = picture;
        *origin = (pane - picture) / 2;
    }
}

} // namespace

void PlacePicture(const RECT& rect) {
    Place.scrollX = 0;
    Place.scrollY = 0;
    const POINT pane = PicturePoint(POINT{rect.right, rect.bottom});
    PlaceAxis(Surface.header.biWidth, pane.x, &Place.originX, &Place.visibleWidth,
              &Place.maxScrollX);
    PlaceAxis(Surface.header.biHeight, pane.y, &Place.originY, &Place.visibleHeight,
              &Place.maxScrollY);
}

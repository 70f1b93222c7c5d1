#include "decode/surface/surface_placement.h"

#include "decode/surface/display_surface.h"
#include "decode/surface/picture_fit.h"
#include "state/options.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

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

// The surface's size, unless the picture is zoomed or fitted to the pane.
PictureSize ShownSize(PictureSize pane) {
    const PictureSize surface{Surface.header.biWidth, Surface.header.biHeight};
    if (surface.width <= 0 || surface.height <= 0)
        return surface;
    const PictureSize natural{NaturalWidth(), NaturalHeight()};
    return ScaledSize(natural, DefaultOrZoomScale(natural, pane));
}

} // namespace

double DefaultOrZoomScale(PictureSize natural, PictureSize pane) {
    if (View.Zoom > 0)
        return View.Zoom;
    return Opts.FitLarge ? FitScale(natural, pane) : 1.0;
}

void PlacePicture(const RECT& rect) {
    const POINT paneSize = PicturePoint(POINT{rect.right, rect.bottom});
    const PictureSize pane{paneSize.x, paneSize.y};
    const PictureSize shown = ShownSize(pane);
    Place.shownWidth = shown.width;
    Place.shownHeight = shown.height;
    PlaceAxis(shown.width, pane.width, &Place.originX, &Place.visibleWidth, &Place.maxScrollX);
    PlaceAxis(shown.height, pane.height, &Place.originY, &Place.visibleHeight, &Place.maxScrollY);
    // A zoomed picture loaded again at another decode scale keeps the part in view, through
    // the empty surface its load starts from.
    const bool keep = View.Zoom > 0;
    if (keep && shown.width <= 0)
        return;
    Place.scrollX = keep ? std::clamp(Place.scrollX, 0, Place.maxScrollX) : 0;
    Place.scrollY = keep ? std::clamp(Place.scrollY, 0, Place.maxScrollY) : 0;
}

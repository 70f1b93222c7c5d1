#include "decode/jpeg/jpeg_view_scale.h"

#include "decode/as_recorded.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/orientation.h"
#include "decode/surface/picture_fit.h"
#include "decode/surface/surface_placement.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

#include <utility>

void SetViewJpegOptions(JpegSession& s) {
    SetJpegOptions(s);
    jpeg_decompress_struct& c = s.object;
    PictureSize natural{static_cast<std::int32_t>(c.image_width),
                        static_cast<std::int32_t>(c.image_height)};
    if (SwapsSides(OrientationToApply(s.orientation)))
        std::swap(natural.width, natural.height);
    const POINT pane = PicturePoint(POINT{View.PaneRect.right, View.PaneRect.bottom});
    const double scale = DefaultOrZoomScale(natural, PictureSize{pane.x, pane.y});
    if (scale >= 1.0)
        return;
    c.scale_num = static_cast<unsigned>(JpegScaleFor(natural, ScaledSize(natural, scale)));
    c.scale_denom = 8;
}

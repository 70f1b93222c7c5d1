#include "decode/jpeg/jpeg_view_scale.h"

#include "decode/as_recorded.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/orientation.h"
#include "decode/surface/load_scale.h"
#include "decode/surface/picture_fit.h"

#include <utility>

namespace {

void ScaleToShown(JpegSession& s, bool drawing) {
    jpeg_decompress_struct& c = s.object;
    PictureSize natural{static_cast<std::int32_t>(c.image_width),
                        static_cast<std::int32_t>(c.image_height)};
    if (SwapsSides(OrientationToApply(s.orientation)))
        std::swap(natural.width, natural.height);
    const double scale = LoadScale(natural, drawing);
    if (scale >= 1.0)
        return;
    c.scale_num = static_cast<unsigned>(JpegScaleFor(natural, ScaledSize(natural, scale)));
    c.scale_denom = 8;
}

} // namespace

void SetViewJpegOptions(JpegSession& s) {
    SetJpegOptions(s);
    ScaleToShown(s, true);
}

void SetFastShownJpegOptions(JpegSession& s) {
    SetFastJpegOptions(s);
    ScaleToShown(s, false);
}

/*
 * Adds a reduced scale to the base options; it needs the header's size and orientation, and must
 * be set before decompression starts.
 */
#include "decode/jpeg/jpeg_view_scale.h"

#include "decode/as_recorded.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/surface/load_scale.h"
#include "decode/surface/picture_fit.h"

namespace {

void ScaleToShown(JpegSession& s, bool drawing) {
    jpeg_decompress_struct& c = s.object;
    const PictureSize shown = ShownSides(
        {static_cast<std::int32_t>(c.image_width), static_cast<std::int32_t>(c.image_height)},
        s.orientation);
    // The numerator counts eighths: 4 decodes a 4000 x 3000 picture to 2000 x 1500.
    c.scale_num = static_cast<unsigned>(JpegScaleAt(shown, LoadScale(shown, drawing)));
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

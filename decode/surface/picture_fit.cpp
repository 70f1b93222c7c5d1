/*
 * Works out fitted sizes with plain arithmetic on width and height, then picks the JPEG scale that
 * covers them.
 */
#include "decode/surface/picture_fit.h"

#include <algorithm>
#include <cmath>

// The tighter side decides: 4000 x 3000 in 1000 x 600 gives 0.2, not 0.25.
double FitScale(PictureSize picture, PictureSize box) {
    if (picture.width <= 0 || picture.height <= 0 || box.width <= 0 || box.height <= 0)
        return 1.0;
    const double across = static_cast<double>(box.width) / picture.width;
    const double down = static_cast<double>(box.height) / picture.height;
    return std::min({across, down, 1.0});
}

PictureSize ScaledSize(PictureSize picture, double scale) {
    const auto side = [scale](std::int32_t length) {
        return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(length * scale)));
    };
    return {side(picture.width), side(picture.height)};
}

// For 6000 x 4000 wanted at 1600 x 1067, M = 2 gives 1500 across, too few, so 3 is returned with
// 2250 x 1500.
int JpegScaleFor(PictureSize picture, PictureSize wanted) {
    const auto output = [](std::int64_t length, int m) { return (length * m + 7) / 8; };
    for (int m = 1; m < 8; ++m)
        if (output(picture.width, m) >= wanted.width && output(picture.height, m) >= wanted.height)
            return m;
    return 8;
}

int JpegScaleAt(PictureSize picture, double scale) {
    return scale >= 1.0 ? 8 : JpegScaleFor(picture, ScaledSize(picture, scale));
}

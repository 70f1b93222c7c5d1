// Scaling a block of pixels between surfaces: box (area-averaging) filtering for the
// halftone mode, nearest pixel otherwise.
#pragma once

#include "platform/gdi/gdi_surface.h"

namespace platform::gdi {

// A block of a surface given in 64-bit coordinates; sizes positive.
struct Block {
    long long x, y, width, height;
};

// Maps src onto dst: each destination pixel of dst inside the destination surface takes the
// source pixels it covers (area) or the one under its centre (nearest); pixels whose source
// falls outside the source surface are left alone.
void Resample(const Surface& src, const Block& from, const Surface& dst, const Block& to,
              bool area);

} // namespace platform::gdi

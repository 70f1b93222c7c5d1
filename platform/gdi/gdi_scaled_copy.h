// Copies between surfaces of any densities: a block given in each surface's logical pixels
// is copied pixel for pixel where the two blocks have one size in device pixels, and scaled
// otherwise (a bitmap drawn into the store of a dense screen).
#pragma once

#include "platform/gdi/gdi_resample.h"
#include "platform/gdi/gdi_surface.h"

namespace platform::gdi {

// Copies the logical block from of src onto the logical block to of dst (area-averaging when
// area, else the nearest pixel, where the sizes differ); the destination pixels written.
RECT CopyScaled(const Surface& src, const Block& from, const Surface& dst, const Block& to,
                bool area);

} // namespace platform::gdi

// Compositing partly transparent pixels (icons, text coverage) over a surface row.
#pragma once

#include "platform/gdi/gdi_pixels.h"

#include <cstdint>
#include <vector>

namespace platform::gdi {

// Blends count pixels 0xAARRGGBB over the surface at (x, y), which the caller clipped. Only
// runs with alpha above 0 are read and written, so a palette target keeps the rest exactly.
void BlendRow(const Surface& s, RowWriter& writer, int x, int y, int count,
              const std::uint32_t* argb, std::vector<std::uint32_t>& scratch);

} // namespace platform::gdi

// Bringing an icon image to the size icons are drawn at.
#pragma once

#include "platform/icons/icon_pixels.h"

namespace platform::icon {

// Icons are drawn 32 x 32, the size a 40-pixel icon grid leaves room for.
inline constexpr int kIconSize = 32;

// image scaled to size x size: each target pixel averages the source pixels it covers
// (weighted by their alpha), or repeats the nearest one when enlarging.
IconPixels ScaleIcon(const IconPixels& image, int size);

} // namespace platform::icon

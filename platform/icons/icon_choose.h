// Which image of an icon group to show: the one closest to the standard 32 x 32 icon.
#pragma once

#include "platform/checked_bytes.h"
#include "platform/icons/icon_image_probe.h"

#include <cstddef>
#include <span>
#include <vector>

namespace platform::icon {

// Exactly 32 x 32 first; else the largest up to 48 a side; else the smallest. Among equal
// sizes a DIB before a PNG (no decompression), then the deepest colour, then the first.
// Returns images.size() when there are none.
std::size_t ChooseIconImage(std::span<const IconImageInfo> images);

// Probes every image of a group and picks the best of those that probe; false when none do.
bool PickIconImage(const std::vector<checked::Bytes>& images, checked::Bytes* image,
                   IconImageInfo* info);

} // namespace platform::icon

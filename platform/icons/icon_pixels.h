// A decoded icon image.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::icon {

struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // 0xAARRGGBB, top row first, alpha not premultiplied
};

} // namespace platform::icon

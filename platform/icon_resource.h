// Making icons from pixels and naming the program's icon resources.
#pragma once

#include "platform/win_types.h"

#include <cstdint>

namespace platform {

// A new icon from width x height pixels 0xAARRGGBB, top-down; null for a bad size
// (each side 1 to 256).
HICON CreateIconFromPixels(int width, int height, const std::uint32_t* argb);

// Makes icon the one LoadIconA answers for resource id; it is no longer destroyable.
void RegisterIconResource(int id, HICON icon);

} // namespace platform

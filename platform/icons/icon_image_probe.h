// What one icon image is, read from its first bytes: a DIB or a PNG, its size and depth.
#pragma once

#include "platform/checked_bytes.h"

namespace platform::icon {

struct IconImageInfo {
    int width = 0;
    int height = 0;
    int bits = 0; // colour depth; PNG images count as 32
    bool png = false;
};

// False when the bytes are neither a DIB icon image nor a PNG within the icon size limits.
bool ProbeIconImage(checked::Bytes image, IconImageInfo* out);

} // namespace platform::icon

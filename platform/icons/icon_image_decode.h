// Decoding one icon image, DIB or PNG, once its header has been probed.
#pragma once

#include "platform/checked_bytes.h"
#include "platform/icons/icon_image_probe.h"
#include "platform/icons/icon_pixels.h"

namespace platform::icon {

// Decodes image, whose probe gave info; false when its data does not decode to that size.
bool DecodeIconImage(checked::Bytes image, const IconImageInfo& info, IconPixels* out);

} // namespace platform::icon

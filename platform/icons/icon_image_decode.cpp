#include "platform/icons/icon_image_decode.h"

#include "platform/icons/icon_dib_decode.h"
#include "platform/png_backend.h"

namespace platform::icon {

bool DecodeIconImage(checked::Bytes image, const IconImageInfo& info, IconPixels* out) {
    if (!info.png)
        return DecodeDibIcon(image, out);
    // The probe checked the PNG header's size against the icon limits before this decode.
    IconPixels pixels;
    if (!DecodePng(image.data(), image.size(), &pixels.width, &pixels.height, &pixels.argb) ||
        pixels.width != info.width || pixels.height != info.height)
        return false;
    *out = std::move(pixels);
    return true;
}

} // namespace platform::icon

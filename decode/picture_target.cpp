/*
 * Carries the parts of a target that rest on its virtual methods: the short Begin builds a header
 * and hands it to the virtual Begin, and Put writes through the virtual Row, so the derived
 * target's own limits hold for both.
 */
#include "decode/picture_target.h"

#include <algorithm>
#include <cstring>

bool PictureTarget::Begin(std::int32_t width, std::int32_t height, int bitsPerPixel) {
    return Begin(HeaderOf(width, height, bitsPerPixel));
}

// The natural size is dropped here; a target that has to record it overrides this.
bool PictureTarget::BeginReduced(const BITMAPINFOHEADER& header, std::int32_t, std::int32_t) {
    return Begin(header);
}

SIZE PictureTarget::DecodeSize(std::int32_t width, std::int32_t height, int) const {
    return {width, height};
}

BITMAPINFOHEADER PictureTarget::HeaderOf(std::int32_t width, std::int32_t height,
                                         int bitsPerPixel) {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitsPerPixel);
    header.biCompression = BI_RGB;
    return header;
}

void PictureTarget::Put(std::int32_t r, std::span<const std::uint8_t> bytes) {
    const std::span<std::uint8_t> row = Row(r);
    // An empty row may have a null data pointer, which memcpy must not get. A 30-byte source
    // leaves the last 2 bytes of a 32-byte row as they were.
    if (!row.empty())
        std::memcpy(row.data(), bytes.data(), std::min(row.size(), bytes.size()));
}

/*
 * Decodes a PNG in memory through QImage into packed 32-bit ARGB pixels, top row first; on failure
 * the outputs stay untouched.
 */
#include "platform/png_backend.h"

#include <QImage>

#include <climits>
#include <cstring>

namespace platform {

bool DecodePng(const std::uint8_t* bytes, std::size_t size, int* width, int* height,
               std::vector<std::uint32_t>* argb) {
    // The length is passed on as an int, which a larger size would overflow.
    if (size > INT_MAX)
        return false;
    const QImage decoded = QImage::fromData(bytes, static_cast<int>(size), "PNG");
    if (decoded.isNull())
        return false;
    // Gives every source format the same layout, 0xAARRGGBB with alpha not premultiplied.
    const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
    *width = image.width();
    *height = image.height();
    argb->resize(static_cast<std::size_t>(image.width()) * image.height());
    // Row y starts at element y * width: with width 3, row 2 starts at 6.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(argb->data() + static_cast<std::size_t>(y) * image.width(),
                    image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
    return true;
}

} // namespace platform

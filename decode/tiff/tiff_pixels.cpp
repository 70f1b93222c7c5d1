/*
 * Composites rows with premultiplied colours over the pane's grey and stores them blue first in
 * the target's rows. The two row functions differ only in their source, separate bytes or
 * libtiff's packed words, and share Over for the blending and PixelsOf for the bounds.
 */
#include "decode/tiff/tiff_pixels.h"

#include "decode/library_rows.h"

#include <algorithm>
#include <tiffio.h>

namespace {

// A multiplied-in colour plus the grey behind what the alpha leaves uncovered; a colour
// larger than its alpha (a damaged file) stays at white.
std::uint8_t Over(std::uint8_t colour, std::uint8_t alpha) {
    // Adding 127 rounds to nearest. Alpha 255 lets nothing of the grey through, and alpha 0 all of
    // it.
    const int behind = (kBehindTransparent * (255 - alpha) + 127) / 255;
    return static_cast<std::uint8_t>(std::min(255, colour + behind));
}

std::size_t PixelsOf(std::span<std::uint8_t> row, std::int32_t width) {
    // Bounded by the row as well as the width: 10 bytes hold 3 whole pixels even at width 5. An
    // empty row or a negative width gives 0.
    return std::min<std::size_t>(row.size() / 3, std::max(width, 0));
}

} // namespace

void PutPremultipliedRow(PictureTarget& target, std::int32_t r, const std::uint8_t* rgba,
                         std::int32_t width) {
    const std::span<std::uint8_t> row = target.Row(r);
    std::uint8_t* to = row.data();
    for (std::size_t x = PixelsOf(row, width); x > 0; --x, rgba += 4, to += 3) {
        to[0] = Over(rgba[2], rgba[3]);
        to[1] = Over(rgba[1], rgba[3]);
        to[2] = Over(rgba[0], rgba[3]);
    }
}

void PutPackedRow(PictureTarget& target, std::int32_t r, const std::uint32_t* abgr,
                  std::int32_t width) {
    const std::span<std::uint8_t> row = target.Row(r);
    std::uint8_t* to = row.data();
    for (std::size_t x = PixelsOf(row, width); x > 0; --x, ++abgr, to += 3) {
        const auto alpha = static_cast<std::uint8_t>(TIFFGetA(*abgr));
        to[0] = Over(static_cast<std::uint8_t>(TIFFGetB(*abgr)), alpha);
        to[1] = Over(static_cast<std::uint8_t>(TIFFGetG(*abgr)), alpha);
        to[2] = Over(static_cast<std::uint8_t>(TIFFGetR(*abgr)), alpha);
    }
}

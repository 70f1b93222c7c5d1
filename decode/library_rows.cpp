/*
 * Copies library rows into a target's 24-bit rows, reversing the channel order and mixing in any
 * alpha.
 */
#include "decode/library_rows.h"

#include <algorithm>

namespace {

template <int Channels>
void PutRow(PictureTarget& target, std::int32_t r, const std::uint8_t* from, std::int32_t width) {
    const std::span<std::uint8_t> row = target.Row(r);
    // A negative width counts as 0 before it turns unsigned. A 12-byte row takes 4 pixels even
    // when width is 5.
    const std::size_t pixels = std::min<std::size_t>(row.size() / 3, std::max(width, 0));
    std::uint8_t* to = row.data();
    for (std::size_t x = 0; x < pixels; ++x, from += Channels, to += 3) {
        if constexpr (Channels == 4) {
            // Value 100 at alpha 128 gives (12800 + 24384 + 127) / 255 = 146.
            to[0] = OverBackground(from[2], from[3]);
            to[1] = OverBackground(from[1], from[3]);
            to[2] = OverBackground(from[0], from[3]);
        } else {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
}

} // namespace

void PutRgbRow(PictureTarget& target, std::int32_t r, const std::uint8_t* rgb, std::int32_t width) {
    PutRow<3>(target, r, rgb, width);
}

void PutRgbaRow(PictureTarget& target, std::int32_t r, const std::uint8_t* rgba,
                std::int32_t width) {
    PutRow<4>(target, r, rgba, width);
}

// Rows as the picture libraries hand them over (red, green, blue, perhaps alpha, 8 bits
// each, left to right) put into a target's 24-bit picture, whose pixels are blue, green, red.
#pragma once

#include "decode/picture_target.h"

#include <cstdint>

// What a transparent pixel shows: the view pane's light grey, so that a picture with alpha
// looks drawn over the pane, and the same in its thumbnail, window and slide.
inline constexpr std::uint8_t kBehindTransparent = 192;

// One channel of a pixel of the given opacity (0 to 255) composited over kBehindTransparent,
// rounded to nearest.
inline std::uint8_t OverBackground(std::uint8_t value, std::uint8_t alpha) {
    const int mixed = value * alpha + kBehindTransparent * (255 - alpha);
    return static_cast<std::uint8_t>((mixed + 127) / 255);
}

// Picture row r (0 = top) from width pixels; pixels beyond the row are dropped.
void PutRgbRow(PictureTarget& target, std::int32_t r, const std::uint8_t* rgb, std::int32_t width);
void PutRgbaRow(PictureTarget& target, std::int32_t r, const std::uint8_t* rgba,
                std::int32_t width);

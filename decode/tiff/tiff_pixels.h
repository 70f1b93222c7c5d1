// The conversions of TIFF samples and of libtiff's colour conversion into the target's pixels.
#pragma once

#include "decode/picture_target.h"

#include <cstdint>

// A sample at 8 bits: 16-bit ones rounded to nearest, v * 255 / 65535.
inline std::uint8_t EightBits(std::uint8_t value) {
    return value;
}
inline std::uint8_t EightBits(std::uint16_t value) {
    return static_cast<std::uint8_t>((value * 255u + 32767u) / 65535u);
}

// Picture row r (0 = top) from width pixels of red, green, blue and alpha whose colours are
// multiplied by their alpha already: composited over the view pane's grey, as PutRgbaRow does
// with colours that are not.
void PutPremultipliedRow(PictureTarget& target, std::int32_t r, const std::uint8_t* rgba,
                         std::int32_t width);

// The same from libtiff's colour conversion, whose pixels are packed words of red (the low
// byte), green, blue and alpha, the colours multiplied by the alpha.
void PutPackedRow(PictureTarget& target, std::int32_t r, const std::uint32_t* abgr,
                  std::int32_t width);

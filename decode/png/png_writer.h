// Writing a picture as a PNG file's bytes, through the PNG library.
#pragma once

#include "decode/png/png_text.h"

#include <cstdint>
#include <span>
#include <vector>

// width x height pixels of red, green, blue and alpha at 8 bits, top row first, rows without
// padding, with the text chunks (tEXt) given, in their order. Empty when the library refuses
// (a size of 0, a keyword it does not take) or runs out of memory.
std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                    std::uint32_t height, std::span<const PngText> text);

// What the icon decoder asks of the Qt side (platform/qt/qt_png_decode.cpp): decoding a PNG held
// in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Decodes the PNG in bytes to 0xAARRGGBB pixels, top row first, alpha not premultiplied.
// The caller checks the size in the PNG's header against its limits first.
bool DecodePng(const std::uint8_t* bytes, std::size_t size, int* width, int* height,
               std::vector<std::uint32_t>* argb);

} // namespace platform

// PNG files written from 0xAARRGGBB pixels, compressed with zlib.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace png {

// width x height pixels, top row first. With alpha the file keeps the alpha channel (RGBA),
// otherwise it holds RGB only. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& argb, bool alpha);

} // namespace png
